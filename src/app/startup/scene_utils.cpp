/*
 * Wraps the scene manager's loading and unloading with optional callbacks, and looks scenes up by
 * name. Loading and activation both depend on that lookup: a scene already found is not loaded
 * again, and one not found cannot be made active.
 */
#include "app/startup/scene_utils.h"

#include "save/player.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

namespace {

// An empty action is not attached. Finally runs onEnd on completion, on an error and on disposal
// alike.
Observable<Unit> WithCallbacks(Observable<Unit> operation, Action onStart, Action onEnd) {
    if (onStart) operation = operation.DoOnSubscribe(onStart);
    return onEnd ? operation.Finally(onEnd) : operation;
}

}  // namespace

Observable<Unit> VelkorSceneUtils::LoadSceneAsync(const std::string& name, LoadSceneMode mode, Action onStart,
                                                  Action onEnd) {
    // An empty stream completes without a value, so callers must not wait for one.
    if (IsSceneLoaded(name)) return Observable<Unit>::Empty();
    return WithCallbacks(SceneManager::LoadAsync(name, mode), std::move(onStart), std::move(onEnd));
}

Observable<Unit> VelkorSceneUtils::UnloadSceneAsync(const std::string& name, Action onStart, Action onEnd) {
    return WithCallbacks(SceneManager::UnloadAsync(name), std::move(onStart), std::move(onEnd));
}

void VelkorSceneUtils::SetMainSceneEnable(bool enable) {
    // Either singleton may be absent, and the other is still switched.
    if (const auto& ui = UIManager::Instance()) ui->ShowUiElements(enable);
    if (const auto& player = Player::Instance()) player->GetSceneObject().SetActive(enable);
}

void VelkorSceneUtils::SetActiveScene(std::string_view name) {
    const Ref<Scene> scene = SceneManager::Find(name);
    if (!scene) throw SceneNotValidException(fmt::format("Scene {0} with path {0} is not valid!", name));
    SceneManager::SetActiveScene(scene);
}

bool VelkorSceneUtils::IsSceneLoaded(std::string_view name) {
    return static_cast<bool>(SceneManager::Find(name));
}

}  // namespace paxhaven
