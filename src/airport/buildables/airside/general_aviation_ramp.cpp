/*
 * Snaps a general-aviation ramp to the taxiway and guards it while flights are expected.
 * NextToTaxiway stores the point it finds and SnapToTaxiway converts that one to grid coordinates,
 * so the search has to run first. Activating or reopening the ramp asks its twin to schedule a
 * flight if needed. Moving, selling and stashing are refused while flights are still to come.
 */
#include "airport/buildables/airside/general_aviation_ramp.h"

#include "airport/aircraft/aircraft.h"
#include "airport/apron/apron_config.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/buildables/airside/ramp_hooks.h"
#include "airport/grid/grid.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "simulation/core/game_engine.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {
namespace {

constexpr char kRampIsUsedErrorKey[] = "FloatingText/Equipment/RampIsUsedError";

}  // namespace

REFLECT(GeneralAviationRamp);

// Takes the first point within 10 units, not the nearest: with points 9 and 2 units away in that
// order, the one at 9 wins. When none is in reach, the stored point and the taxilane flag are
// reset but the last rotation stays. The airport must already have a taxiway.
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
    return Twin().Flights().Count();
}

bool GeneralAviationRamp::HasFlightsToCome() const {
    return Twin().HasActiveOrScheduledFlightsPastTime(GameEngine::GetTime());
}

void GeneralAviationRamp::RestoreInfoFromSave(const BuildableRow& row) {
    GenericRamp::RestoreInfoFromSave(row);
    if (!IsStashed()) Twin().RestoreFromSave();
}

void GeneralAviationRamp::Activate() {
    GenericRamp::Activate();
    Twin().ScheduleFlightIfNeeded(GameEngine::GetTime(), false);
}

bool GeneralAviationRamp::IsMovable() {
    if (!GenericRamp::IsMovable()) return false;
    // Refuse is reached only when the ramp is in use or expects flights, so a ramp that can move
    // raises no message.
    return !(Twin().IsCurrentlyUsed().Value() || HasFlightsToCome()) || Refuse(kRampIsUsedErrorKey);
}

void GeneralAviationRamp::OnBeingMoved() {
    // Can be called repeatedly during a move, since the taxiway does not build its markers again
    // while they exist.
    Taxiway::First()->DisplayGeneralAviationBuildableZones(true);
    GenericRamp::OnBeingMoved();
}

void GeneralAviationRamp::EnableTaxiwayOverlap(bool enabled) {
    if (enabled) UpdateWearMaterial();
}

void GeneralAviationRamp::RestoreBuiltPaths() {
    const EngineGeneralAviationRamp& twin = Twin();
    Transform& entry = *twin.EntryPoint();
    Transform& pushback = twin.PushbackCurve()->GetTransform();
    Transform& aircraftPath = twin.AircraftPathCurve()->GetTransform();
    // The first call only records, so it has to come before anything fits the paths to a place.
    // Later calls put the recorded values back. Otherwise a scale of 1 that was doubled at one
    // place and tripled at the next would end at 6 instead of 3.
    if (!_builtPaths) {
        _builtPaths = {entry.LocalPosition(), pushback.LocalScale(), aircraftPath.LocalScale()};
        return;
    }
    entry.SetLocalPosition(_builtPaths->entry);
    pushback.SetLocalScale(_builtPaths->pushbackScale);
    aircraftPath.SetLocalScale(_builtPaths->aircraftPathScale);
}

void GeneralAviationRamp::InitializeFromSave(BuilderStatus status) {
    GenericRamp::InitializeFromSave(status);
    EnableTaxiwayOverlap(true);
}

void GeneralAviationRamp::PlaceBuildable() {
    GenericRamp::PlaceBuildable();
    EnableTaxiwayOverlap(true);
    // Comes last, so that the hook receives a ramp that is already placed and has its wear drawn.
    Airport::Current()->GetApronConfig()->OnGeneralAviationRampPlaced->OnPlace(*this);
}

void GeneralAviationRamp::SetClosed(bool closed, std::int64_t toggleDate) {
    GenericRamp::SetClosed(closed, toggleDate);
    // Closing asks for no flight. Reopening does so only if the simulation finds a ramp under this
    // UID.
    if (!closed && EngineGenericRamp::Find(UID())) Twin().ScheduleFlightIfNeeded(toggleDate, false);
}

bool GeneralAviationRamp::TrySell() {
    // Only flights to come are tested here; other reasons to refuse are left to the base class.
    return HasFlightsToCome() ? Refuse(kRampIsUsedErrorKey) : GenericRamp::TrySell();
}

bool GeneralAviationRamp::CanStash() {
    return HasFlightsToCome() ? Refuse(kRampIsUsedErrorKey) : GenericRamp::CanStash();
}

void GeneralAviationRamp::Select() {
    const auto aircraft = GameEngine::Instance()->GetAircraftFromRamp(Twin());
    // On an open ramp the aircraft is tapped before the ramp itself is selected. A closed or empty
    // ramp goes straight to its own selection.
    if (aircraft && !Twin().Closed.Value()) aircraft->GetComponent<GeneralAviationAircraft>()->Tap();
    GenericRamp::Select();
}

}  // namespace paxhaven
