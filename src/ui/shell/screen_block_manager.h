#pragma once

#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class WindowConfig;

/// Keeps windows locked until the player reaches the levels that remote configuration gives.
/// It must exist before that is fetched: nothing is replayed.
class UIScreenBlockManager final : public BehaviourSingleton<UIScreenBlockManager> {
    REFLECTED(UIScreenBlockManager, BehaviourSingleton);

public:
    /// By the id of the window's configuration.
    using Levels = std::map<std::string, int>;

    ReadOnlyReactiveProperty<Levels> ScreenBlockByLevel() const { return _screenBlockByLevel; }
    /// A malformed text is logged, and locks nothing.
    void SetScreenBlockByLevel(const std::string& json);
    std::optional<int> TryGetUnlockLevelScreen(const std::string& windowConfigId) const;
    bool IsScreenBlocked(const WindowConfig& config) const;
    /// Whether it is open to the player: at once, and whenever the locks or the level change.
    Observable<bool> ObserveScreenUnlocked(const Ref<WindowConfig>& config) const;

private:
    void OnCreate() override;

    ReactiveProperty<Levels> _screenBlockByLevel;
};

}  // namespace paxhaven
