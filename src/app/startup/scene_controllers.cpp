/*
 * Sets up the airport's own pushback truck at its parking spot, and stops or resumes the game as
 * the planet hub comes and goes.
 */
#include "app/startup/scene_controllers.h"

#include "airport/vehicles/vehicle_kinds.h"
#include "app/startup/game_master.h"
#include "engine/reflect/reflect.h"
#include "simulation/core/game_engine.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

REFLECT(AirportSceneController, _defaultPushbackTruck, _parkingSpot);
REFLECT(GameplaySceneController, _homepage);

void AirportSceneController::OnCreate() {
    BehaviourSingleton::OnCreate();
    _defaultPushbackTruck->InitializeVehicle(_parkingSpot, 0, "default_pushback_truck");
}

void GameplaySceneController::OnEnable() {
    // Loading the hub sets the speed to 0; unloading it restores the default speed and opens the
    // homepage. SkipFirst drops the state present at subscription, so enabling this alone does
    // neither.
    const auto onHubChanged = [this](bool isLoaded) {
        GameEngine::UpdateGameSpeed(isLoaded ? 0 : GameEngine::DefaultSpeed());
        if (!isLoaded) _homepage->Open(ScreenLayer::FullScreen);
    };
    GameMaster::Instance()->PlanetHubLoaded().SkipFirst().Subscribe(onHubChanged).AddToOnDisable(this);
}

}  // namespace paxhaven
