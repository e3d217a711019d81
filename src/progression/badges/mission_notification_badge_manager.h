#pragma once

#include <optional>
#include <string>

#include "app/startup/game_ready_behaviour.h"
#include "datastores/badges/path_holders.h"
#include "foundation/reactive/collection_streams.h"
#include "progression/missions/mission.h"

namespace paxhaven {

class NotificationBadgeTreeElement;

/// One badge leaf for each mission in progress, under "<airport>/<table>/<mission>": 1 while its reward waits to be
/// collected, else 0. Secondary missions are written with the main ones.
class MissionNotificationBadgeManager : public GameReadyBehaviour {
    REFLECTED(MissionNotificationBadgeManager, GameReadyBehaviour);

public:
    /// A change of one of the watched tables, with the badge table that the mission is written under.
    struct MissionToken {
        MissionType Type = MissionType::Main;
        CollectionOperation Operation = CollectionOperation::Add;
        Ptr<Mission> Mission;
    };

    static std::string GetNotificationPath(const Mission& mission);
    /// True while it is completed and not collected; each change once.
    static Observable<bool> CanCollectReward(const Ptr<Mission>& mission);

protected:
    /// The tables it watches, each reporting its present missions first.
    virtual Observable<MissionToken> ObserveCollectionsMissionChanges() const;
    static Observable<MissionToken> TokensOf(const ReactiveCollection<Ptr<Mission>>& missions, MissionType type);

private:
    void OnGameReady() override;
    void Handle(const MissionToken& token);
    void RefreshNotification(const Mission& mission, bool canCollectReward);
    void Remove(const Mission& mission);
    void Clear(MissionType type);

    Ref<NotificationBadgeTreeElement> missionTreeElement;
};

/// The same for the event's missions.
class EventMissionNotificationBadgeManager final : public MissionNotificationBadgeManager {
    REFLECTED(EventMissionNotificationBadgeManager, MissionNotificationBadgeManager);

protected:
    Observable<MissionToken> ObserveCollectionsMissionChanges() const override;
};

/// Gives a mission button's badge the node of its table in the airport loaded when the game became ready.
class NotificationBadgeMissionTabPathHolder final : public GameReadyBehaviour, public INotificationBadgePathHolder {
    REFLECTED(NotificationBadgeMissionTabPathHolder, GameReadyBehaviour);

public:
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override { return path; }

private:
    void OnGameReady() override;

    MissionType missionType = MissionType::Main;
    ReactiveProperty<std::optional<std::string>> path;
};

}  // namespace paxhaven
