#include "airport/buildables/airside/general_aviation_ramp.h"

#include "airport/buildables/airside/pavements.h"
#include "airport/grid/grid.h"
#include "simulation/equipment/engine_pavements.h"
#include "app/startup/airport.h"
#include "app/config/airport_data.h"
#include "airport/buildables/airside/ramp_hooks.h"
#include "airport/apron/apron_config.h"

namespace paxhaven {
namespace {

constexpr char kRampIsUsedErrorKey[] = "FloatingText/Equipment/RampIsUsedError";

}  // namespace

REFLECT(GeneralAviationRamp);

bool GeneralAviationRamp::NextToTaxiway(Vector3 cursorPosition) {
    constexpr float kReach = 10;
    for (const Taxiway::SnapPoint& point : Taxiway::First()->GetGeneralAviationSnapPoints()) {
        if (glm::distance(point.Position, cursorPosition) > kReach) continue;
        _nextToTaxiwaySnapPoint = point.Position;
        GetTransform().SetEulerAngles(point.EulerAngles);
        Twin().SetSnappedToTaxilane(point.IsOnTaxilane);
        return true;
    }
    _nextToTaxiwaySnapPoint.reset();
    Twin().SetSnappedToTaxilane(false);
    return false;
}

std::optional<Vector3> GeneralAviationRamp::SnapToTaxiway(const Grid& grid) const {
    if (!_nextToTaxiwaySnapPoint) return std::nullopt;
    return grid.ConvertPointToGridCoordinates(*_nextToTaxiwaySnapPoint);
}

int GeneralAviationRamp::GetFlightsCount() const {
    // TODO(aircraft): the count of the twin's flights.
    return 0;
}

bool GeneralAviationRamp::HasFlightsToCome() const {
    // TODO(aircraft): the twin's HasActiveOrScheduledFlightsPastTime, now.
    return false;
}

void GeneralAviationRamp::RestoreInfoFromSave(const BuildableRow& row) {
    GenericRamp::RestoreInfoFromSave(row);
    // TODO(aircraft): the twin's RestoreFromSave, with the general-aviation flights of this ramp.
}

void GeneralAviationRamp::Activate() {
    GenericRamp::Activate();
    // TODO(aircraft): the twin's ScheduleFlightIfNeeded, now.
}

bool GeneralAviationRamp::IsMovable() {
    if (!GenericRamp::IsMovable()) return false;
    return !(Twin().IsCurrentlyUsed().Value() || HasFlightsToCome()) || Refuse(kRampIsUsedErrorKey);
}

void GeneralAviationRamp::OnBeingMoved() {
    Taxiway::First()->DisplayGeneralAviationBuildableZones(true);
    GenericRamp::OnBeingMoved();
}

void GeneralAviationRamp::PlaceBuildable() {
    GenericRamp::PlaceBuildable();
    Airport::Current()->GetApronConfig()->OnGeneralAviationRampPlaced->OnPlace(*this);
}

void GeneralAviationRamp::SetClosed(bool closed, std::int64_t toggleDate) {
    GenericRamp::SetClosed(closed, toggleDate);
    // TODO(aircraft): when it opens, the twin's ScheduleFlightIfNeeded at `toggleDate`.
}

bool GeneralAviationRamp::TrySell() {
    // TODO(aircraft): after the sale, remove the tap-to-leave element of an aircraft whose cooldown runs here.
    return HasFlightsToCome() ? Refuse(kRampIsUsedErrorKey) : GenericRamp::TrySell();
}

bool GeneralAviationRamp::CanStash() {
    return HasFlightsToCome() ? Refuse(kRampIsUsedErrorKey) : GenericRamp::CanStash();
}

void GeneralAviationRamp::Select() {
    // TODO(aircraft): while it is active and open, tap the aircraft on it that is BeingInspected.
    GenericRamp::Select();
}

}  // namespace paxhaven
