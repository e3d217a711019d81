#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/core/behaviour_singleton.h"
#include "services/notifications/local_notifications.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class MobileNotificationsManager;
class NotificationBuilder;

/// The scheduling package's calls that take a notification's number, given its kind instead.
struct NotificationBuilderExtensions {
    static NotificationBuilder& SetId(NotificationBuilder& builder, NotificationIds id);
    static void CancelNotification(MobileNotificationsManager& manager, NotificationIds id);
};

/// Turns the kinds' prepared notifications into scheduled ones: every airport once after the first catch-up, the
/// loaded airport every two minutes and whenever a construction starts or is shortened. For each kind only the
/// earliest record of all airports is pending. It also warns, a minute later, that the save could not be uploaded.
/// Nothing runs until the player may be notified.
class LocalNotificationScheduler final : public BehaviourSingleton<LocalNotificationScheduler> {
    REFLECTED(LocalNotificationScheduler, BehaviourSingleton);

public:
    static constexpr int IntervalBetweenRecachingMinutes = 2;

    /// When a construction starts, is shortened or is finished at once (then with now).
    void OnBuildableConstructionModified(DateTime constructionEnd);

    const OrderedMap<NotificationIds, std::vector<LocalNotificationCachedSingle>>& Cache() const { return _cache; }

private:
    void OnCreate() override;

    void PrepareNotifications();
    void PrepareNotificationsForAllAirports();
    void PrepareNotificationsForCurrentAirport();
    void PrepareSpecificNotificationForCurrentAirport(const LocalNotificationBase& preparer);
    void RescheduleAllNotificationsFromCache();
    void ScheduleGameSaveFailedNotifications();
    const LocalNotificationBase* FirstPreparerOf(NotificationIds id) const;
    void Append(LocalNotificationCachedSingle record);

    std::vector<Ref<LocalNotificationBase>> _notificationsToSchedule;
    int _failGameSaveDeliveryMinutes = 1;
    Ref<LocalNotificationIconIdentifier> _iconIdentifierSmall, _iconIdentifierLarge;
    Ref<LocalNotificationChannelIdentifier> _channelIdentifierWarning;

    OrderedMap<NotificationIds, std::vector<LocalNotificationCachedSingle>> _cache;
    bool _globalNotificationsCached = false;
};

/// Schedules a fixed notification, to try the device's notifications out.
class ScheduleTestLocalNotificationButton final : public BaseButton {
    REFLECTED(ScheduleTestLocalNotificationButton, BaseButton);

protected:
    void OnClick() override;

private:
    std::int64_t _secondsBeforeNotification = 5;
    Ref<LocalNotificationIconIdentifier> _iconIdentifierSmall, _iconIdentifierLarge;
};

}  // namespace paxhaven
