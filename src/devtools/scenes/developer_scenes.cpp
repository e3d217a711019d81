#include "devtools/scenes/developer_scenes.h"

#include "app/startup/game_master.h"
#include "app/startup/scene_utils.h"
#include "devtools/developer_mode.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

void DeveloperScenes::Open(const std::string& scene) {
    if (!DeveloperMode::IsOn()) return Log::Warning("The developer's scenes need the developer's switch");
    VelkorSceneUtils::LoadSceneAsync(scene, LoadSceneMode::Additive, {},
                                     [] { VelkorSceneUtils::SetMainSceneEnable(false); })
        .Subscribe()
        .Detach();
}

void DeveloperScenes::Close(const std::string& scene) {
    VelkorSceneUtils::UnloadSceneAsync(scene, [] { VelkorSceneUtils::SetMainSceneEnable(true); }).Subscribe().Detach();
}

/// Opens the developer hub over the game.
class OpenDeveloperHubButton final : public BaseButton {
    REFLECTED(OpenDeveloperHubButton, BaseButton);
    void OnClick() override {
        if (DeveloperMode::IsOn()) GameMaster::Instance()->LoadHub();
    }
};
REFLECT(OpenDeveloperHubButton);

class OpenDeveloperSceneButton final : public BaseButton {
    REFLECTED(OpenDeveloperSceneButton, BaseButton);
    void OnClick() override { DeveloperScenes::Open(_scene); }

    std::string _scene;
};
REFLECT(OpenDeveloperSceneButton, _scene);

/// Leaves the developer's scene it belongs to.
class CloseDeveloperSceneButton final : public BaseButton {
    REFLECTED(CloseDeveloperSceneButton, BaseButton);
    void OnClick() override { DeveloperScenes::Close(_scene); }

    std::string _scene;
};
REFLECT(CloseDeveloperSceneButton, _scene);

}  // namespace paxhaven
