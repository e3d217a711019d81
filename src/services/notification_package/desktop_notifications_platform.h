/*
 * Declares the desktop's side of the notification interfaces: a notification that wraps one
 * service record, the platform that sends and receives such records, and the permission check. The
 * setters write mostly straight into the record, while the id, the parsed payload and the style
 * are held beside it and joined to it on sending. Cancelling and dismissing go straight to the
 * shared INotificationCenter, and received records come back through the platform's subject.
 */
#pragma once

#include "engine/reactive/subject.h"
#include "platform/notifications/notification_center.h"
#include "services/notification_package/notifications_platform.h"

namespace paxhaven {

// Nothing here sets the fields, so an action reads as empty texts with the option None.
class DesktopMobileNotificationAction final : public IMobileNotificationAction {
public:
    const std::string& Id() const override { return _id; }
    const std::string& Label() const override { return _label; }
    NotificationActionOption Option() const override { return _option; }
    const std::string& SystemIcon() const override { return _systemIcon; }

private:
    std::string _id, _label, _systemIcon;
    NotificationActionOption _option = NotificationActionOption::None;
};

/// A notification of the desktop's service: its record, with the channel, the id and the payload.
class DesktopMobileNotification final : public IMobileNotification {
public:
    // One to be filled by setters. It has no id until SetId or OnScheduled gives it one.
    DesktopMobileNotification() = default;
    /// One that comes back from the service: a click brought the game forward, or it was shown while the game ran.
    explicit DesktopMobileNotification(const CenterNotification& record);

    std::optional<int> Id() const override { return _id; }
    // An id set here is what ScheduleNotification offers to the service, and OnScheduled then
    // overwrites it with the service's answer.
    void SetId(std::optional<int> id) override { _id = id; }
    std::string Title() const override { return _record.Title; }
    void SetTitle(const std::string& title) override { _record.Title = title; }
    std::string Body() const override { return _record.Text; }
    void SetBody(const std::string& body) override { _record.Text = body; }
    /// The desktop has none.
    std::optional<std::string> Subtitle() const override { return std::nullopt; }
    // The text is dropped, and Subtitle goes on returning none.
    void SetSubtitle(const std::optional<std::string>& /*subtitle*/) override {}
    const std::optional<NotificationPayload>& PayloadData() const override { return _payload; }
    // Also rewrites the record's intent data, the form in which the payload travels.
    void SetPayloadData(const std::optional<NotificationPayload>& payload) override;
    std::string Channel() const override { return _record.Channel; }
    void SetChannel(const std::string& channel) override { _record.Channel = channel; }
    std::string Group() const override { return _record.Group; }
    void SetGroup(const std::string& group) override { _record.Group = group; }
    /// A new notification reads 0; none is kept as -1.
    std::optional<int> BadgeNumber() const override;
    // None becomes -1, the value that BadgeNumber reads back as none.
    void SetBadgeNumber(std::optional<int> number) override { _record.Number = number.value_or(-1); }
    bool ShouldAutoCancel() const override { return _record.AutoCancel; }
    void SetShouldAutoCancel(bool autoCancel) override { _record.AutoCancel = autoCancel; }
    /// Always one. Setting none throws std::invalid_argument.
    std::optional<DateTime> DeliveryTime() const override { return _record.FireTime; }
    void SetDeliveryTime(std::optional<DateTime> time) override;
    bool Scheduled() const override { return _scheduled; }
    std::string SmallIcon() const override { return _record.SmallIcon; }
    void SetSmallIcon(const std::string& icon) override { _record.SmallIcon = icon; }
    std::string LargeIcon() const override { return _record.LargeIcon; }
    void SetLargeIcon(const std::string& icon) override { _record.LargeIcon = icon; }
    bool BigTextStyle() const override { return _style == Style::BigText; }
    // Either value replaces the present style, a big picture's included. SetBigPicture therefore
    // has to come after this call for the picture to win.
    void SetBigTextStyle(bool bigText) override { _style = bigText ? Style::BigText : Style::None; }
    // Empty when no picture is set.
    std::string BigPicture() const override { return _bigPicture ? _bigPicture->Picture : std::string(); }
    // A blank path takes the picture away. Set the body and the large icon first, as both are
    // copied into the picture's style.
    void SetBigPicture(const std::string& path) override;
    bool ShowTimestamp() const override { return _record.ShowTimestamp; }
    void SetShowTimestamp(bool show) override { _record.ShowTimestamp = show; }
    bool UsesStopwatch() const override { return _record.UsesStopwatch; }
    void SetUsesStopwatch(bool stopwatch) override { _record.UsesStopwatch = stopwatch; }
    std::optional<DateTime> CustomTimestamp() const override { return _record.CustomTimestamp; }
    void SetCustomTimestamp(std::optional<DateTime> timestamp) override;

    /// What the service is given.
    CenterNotification Record() const;
    // Stores the id the service answered with and marks the notification as handed over, which
    // keeps the manager from sending it again at the next departure.
    void OnScheduled(int id);

private:
    // One style at a time: choosing big text or a big picture gives up the other.
    enum class Style { None, BigPicture, BigText };
    struct BigPictureStyle {
        std::string LargeIcon, Picture, ContentTitle, ContentDescription, SummaryText;
        bool ShowWhenCollapsed = false;
    };

    // The working state behind most getters. Its BigText flag is brought up to date in the copy
    // that Record returns, not here.
    CenterNotification _record;
    // Held apart from the record and passed to Send as its own argument. Record does not write it
    // into the copy.
    std::optional<int> _id;
    // Goes from false to true in OnScheduled and is not reset afterwards.
    bool _scheduled = false;
    // The parsed twin of the record's intent data. Change both through SetPayloadData.
    std::optional<NotificationPayload> _payload;
    Style _style = Style::None;
    std::optional<BigPictureStyle> _bigPicture;
};

/// The manager's way to the desktop's notification service.
class DesktopNotificationsPlatform final : public IMobileNotificationsPlatform {
public:
    explicit DesktopNotificationsPlatform(std::vector<MobileNotificationChannel> channels);
    // The subscription's callback captures this platform, so it has to end before the platform
    // does.
    ~DesktopNotificationsPlatform() override { _subscription.Dispose(); }

    const std::optional<std::string>& DefaultChannelId() const { return _defaultChannelId; }
    const std::vector<MobileNotificationChannel>& Channels() const override { return _channels; }
    Observable<Ptr<IMobileNotification>> NotificationReceived() override { return _received; }
    Ptr<IMobileNotification> CreateNotification() override;
    /// Throws std::invalid_argument for none, and std::logic_error for a notification of another platform.
    void ScheduleNotification(const Ptr<IMobileNotification>& notification) override;
    // Concerns a notification still waiting for its time. One already on display is taken away by
    // DismissNotification.
    void CancelNotification(int id) override { INotificationCenter::Instance().CancelScheduled(id); }
    void DismissNotification(int id) override { INotificationCenter::Instance().CancelDisplayed(id); }
    void CancelAllScheduledNotifications() override { INotificationCenter::Instance().CancelAllScheduled(); }
    void DismissAllDisplayedNotifications() override { INotificationCenter::Instance().CancelAllDisplayed(); }
    Ptr<IMobileNotification> GetLastNotification() override;
    // With no action to report, the manager's last action is left unchanged.
    Ptr<IMobileNotificationAction> GetLastNotificationAction() override { return nullptr; }
    void OnForeground() override {}
    void OnBackground() override {}

private:
    // The id of the first channel, or none without channels. New notifications start on it.
    std::optional<std::string> _defaultChannelId;
    std::vector<MobileNotificationChannel> _channels;
    // Received records are pushed in here after being wrapped, and NotificationReceived hands it
    // out for subscribing.
    Subject<Ptr<IMobileNotification>> _received;
    Subscription _subscription;
};

/// The desktop asks nothing: the player may always be notified.
class DesktopNotificationPermissionsRequest final : public NotificationPermissionRequest {
protected:
    // Read by the base class on an update while the status is pending. The service's answer
    // decides, so it can be a denial too.
    NotificationsPermissionStatus GetCurrentStatus() override {
        return INotificationCenter::Instance().IsPermitted() ? NotificationsPermissionStatus::Granted
                                                             : NotificationsPermissionStatus::Denied;
    }
    // There is nothing to start: the status check that Request sets up finds the answer by itself.
    void StartRequestPermission() override {}
};

}  // namespace paxhaven
