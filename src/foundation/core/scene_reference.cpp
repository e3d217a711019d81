/*
 * Loads a scene by its authored name once Validate has accepted it; CheckContent reports only an
 * unknown name.
 */
#include "foundation/core/scene_reference.h"

#include "engine/core/strings.h"

namespace paxhaven {

REFLECT(SceneReference, SceneName, SceneEnabled);

Ref<Scene> SceneReference::LoadScene(LoadSceneMode mode) const {
    Validate();
    return SceneManager::Load(SceneName, mode);
}

// An invalid reference throws from this call itself, not through the returned observable.
Observable<Unit> SceneReference::LoadSceneAsync(LoadSceneMode mode) const {
    Validate();
    return SceneManager::LoadAsync(SceneName, mode);
}

void SceneReference::CheckContent(ContentCheck& check) const {
    check.Require(SceneManager::Exists(SceneName), "there is no scene \"" + SceneName + "\"");
}

// Goes from blank to unknown to disabled, so the exception names the first cause that applies.
void SceneReference::Validate() const {
    if (IsBlank(SceneName)) throw SceneLoadException("No scene specified.");
    if (!SceneManager::Exists(SceneName))
        throw SceneLoadException("Scene " + SceneName + " is not in the build settings");
    if (!SceneEnabled) throw SceneLoadException("Scene " + SceneName + " is not enabled in the build settings");
}

}  // namespace paxhaven
