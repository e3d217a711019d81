#pragma once

#include <optional>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/reactive/reactive_property.h"
#include "services/notification_package/mobile_notification.h"

namespace paxhaven {

ENUM(NotificationsPermissionStatus, RequestPending = 0, Granted = 1, Denied = 2);

/// A notification in the manager's pending list.
struct PendingNotification {
    /// Throws std::invalid_argument without a notification.
    explicit PendingNotification(Ptr<IMobileNotification> notification);

    Ptr<IMobileNotification> Notification;
    /// Written to the pending file, and queued again once the game is back in front.
    bool Reschedule = false;
};

/// The device's local notification service, as the manager sees it.
class IMobileNotificationsPlatform {
public:
    virtual ~IMobileNotificationsPlatform() = default;

    virtual const std::vector<MobileNotificationChannel>& Channels() const = 0;
    /// Each notification that the device shows while the game runs.
    virtual Observable<Ptr<IMobileNotification>> NotificationReceived() = 0;
    virtual Ptr<IMobileNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(const Ptr<IMobileNotification>& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    /// The notification whose click brought the game forward, or none.
    virtual Ptr<IMobileNotification> GetLastNotification() = 0;
    virtual Ptr<IMobileNotificationAction> GetLastNotificationAction() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

/// Keeps the pending notifications while the game is away from the front.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;
    virtual void Serialize(const std::vector<Ptr<PendingNotification>>& notifications) = 0;
    /// None when nothing was kept. Throws when the file cannot be read.
    virtual std::optional<std::vector<Ptr<IMobileNotification>>> Deserialize(
        IMobileNotificationsPlatform& platform) = 0;
};

/// The player's permission to be notified, as the platform reports it.
class NotificationPermissionRequest {
public:
    virtual ~NotificationPermissionRequest() { Dispose(); }

    ReadOnlyReactiveProperty<NotificationsPermissionStatus> Status() const { return _status; }
    /// Watches the status every frame while it is pending, and asks the player.
    void Request();
    void Dispose();

protected:
    virtual NotificationsPermissionStatus GetCurrentStatus() = 0;
    virtual void StartRequestPermission() = 0;

private:
    void CheckStatusUpdate();

    ReactiveProperty<NotificationsPermissionStatus> _status{NotificationsPermissionStatus::RequestPending};
    Subscription _statusCheck;
};

}  // namespace paxhaven
