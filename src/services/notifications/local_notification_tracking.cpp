/*
 * Turns clicks on notifications into analytics events along two paths that meet in one tracking
 * call. A subscription made at the start reports clicks as coming from the background, while a
 * single query once the game is ready reports the notification that launched it.
 */
#include "services/notifications/local_notification_tracking.h"

#include "engine/reflect/reflect.h"
#include "services/analytics/velkor_analytics.h"
#include "services/notification_package/mobile_notifications_manager.h"

namespace paxhaven {

REFLECT(LocalNotificationTracking);

std::string LocalNotificationTracking::GetNotificationKey(const Ptr<IMobileNotification>& notification) {
    // The payload is checked before its tags are read, so a missing notification and a missing
    // payload share one key.
    if (!notification || !notification->PayloadData()) return "null";
    const auto& tags = notification->PayloadData()->Tags();
    return tags.empty() ? "empty" : tags.front();
}

void LocalNotificationTracking::Track(const Ptr<IMobileNotification>& notification, bool startedTheApplication) {
    VelkorAnalytics::LogEvent(LocalNotificationIntentTrackingEvent(GetNotificationKey(notification),
                                                                   GetApplicationState(startedTheApplication)),
                              true);
}

void LocalNotificationTracking::OnStart() {
    const auto& manager = MobileNotificationsManager::Instance();
    if (!manager) return;
    // Null intents stand for no click; without the filter they would be logged under the key
    // "null".
    Observable<Ptr<IMobileNotification>>(manager->LastIntent())
        .Where([](const Ptr<IMobileNotification>& notification) { return notification != nullptr; })
        .Subscribe([](const Ptr<IMobileNotification>& notification) { Track(notification, false); })
        .AddTo(this);
}

void LocalNotificationTracking::OnGameReady() {
    const auto& manager = MobileNotificationsManager::Instance();
    // The launching intent is asked for only once the manager is initialized; otherwise nothing is
    // reported.
    if (!manager || !manager->Initialized()) return;
    if (const auto notification = manager->GetLastNotificationIntent()) Track(notification, true);
}

}  // namespace paxhaven
