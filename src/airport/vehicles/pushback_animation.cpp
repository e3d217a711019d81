#include "airport/vehicles/pushback_animation.h"

#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/startup/game_initialization_status.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/core/game_engine.h"

namespace paxhaven {

REFLECT(PushbackAnimation);

void PushbackAnimation::StartPushBack(float aircraftLength) {
    constexpr float kNoseAheadOfWheel = 2;
    _pushbackInProgress = true;
    _pushbackProgress = 0;
    _distanceToNoseWheel = aircraftLength / 2 - kNoseAheadOfWheel;
    Place();
}

void PushbackAnimation::Update() {
    if (!_pushbackInProgress) return;
    // While the airport is left, its ramps and their paths go a frame before the trucks of its own scene.
    if (!PushbackPath && !GameInitializationStatus::AirportSceneLoaded().Value()) return ResetAnimation();
    // At the aircraft's own pace, or the truck would drive into it.
    _pushbackProgress +=
        GameEngine::DeltaTime() * AircraftConfigData::SpeedInfo().ParkingSpeed() / IEngineAircraft::PushbackDuration;
    Place();
    if (_pushbackProgress >= 1) ResetAnimation();
}

void PushbackAnimation::Place() {
    if (!PushbackPath)
        return DebugUtils::Report<NoPathPushbackCustomException>("No path in " + GetSceneObject().Name() + " pushback");
    const Vector3 direction = PushbackPath->GetDirection(_pushbackProgress);
    _position.SetValue(PushbackPath->GetPoint(_pushbackProgress) - direction * _distanceToNoseWheel);
    _rotation.SetValue(LookRotation(-direction));
}

}  // namespace paxhaven
