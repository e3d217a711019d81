#pragma once

#include <map>

#include "app/startup/game_ready_behaviour.h"
#include "datastores/badges/path_holders.h"
#include "engine/reactive/reactive_property.h"
#include "ui/shell/screen_config.h"

namespace paxhaven {

class NotificationBadgeTreeElement;
struct PlayerContractRow;

/// Keeps a badge leaf for each contract signed at this airport, at 1 while its reward waits to be collected.
class TrackRecordNotificationManager final : public GameReadyBehaviour {
    REFLECTED(TrackRecordNotificationManager, GameReadyBehaviour);

public:
    /// The airport's id, then the contract's.
    static std::string BadgePathOf(const PlayerContractRow& contract);
    /// At the end of the frame of each change of its state, and at each change of its collection.
    static Observable<bool> CanCollectReward(const Ptr<PlayerContractRow>& contract);
    static Observable<std::pair<Ptr<PlayerContractRow>, bool>> SelectHasNotification(
        const Ptr<PlayerContractRow>& contract);

    void RefreshContractInTree(const PlayerContractRow& contract, bool canCollect);
    void Remove(const PlayerContractRow& contract);

private:
    void OnGameReady() override;

    Ref<NotificationBadgeTreeElement> _trackRecordMap;
    std::map<std::string, Subscription> _followed;
};

/// Gives the badge views of a track record row the path of its contract.
class TrackRecordPathHolder final : public Behaviour, public INotificationBadgePathHolder {
    REFLECTED(TrackRecordPathHolder, Behaviour);

public:
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override { return _path; }

private:
    void OnCreate() override;

    ReactiveProperty<std::optional<std::string>> _path;
};

/// The configuration of the track record's window.
class TrackRecordOverviewConfig final : public WindowConfig {
    REFLECTED(TrackRecordOverviewConfig, WindowConfig);

public:
    /// How many contracts the window loads at a time.
    int ContractsToLoadWithPaginationCount() const { return _contratsToLoadWithPaginationCount; }

private:
    int _contratsToLoadWithPaginationCount = 20;
};

}  // namespace paxhaven
