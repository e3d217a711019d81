#include "airport/buildables/airside/ramp_hooks.h"

#include "airport/buildables/airside/general_aviation_ramp.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

REFLECT(GeneralAviationRampOnPlace);
REFLECT(HaulRampOnAddToGameEngine);
REFLECT(GeneralAviationRampOnPlaceBeauvais);
REFLECT(GeneralAviationRampOnPlaceFaro);
REFLECT(GeneralAviationRampOnPlaceMadeira);
REFLECT(HaulRampOnAddToGameEngineBeauvais);
REFLECT(HaulRampOnAddToGameEngineFaro);
REFLECT(HaulRampOnAddToGameEngineMadeira);

void GeneralAviationRampOnPlaceBeauvais::OnPlace(GeneralAviationRamp& ramp) const {
    // Beyond this Z the paths are right as they are.
    constexpr float kLimit = 350;
    // Each fit starts from the paths as built: a ramp moved twice must not turn them back.
    ramp.RestoreBuiltPaths();
    const EngineGeneralAviationRamp& twin = ramp.Twin();
    Transform& entry = *twin.EntryPoint();
    if (!ramp.IsPerpendicular()) {
        if (twin.Position().z > kLimit) return;
        entry.SetLocalPosition(entry.LocalPosition() * Vector3(ToEuler(twin.Rotation()).y > 90 ? -1 : 1, 0, 1));
    }
    if (ramp.IsPerpendicular() || ramp.IsInverted()) twin.PushbackCurve()->Reverse();
    if (entry.LocalPosition().x >= 0) twin.AircraftPathCurve()->Reverse();
}

void HaulRampOnAddToGameEngineBeauvais::OnAddToGameEngine(Ramp& ramp) const {
    ramp.Twin().SetSnappedToTaxilane(true);
}

}  // namespace paxhaven
