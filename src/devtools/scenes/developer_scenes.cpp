/*
 * Opens and closes a developer's scene over the airport, and holds the two buttons that do so.
 * Opening hides the airport before the load begins; closing shows it again only once the unload
 * has called back.
 */
#include "devtools/scenes/developer_scenes.h"

#include "airport/camera/player_camera.h"
#include "app/startup/scene_utils.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "foundation/core/developer_mode.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

namespace {

/// The airport's camera and its whole interface.
void ShowAirport(bool show) {
    VelkorSceneUtils::SetMainSceneEnable(show);
    // Camera and interface may each be absent, and the one that is there is still switched.
    if (const Ref<PlayerCamera>& camera = PlayerCamera::Instance(); camera && camera->MainCamera())
        camera->MainCamera()->SetEnabled(show);
    if (const Ref<UIManager>& ui = UIManager::Instance()) ui->GetSceneObject().SetActive(show);
}

}  // namespace

void DeveloperScenes::Open(const std::string& scene) {
    if (!DeveloperMode::IsOn()) return Log::Warning("The developer's scenes need the developer's switch");
    // Returns before the airport is touched, so a second request for a loaded scene changes
    // nothing.
    if (VelkorSceneUtils::IsSceneLoaded(scene)) return;
    ShowAirport(false);
    VelkorSceneUtils::LoadSceneAsync(scene).Subscribe().Detach();
}

void DeveloperScenes::Close(const std::string& scene) {
    // Detached rather than tied to the button, which may itself go with the scene being unloaded.
    VelkorSceneUtils::UnloadSceneAsync(scene, [] { ShowAirport(true); }).Subscribe().Detach();
}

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
