#pragma once

#include "engine/scene/scene.h"

namespace paxhaven {

/// An authored choice of scene: `{ SceneName: Gameplay }`.
struct SceneReference {
    REFLECTED(SceneReference);

    /// The reference names no scene, an unknown one or one that is switched off.
    struct SceneLoadException : std::runtime_error {
        using runtime_error::runtime_error;
    };

    Ref<Scene> LoadScene(LoadSceneMode mode = LoadSceneMode::Single) const;
    Observable<Unit> LoadSceneAsync(LoadSceneMode mode = LoadSceneMode::Single) const;
    void CheckContent(ContentCheck& check) const;

    std::string SceneName;
    bool SceneEnabled = true;

private:
    void Validate() const;
};

}  // namespace paxhaven
