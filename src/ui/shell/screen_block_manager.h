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
    bool IsScreenBlocked(const WindowConfig& config) const { return IsScreenBlockedByLevel(config); }
    bool IsScreenBlockedByLevel(const WindowConfig& config) const;
    /// True while the window is open to the player, false while it is locked: at once, and whenever the locks or
    /// the level change.
    Observable<bool> ObserveScreenBlocked(const Ref<WindowConfig>& config) const;

private:
    void OnCreate() override;

    ReactiveProperty<Levels> _screenBlockByLevel;
};

}  // namespace paxhaven
