#include "app/startup/scene_controllers.h"

#include "app/startup/game_master.h"
#include "engine/reflect/reflect.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

REFLECT(GameplaySceneController, _homepage);

void GameplaySceneController::OnEnable() {
    const auto onHubChanged = [this](bool isLoaded) {
        // TODO(simulation): set the game's speed to 0 while the hub is loaded, and back to the default afterwards.
        if (!isLoaded) _homepage->Open(ScreenLayer::FullScreen);
    };
    GameMaster::Instance()->PlanetHubLoaded().SkipFirst().Subscribe(onHubChanged).AddToOnDisable(this);
}

}  // namespace paxhaven
