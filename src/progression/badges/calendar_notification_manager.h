#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "foundation/reactive/collection_streams.h"

namespace paxhaven {

class NotificationBadgeTreeElement;

/// A badge on each day of the month's and the live event's calendars whose reward the player can still double with
/// an ad. Both calendars write the same path for a day number, so their day d shares one leaf.
class CalendarNotificationManager final : public GameReadyBehaviour {
    REFLECTED(CalendarNotificationManager, GameReadyBehaviour);

public:
    static constexpr char CalendarNodeName[] = "Calendar";

    static std::string GetNotificationPath(const std::string& day);
    /// From scratch: the days given so far, and today's when a new day waits, that were not doubled.
    void SetupInitialState();
    /// A day added to the doubled days loses its badge, and one removed gets it back; when they are cleared, as a new
    /// month does, the badges are built again.
    void UpdateTree(CollectionOperation operation, int day);

private:
    void OnGameReady() override;
    Observable<std::pair<CollectionOperation, int>> ObserveDailyRewardChangesForMonthlyCalendar();
    Observable<std::pair<CollectionOperation, int>> ObserveDailyRewardChangesForEventCalendar();

    Ref<NotificationBadgeTreeElement> calendarTreeElement;
};

}  // namespace paxhaven
