#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/reactive/subject.h"
#include "foundation/core/behaviour_singleton.h"
#include "services/notification_package/notifications_platform.h"

namespace paxhaven {

/// Queue: a notification waits in the pending list while the game is in front. ClearOnForegrounding: what the game
/// scheduled on the device is cancelled when it comes back. RescheduleAfterClearing: the file's notifications are then
/// queued again.
FLAGS_ENUM(NotificationsOperatingMode, NoQueue = 0, Queue = 1, ClearOnForegrounding = 2, QueueAndClear = 3,
           RescheduleAfterClearing = 4, QueueClearAndReschedule = 7);

/// The game's local notifications. While the game is in front, a new notification with a delivery time waits in the
/// pending list, and one whose time passes meanwhile expires; when the game goes away the list goes to the device,
/// and those that asked to survive the return are written to "notifications.bin". Once the game is back in front,
/// what it scheduled on the device is cancelled and the file's notifications that are still due are queued again.
/// Every operation but the reads throws std::logic_error before Initialize.
class MobileNotificationsManager final : public BehaviourSingleton<MobileNotificationsManager> {
    REFLECTED(MobileNotificationsManager, BehaviourSingleton);

public:
    using OperatingMode = NotificationsOperatingMode;

    static constexpr const char* DefaultFilename = "notifications.bin";
    /// A notification due sooner than this when the game goes away is dropped.
    static constexpr double MinimumNotificationSeconds = 2;

    void Initialize(std::vector<MobileNotificationChannel> channels);

    Ptr<IMobileNotification> CreateNotification();
    /// None without a notification or a platform.
    Ptr<PendingNotification> ScheduleNotification(const Ptr<IMobileNotification>& notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();
    Ptr<IMobileNotification> GetLastNotificationIntent();
    Ptr<IMobileNotificationAction> GetLastNotificationAction();
    void RequestPermission();
    /// The first channel's id, or none.
    std::optional<std::string> GetDefaultChanelId() const;

    bool Initialized() const { return _initialized; }
    OperatingMode Mode() const { return _mode; }
    bool AutoBadging() const { return _autoBadging; }
    const std::vector<Ptr<PendingNotification>>& PendingNotifications() const { return _pendingNotifications; }
    IMobileNotificationsPlatform* Platform() const { return _platform.get(); }
    IPendingNotificationsSerializer* Serializer() const { return _serializer.get(); }
    /// Before Initialize; otherwise the file in the data folder.
    void SetSerializer(std::shared_ptr<IPendingNotificationsSerializer> serializer) {
        _serializer = std::move(serializer);
    }
    /// The notification whose click last brought the game forward.
    ReactiveProperty<Ptr<IMobileNotification>>& LastIntent() { return _lastIntent; }
    ReactiveProperty<Ptr<IMobileNotificationAction>>& LastAction() { return _lastAction; }
    ReadOnlyReactiveProperty<NotificationsPermissionStatus> PermissionStatus() const { return _permissionStatus; }
    const std::vector<MobileNotificationChannel>& Channels() const { return _notificationChannels; }
    Observable<Ptr<PendingNotification>> LocalNotificationDelivered() const { return _delivered; }
    Observable<Ptr<PendingNotification>> LocalNotificationExpired() const { return _expired; }

private:
    void OnInstanceDuplicated() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    void RequireInitialized() const;
    void OnForegrounding();
    void OnBackgrounding();
    void FilterOutPastEvents();
    void SortNotificationByDeliveryTime();
    void ScheduleUnscheduledNotifications();
    void SaveNotificationToDisk();
    void RefreshLastIntentAndAction();
    void OnNotificationReceived(const Ptr<IMobileNotification>& notification);

    OperatingMode _mode = OperatingMode::QueueClearAndReschedule;
    bool _autoBadging = true;
    bool _askPermissionOnStart = true;

    bool _initialized = false;
    bool _inForeground = true;
    std::vector<MobileNotificationChannel> _notificationChannels;
    std::vector<Ptr<PendingNotification>> _pendingNotifications;
    std::unique_ptr<IMobileNotificationsPlatform> _platform;
    std::shared_ptr<IPendingNotificationsSerializer> _serializer;
    std::unique_ptr<NotificationPermissionRequest> _permissionRequest;
    ReactiveProperty<Ptr<IMobileNotification>> _lastIntent;
    ReactiveProperty<Ptr<IMobileNotificationAction>> _lastAction;
    ReactiveProperty<NotificationsPermissionStatus> _permissionStatus{NotificationsPermissionStatus::RequestPending};
    Subject<Ptr<PendingNotification>> _delivered, _expired;
    Subscription _received, _permissionMirror;
};

/// A channel of the game's notifications, as authored.
class NotificationChannelGroupData final : public Asset {
    REFLECTED(NotificationChannelGroupData, Asset);

public:
    MobileNotificationChannelGroup ToMobileNotificationGroup() const { return {_id, _name}; }

private:
    std::string _id, _name;
};

struct NotificationActionData {
    REFLECTED(NotificationActionData);

    /// The desktop has no notification buttons: an empty action.
    Ptr<IMobileNotificationAction> ToMobileNotificationAction() const;

    std::string _id, _label, _systemIcon;
    NotificationActionOption _option = NotificationActionOption::Foreground;
};

class NotificationChannelData final : public Asset {
    REFLECTED(NotificationChannelData, Asset);

public:
    MobileNotificationChannel ToMobileNotificationChanel() const;

private:
    std::string _id, _name, _description;
    bool _showBadges = true, _showLights = false, _vibrates = true, _canBypassDnd = false;
    PrivacyMode _lockScreenPrivacy = PrivacyMode::Public;
    NotificationStyle _notificationStyle = NotificationStyle::HighPriority;
    std::vector<std::int64_t> _vibrationPattern{1};
    Ref<NotificationChannelGroupData> _channelGroup;
    std::vector<NotificationActionData> _actions;
};

/// Initialises the manager of its object with the channels.
class MobileNotificationsInitializer final : public Behaviour {
    REFLECTED(MobileNotificationsInitializer, Behaviour);

    void OnCreate() override;

    std::vector<Ref<NotificationChannelData>> _notificationChannels;
};

/// How a notification is described before it is scheduled.
class NotificationBuilder {
public:
    NotificationBuilder(std::string title, std::string body, DateTime deliveryTime);

    NotificationBuilder& SetId(int id);
    NotificationBuilder& SetBadgeNumber(int number);
    /// Keeps it across the game's return to the front.
    NotificationBuilder& EnsureDisplayWhileInBackground();
    NotificationBuilder& SetChannelId(std::string channel);
    NotificationBuilder& SetCategoryIdentifier(std::string category) { return SetChannelId(std::move(category)); }
    NotificationBuilder& SetSmallIcon(std::string icon);
    NotificationBuilder& SetLargeIcon(std::string icon);
    NotificationBuilder& DisableAutoCancel();
    NotificationBuilder& SetData(std::string data);
    NotificationBuilder& AddTag(std::string tag);
    NotificationBuilder& BigTextStyle();
    NotificationBuilder& BigPicture(std::string path);
    NotificationBuilder& HideTimestamp();
    NotificationBuilder& SetCustomTimestamp(DateTime timestamp);
    NotificationBuilder& UseStopwatch();

    /// None without a manager, or when the platform makes none.
    Ptr<IMobileNotification> Build() const;
    Ptr<IMobileNotification> BuildAndSchedule() const;

private:
    std::string _title, _body;
    DateTime _deliveryTime;
    std::vector<std::string> _tags;
    bool _autoCancel = true;
    std::optional<int> _badgeNumber, _id;
    std::string _bigPicture, _channel, _group, _largeIcon, _smallIcon;
    bool _bigTextStyle = false, _reschedule = false, _showTimestamp = true, _stopwatch = false;
    std::optional<DateTime> _customTimestamp;
    std::optional<std::string> _data;
};

namespace MobileNotification {
inline NotificationBuilder Builder(std::string title, std::string body, DateTime deliveryTime) {
    return {std::move(title), std::move(body), deliveryTime};
}
}  // namespace MobileNotification

namespace orvane {

/// The manager's static entry points; without a manager they do nothing.
namespace Scheduler {
/// "[OrvaneNotification]" in purple.
std::string LogPrefix();
Ptr<IMobileNotification> ScheduleNotification(const Ptr<IMobileNotification>& notification, bool reschedule);
void CancelNotification(int id);
}  // namespace Scheduler

}  // namespace orvane

}  // namespace paxhaven
