/*
 * Keeps the badge tree in step with which missions have a reward to collect. When the game becomes
 * ready the tree is cleared and the watched tables are merged into one stream of tokens, which
 * Handle sorts: an added mission starts a subscription that writes its leaf, while a removal or a
 * clearing takes out a leaf or a table's node. Writing and removing a leaf build its path with the
 * same function, so they meet at the same place. The event variant changes only which tables are
 * watched.
 */
#include "progression/badges/mission_notification_badge_manager.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "progression/missions/mission_manager.h"

namespace paxhaven {

REFLECT(MissionNotificationBadgeManager, missionTreeElement);
REFLECT(EventMissionNotificationBadgeManager);
REFLECT(NotificationBadgeMissionTabPathHolder, missionType);

namespace {

std::string TableNode(MissionType type) {
    return NotificationBadgeTreeElement::GetPath(Airport::Current()->Id(), ToString(type));
}

}  // namespace

std::string MissionNotificationBadgeManager::GetNotificationPath(const Mission& mission) {
    return NotificationBadgeTreeElement::GetPath(
        Airport::Current()->Id(), ToString(MissionTypeHelper::GetNotificationType(mission.Data().Type())),
        mission.Data().Id());
}

// Says nothing until both properties have reported. A mission that goes from running to completed
// to collected yields false, true, false; a report that leaves the outcome as it was yields
// nothing.
Observable<bool> MissionNotificationBadgeManager::CanCollectReward(const Ptr<Mission>& mission) {
    return CombineLatest(Observable<bool>(mission->IsCompleted()), Observable<bool>(mission->IsCollected))
        .Select([](bool completed, bool collected) { return completed && !collected; })
        .DistinctUntilChanged();
}

Observable<MissionNotificationBadgeManager::MissionToken> MissionNotificationBadgeManager::TokensOf(
    const ReactiveCollection<Ptr<Mission>>& missions, MissionType type) {
    // Worked out here rather than in Handle, because a cleared table is handled from the token's
    // type alone, with no mission to ask.
    const MissionType badge = MissionTypeHelper::GetNotificationType(type);
    return ObserveCollectionOperations(missions).Select(
        [badge](CollectionOperation operation, const Ptr<Mission>& mission) {
            return MissionToken{badge, operation, mission};
        });
}

Observable<MissionNotificationBadgeManager::MissionToken>
MissionNotificationBadgeManager::ObserveCollectionsMissionChanges() const {
    return Merge(TokensOf(MissionManager::CurrentDailyMissions(), MissionType::Daily),
                 TokensOf(MissionManager::CurrentMainMissions(), MissionType::Main),
                 TokensOf(MissionManager::CurrentSecondaryMissions(), MissionType::Secondary));
}

Observable<MissionNotificationBadgeManager::MissionToken>
EventMissionNotificationBadgeManager::ObserveCollectionsMissionChanges() const {
    return TokensOf(MissionManager::CurrentEventMissions(), MissionType::Event);
}

void MissionNotificationBadgeManager::OnGameReady() {
    // Built again from the tables as they stand; what the save held is not badged twice.
    Observable<MissionToken>::Defer([this] {
        // Clearing comes first because the tables report their present missions once they are
        // subscribed to; done afterwards, it would wipe the leaves just written. The call below is
        // virtual, so a derived manager brings its own tables.
        missionTreeElement->Clear();
        return ObserveCollectionsMissionChanges();
    }).Subscribe([this](const MissionToken& token) {
          Handle(token);
      }).AddTo(this);
}

void MissionNotificationBadgeManager::Handle(const MissionToken& token) {
    switch (token.Operation) {
        case CollectionOperation::Add: {
            // Followed for as long as the manager lives: a mission that changes after it left writes its leaf again.
            const Weak<Mission> weak = token.Mission;
            CanCollectReward(token.Mission)
                .Subscribe([this, weak](bool canCollect) {
                    // The handler holds the mission weakly and drops a report that comes once the
                    // mission is gone.
                    if (const Ptr<Mission> mission = weak.Lock()) RefreshNotification(*mission, canCollect);
                })
                .AddTo(this);
            return;
        }
        case CollectionOperation::Remove: return Remove(*token.Mission);
        case CollectionOperation::Clear: return Clear(token.Type);
        default: throw std::invalid_argument("A mission's badge cannot be updated in place");
    }
}

void MissionNotificationBadgeManager::RefreshNotification(const Mission& mission, bool canCollectReward) {
    missionTreeElement->AddOrUpdate(GetNotificationPath(mission), canCollectReward ? 1 : 0);
}

void MissionNotificationBadgeManager::Remove(const Mission& mission) {
    missionTreeElement->Remove(GetNotificationPath(mission));
}

void MissionNotificationBadgeManager::Clear(MissionType type) {
    missionTreeElement->Remove(TableNode(type));
}

void NotificationBadgeMissionTabPathHolder::OnGameReady() {
    path.SetValue(TableNode(missionType));
}

}  // namespace paxhaven
