/*
 * Keeps a leaf for each reached day of the login calendars whose reward can still be doubled by
 * watching an ad. Once the game is ready, the monthly and the event calendar are each observed
 * through their saved collection of doubled days. Each subscription first rebuilds the whole tree
 * from the save and then passes later changes to UpdateTree.
 */
#include "progression/badges/calendar_notification_manager.h"

#include "app/config/settings/progression_settings.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "engine/reflect/reflect.h"
#include "liveops/daily_rewards/daily_reward_manager.h"
#include "save/gateway/save_table.h"
#include "save/tables/daily_reward_table.h"

namespace paxhaven {

REFLECT(CalendarNotificationManager, calendarTreeElement);

namespace {

using Change = std::pair<CollectionOperation, int>;

/// Days 1 to the last one reached that pay a currency and were not doubled.
void AddDaysToDouble(NotificationBadgeTreeElement& tree, const std::vector<DailyRewardsReward>& rewards, int obtained,
                     bool newDay, const ReactiveCollection<int>& doubled) {
    // A new day adds one to the days obtained, within the length of the list: 10 obtained of 30
    // gives 11 on a new day, and 30 stays 30. An empty list gives 0 and skips the loop.
    const int last = std::min(static_cast<int>(rewards.size()), obtained + (newDay ? 1 : 0));
    for (int day = 1; day <= last; ++day) {
        // Days count from 1 and the list from 0, so day 1 reads rewards[0].
        if (!doubled.Contains(day) && rewards[day - 1].CanDoubleWithAd())
            tree.AddOrUpdate(CalendarNotificationManager::GetNotificationPath(std::to_string(day)), 1);
    }
}

}  // namespace

// Leaves are added and removed through this one function, so that both address the same path.
std::string CalendarNotificationManager::GetNotificationPath(const std::string& day) {
    return NotificationBadgeTreeElement::GetPath(CalendarNodeName, day);
}

void CalendarNotificationManager::OnGameReady() {
    ObserveDailyRewardChangesForMonthlyCalendar()
        .Subscribe([this](CollectionOperation operation, int day) { UpdateTree(operation, day); })
        .AddTo(this);
    ObserveDailyRewardChangesForEventCalendar()
        .Subscribe([this](CollectionOperation operation, int day) { UpdateTree(operation, day); })
        .AddTo(this);
}

Observable<Change> CalendarNotificationManager::ObserveDailyRewardChangesForMonthlyCalendar() {
    // Defer puts off the setup until someone subscribes, so the tree is filled right before
    // changes are followed. The second subscription rebuilds it again, which loses nothing because
    // the setup covers both calendars.
    return Observable<Change>::Defer([this] {
        SetupInitialState();
        return ObserveCollectionOperations(Saved<DailyRewardAdsTable>().AdDaysWatchedMonthly());
    });
}

Observable<Change> CalendarNotificationManager::ObserveDailyRewardChangesForEventCalendar() {
    return Observable<Change>::Defer([this] {
        SetupInitialState();
        return ObserveCollectionOperations(Saved<DailyRewardAdsTable>().AdDaysWatchedEvent());
    });
}

// The collection holds doubled days, so the tree moves the opposite way: adding a day there takes
// its badge away.
void CalendarNotificationManager::UpdateTree(CollectionOperation operation, int day) {
    const std::string path = GetNotificationPath(std::to_string(day));
    switch (operation) {
        // A new month clears its doubled days as it gives the month's first day: the days given are counted again,
        // so that today's, and the event's, keep their badges.
        case CollectionOperation::Clear: return SetupInitialState();
        case CollectionOperation::Remove: return calendarTreeElement->AddOrUpdate(path, 1);
        case CollectionOperation::Add: return calendarTreeElement->Remove(path);
        default: throw std::logic_error("CalendarNotificationManager: a doubled day cannot be updated");
    }
}

void CalendarNotificationManager::SetupInitialState() {
    // Cleared before the early return, so the tree is empty when there are no calendars, and
    // repeated calls do not pile up old leaves.
    calendarTreeElement->Clear();
    // A scene without the login calendars, such as a test's, has no days to badge.
    const Ref<DailyRewardManager>& calendars = DailyRewardManager::Instance();
    if (!calendars || !calendars->Config()) return;
    DailyRewardManager& manager = *calendars;
    DailyRewardTable& progress = Saved<DailyRewardTable>();
    DailyRewardAdsTable& ads = Saved<DailyRewardAdsTable>();
    // A missing month list is replaced by an empty one, which adds no day.
    AddDaysToDouble(*calendarTreeElement, manager.GetMonthRewardsList().value_or(std::vector<DailyRewardsReward>()),
                    progress.MonthlyRewardsObtained(), manager.IsNewDay(), ads.AdDaysWatchedMonthly());
    if (const Ref<EventRewardsList> event = manager.CurrentEventRewards()) {
        AddDaysToDouble(*calendarTreeElement, event->Rewards(), progress.EventRewardsObtained(), manager.IsNewDay(),
                        ads.AdDaysWatchedEvent());
    }
}

}  // namespace paxhaven
