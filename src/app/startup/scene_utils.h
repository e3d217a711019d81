#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/scene.h"

namespace paxhaven {

struct SceneNames {
    static constexpr char Master[] = "Master";
    static constexpr char Dependencies[] = "Dependencies";
    static constexpr char Loading[] = "LoadingScene";
    static constexpr char Gameplay[] = "Gameplay";
    static constexpr char PlanetHub[] = "PlanetHub";
    static constexpr char DeveloperHub[] = "Hub";
    static constexpr char PlaneHangar[] = "PlaneHangarScene";
    static constexpr char PlayerProfileAndSettings[] = "PlayerProfileAndSettings";
    static constexpr char DurevAdUzudi[] = "DurevAdUzudiScene";
    static constexpr char AirportPreview[] = "AirportPreview";
};

struct SceneNotValidException : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace VelkorSceneUtils {

/// These two begin at once. `onStart` runs when the stream is subscribed and `onEnd` when that subscription ends.
/// For a scene that is loaded already, the stream is empty and calls neither.
Observable<Unit> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive,
                                Action onStart = {}, Action onEnd = {});
Observable<Unit> UnloadSceneAsync(const std::string& name, Action onStart = {}, Action onEnd = {});

/// Hides the airport's interface and camera behind a feature's own scene, or brings them back.
void SetMainSceneEnable(bool enable);
/// Throws SceneNotValidException when it is not loaded.
void SetActiveScene(std::string_view name);
bool IsSceneLoaded(std::string_view name);

}  // namespace VelkorSceneUtils

}  // namespace paxhaven
