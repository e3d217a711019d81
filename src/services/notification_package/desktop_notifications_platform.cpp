/*
 * Carries notifications between the manager's interface and the records of INotificationCenter.
 * Constructing the platform registers the channel groups, then the channels, and then subscribes
 * to received records, which it wraps and passes on through its own subject. An outgoing
 * notification begins in CreateNotification, is filled through its setters and leaves through
 * ScheduleNotification, which sends a copy of its record and stores the id that comes back. The
 * style is kept beside the record and folded into it when the record is asked for.
 */
#include "services/notification_package/desktop_notifications_platform.h"

#include "engine/core/strings.h"

namespace paxhaven {

// Blank or malformed intent data leaves the payload empty, and the notification stays usable. It
// does not count as scheduled, since OnScheduled has not run for it.
DesktopMobileNotification::DesktopMobileNotification(const CenterNotification& record)
    : _record(record), _id(record.Id), _payload(PayloadUtils::TryParse(record.IntentData)) {
    if (record.BigText) _style = Style::BigText;
}

// The payload and its text in the record change together, so that what is sent matches what
// PayloadData returns. Without a payload the text is the JSON literal null, which TryParse turns
// back into none.
void DesktopMobileNotification::SetPayloadData(const std::optional<NotificationPayload>& payload) {
    _payload = payload;
    _record.IntentData = payload ? PayloadUtils::Serialize(*payload) : "null";
}

std::optional<int> DesktopMobileNotification::BadgeNumber() const {
    // -1 marks a missing number, so 0 is still a real badge value.
    if (_record.Number == -1) return std::nullopt;
    return _record.Number;
}

void DesktopMobileNotification::SetDeliveryTime(std::optional<DateTime> time) {
    if (!time) throw std::invalid_argument("value");
    _record.FireTime = *time;
}

void DesktopMobileNotification::SetBigPicture(const std::string& path) {
    // A blank path removes the picture but resets the style only if it was the picture's, so a big
    // text style set earlier survives.
    if (!Trim(path).empty()) {
        // The large icon and the text are copied at this moment. Later changes to either do not
        // reach the picture's style.
        _bigPicture = BigPictureStyle{_record.LargeIcon, path, "", "", _record.Text, false};
        _style = Style::BigPicture;
        return;
    }
    _bigPicture.reset();
    if (_style == Style::BigPicture) _style = Style::None;
}

void DesktopMobileNotification::SetCustomTimestamp(std::optional<DateTime> timestamp) {
    // None leaves an earlier timestamp in place.
    if (timestamp) _record.CustomTimestamp = timestamp;
}

CenterNotification DesktopMobileNotification::Record() const {
    CenterNotification record = _record;
    // The setters change only _style, so the record's own flag may be stale until this copy is
    // made.
    record.BigText = _style == Style::BigText;
    return record;
}

void DesktopMobileNotification::OnScheduled(int id) {
    _id = id;
    _scheduled = true;
}

DesktopNotificationsPlatform::DesktopNotificationsPlatform(std::vector<MobileNotificationChannel> channels)
    : _channels(std::move(channels)) {
    INotificationCenter& center = INotificationCenter::Instance();
    if (!_channels.empty()) _defaultChannelId = _channels.front().Id;
    // Groups go first, so that a channel's group is already known when the channel names it.
    for (const MobileNotificationChannel& channel : _channels) {
        if (channel.Group) center.RegisterChannelGroup({channel.Group->Id, channel.Group->Name});
    }
    for (const MobileNotificationChannel& channel : _channels) {
        NotificationChannelInfo info{channel.Id, channel.Name, channel.Description};
        // The number is carried over unchanged: HighPriority arrives as 4.
        info.Importance = NotificationImportance(static_cast<int>(channel.Style));
        info.CanBypassDoNotDisturb = channel.HighPriority;
        info.CanShowBadge = channel.ShowsBadge;
        info.EnableLights = channel.ShowLights;
        info.EnableVibration = channel.Vibrates;
        if (channel.VibrationPattern)
            info.VibrationPattern =
                std::vector<std::int64_t>(channel.VibrationPattern->begin(), channel.VibrationPattern->end());
        info.LockScreenVisibility = static_cast<int>(channel.Privacy);
        if (channel.Group) info.Group = channel.Group->Id;
        center.RegisterChannel(info);
    }
    _subscription = center.Received().Subscribe(
        [this](const CenterNotification& record) { _received.OnNext(Make<DesktopMobileNotification>(record)); });
}

Ptr<IMobileNotification> DesktopNotificationsPlatform::CreateNotification() {
    auto notification = Make<DesktopMobileNotification>();
    notification->SetChannel(_defaultChannelId.value_or(""));
    return notification;
}

void DesktopNotificationsPlatform::ScheduleNotification(const Ptr<IMobileNotification>& notification) {
    if (!notification) throw std::invalid_argument("mobileNotification");
    auto* desktop = dynamic_cast<DesktopMobileNotification*>(notification.get());
    if (!desktop)
        throw std::logic_error("Notification provided to ScheduleNotification isn't a DesktopMobileNotification.");
    // The id may be none or one chosen beforehand. Whatever Send returns replaces it.
    desktop->OnScheduled(INotificationCenter::Instance().Send(desktop->Record(), desktop->Id()));
}

Ptr<IMobileNotification> DesktopNotificationsPlatform::GetLastNotification() {
    const auto intent = INotificationCenter::Instance().LastIntent();
    if (!intent) return nullptr;
    return Make<DesktopMobileNotification>(*intent);
}

}  // namespace paxhaven
