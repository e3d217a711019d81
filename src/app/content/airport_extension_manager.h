#pragma once

#include "app/content/airport_extension.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

/// A part of the terminal that opens, for good, once its worksites are cleared.
class GameEngineExtensionInfo {
    REFLECTED(GameEngineExtensionInfo);

public:
    GameEngineExtensionEnum ExtensionType() const { return _extensionType; }
    ReadOnlyReactiveProperty<bool> Unlocked() const { return _unlocked; }
    void SetUnlocked() { _unlocked.SetValue(true); }
    void UpdateObjectsOnUnlock() const;

private:
    GameEngineExtensionEnum _extensionType{};
    std::vector<Ref<SceneObject>> _objectsToHide, _objectsToShow;
    ReactiveProperty<bool> _unlocked;
};

/// In the airport's scene. At the load it unlocks the extensions that have no worksite left; later, the last worksite
/// to be cleared does.
class AirportExtensionManager final : public BehaviourSingleton<AirportExtensionManager> {
    REFLECTED(AirportExtensionManager, BehaviourSingleton);

public:
    /// Throws for one that this airport does not have.
    GameEngineExtensionInfo& GetExtension(GameEngineExtensionEnum type);
    bool HasExtension(GameEngineExtensionEnum type) const {
        return std::ranges::count(_extensions, type, &GameEngineExtensionInfo::ExtensionType) > 0;
    }

private:
    void OnCreate() override;
    void UnlockClearedExtensions();

    std::vector<GameEngineExtensionInfo> _extensions;
};

}  // namespace paxhaven
