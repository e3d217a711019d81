/*
 * Keeps the list of pending notifications and moves them between the game, the device's service
 * and a file as the game gains and loses focus. Initialize has to come first: it builds the
 * platform and the permission request, then restores what was saved. In queue mode a timed
 * notification waits in the list and is handed to the service when focus is lost; otherwise it is
 * sent at once. Losing focus saves the list, and gaining it clears the list and rebuilds it from
 * the file. NotificationBuilder and orvane::Scheduler are the front door, and both go through the
 * manager's single instance.
 */
#include "services/notification_package/mobile_notifications_manager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/io/data_folder.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/text/strings.h"
#include "services/notification_package/default_serializer.h"
#include "services/notification_package/desktop_notifications_platform.h"
#include "services/notification_package/notification_logs.h"

namespace paxhaven {

REFLECT(MobileNotificationsManager, _mode, _autoBadging, _askPermissionOnStart);
REFLECT(NotificationChannelGroupData, _id, _name);
REFLECT(NotificationActionData, _id, _label, _systemIcon, _option);
REFLECT(NotificationChannelData, _id, _name, _description, _showBadges, _showLights, _vibrates, _canBypassDnd,
        _lockScreenPrivacy, _notificationStyle, _vibrationPattern, OPTIONAL(_channelGroup), _actions);
REFLECT(MobileNotificationsInitializer, _notificationChannels);

using OperatingMode = MobileNotificationsManager::OperatingMode;

namespace {

/// The notifications' unique ids come from a generator of their own, so that scheduling them changes none of the
/// game's draws. Its seed is the moment of its first use.
Static<std::optional<RandomGenerator>> payloadIds;

// Lays out two 64-bit draws as a version 4 UUID: the fixed digit 4 opens the third group, and the
// top two bits of the fourth are binary 10.
std::string NewPayloadId() {
    // Seeded once. Later calls draw on from the same generator.
    if (!*payloadIds) *payloadIds = RandomGenerator(WallClock::UtcNow().Ticks());
    RandomGenerator& random = **payloadIds;
    const std::uint64_t high = random.NextBits(), low = random.NextBits();
    // Shifting low by 50 leaves 14 bits, so with 0x8000 the fourth group runs from 8000 to bfff.
    // The last group takes the low 48 bits, which do not overlap those 14.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace

// Refusing null here lets the manager use the Notification of a list entry without checking it.
PendingNotification::PendingNotification(Ptr<IMobileNotification> notification)
    : Notification(std::move(notification)) {
    if (!Notification) throw std::invalid_argument("notification");
}

// The answer is not returned. It appears in the status on an update, once CheckStatusUpdate has
// asked for it.
void NotificationPermissionRequest::Request() {
    _statusCheck = EveryUpdate().Subscribe([this] { CheckStatusUpdate(); });
    StartRequestPermission();
}

// Polls while the status is pending. If one update sets Granted, the next one sees that and ends
// the subscription.
void NotificationPermissionRequest::CheckStatusUpdate() {
    if (_status.Value() != NotificationsPermissionStatus::RequestPending) return _statusCheck.Dispose();
    _status.SetValue(GetCurrentStatus());
}

void NotificationPermissionRequest::Dispose() {
    _statusCheck.Dispose();
}

// Guards the public calls that need the platform. The flag stays set after OnDestroy, so callers
// still check _platform for null.
void MobileNotificationsManager::RequireInitialized() const {
    if (!_initialized) throw std::logic_error("Must call Initialize() first.");
}

void MobileNotificationsManager::OnInstanceDuplicated() {
    // Removes the whole scene object, not just this component.
    DestroyImmediate(&GetSceneObject());
}

void MobileNotificationsManager::Initialize(std::vector<MobileNotificationChannel> channels) {
    if (_initialized) throw std::logic_error("NotificationsManager already initialized.");
    // Set before the work below, because OnForegrounding at the end goes through methods that
    // throw while this is false.
    _initialized = true;
    _notificationChannels = std::move(channels);
    _platform = std::make_unique<DesktopNotificationsPlatform>(_notificationChannels);
    _permissionRequest = std::make_unique<DesktopNotificationPermissionsRequest>();
    if (_askPermissionOnStart) _permissionRequest->Request();
    // Passes later changes of the request's status on to the manager's own status.
    _permissionMirror =
        Observable<NotificationsPermissionStatus>(_permissionRequest->Status())
            .Subscribe([this](NotificationsPermissionStatus status) { _permissionStatus.SetValue(status); });
    // Copies the present value directly, so that the manager's status is right from the start.
    _permissionStatus.SetValue(_permissionRequest->Status().Value());
    _pendingNotifications.clear();
    _received = _platform->NotificationReceived().Subscribe(
        [this](const Ptr<IMobileNotification>& notification) { OnNotificationReceived(notification); });
    // A serializer that is already set is kept. One has to be in place before OnForegrounding,
    // which reads the saved list through it.
    if (!_serializer) _serializer = std::make_shared<DefaultSerializer>(DataFolder::Path() / DefaultFilename);
    // The start counts as a first return to the foreground, which restores what the last run
    // saved.
    OnForegrounding();
}

Ptr<IMobileNotification> MobileNotificationsManager::CreateNotification() {
    RequireInitialized();
    return _platform ? _platform->CreateNotification() : nullptr;
}

// Returns the new list entry, or null when there is no notification or no platform. In queue mode
// a timed notification is only listed here, and the service gets it in OnBackgrounding.
Ptr<PendingNotification> MobileNotificationsManager::ScheduleNotification(
    const Ptr<IMobileNotification>& notification) {
    RequireInitialized();
    if (!notification || !_platform) return nullptr;
    // Outside queue mode, or without a delivery time to wait for, the service gets the
    // notification now and supplies the id.
    if (!HasFlag(_mode, OperatingMode::Queue) || !notification->DeliveryTime()) {
        _platform->ScheduleNotification(notification);
    } else if (!notification->Id()) {
        // The local time as "yyMMddHHmmssffffff".
        const DateTime now = WallClock::Now();
        // A tick is 100 ns, so the remainder within the second divided by 10 gives microseconds:
        // 1234567 ticks give 123456.
        const std::string stamp =
            fmt::format("{:02}{:02}{:02}{:02}{:02}{:02}{:06}", now.Year() % 100, now.Month(), now.Day(), now.Hour(),
                        now.Minute(), now.Second(), now.Ticks() % TimeSpan::kTicksPerSecond / 10);
        const std::int32_t hash = StableHash(stamp);
        // Makes the id non-negative: a hash of -5 becomes 5. The smallest 32-bit value has no
        // positive counterpart, and std::abs on it would overflow, so it becomes the largest one.
        notification->SetId(hash == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                                             : std::abs(hash));
    }
    auto pending = Make<PendingNotification>(notification);
    // Notifications sent directly are listed too, so that they can be matched on delivery,
    // cancelled by id and saved.
    _pendingNotifications.push_back(pending);
    return pending;
}

// In queue mode, takes out the entries whose time has passed and reports each as expired.
void MobileNotificationsManager::Update() {
    if (!_initialized || !HasFlag(_mode, OperatingMode::Queue) || _pendingNotifications.empty()) return;
    const DateTime now = WallClock::Now();
    // Going from the back keeps the lower indexes valid after an erase.
    for (std::size_t i = _pendingNotifications.size(); i-- > 0;) {
        // A copy of the pointer, since the entry is erased before the event hands it out.
        const Ptr<PendingNotification> pending = _pendingNotifications[i];
        const auto delivery = pending->Notification->DeliveryTime();
        // An entry due exactly now stays until a later update.
        if (!delivery || *delivery >= now) continue;
        _pendingNotifications.erase(_pendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
        _expired.OnNext(pending);
    }
}

// Ignored before Initialize and after OnDestroy, as both paths below use the platform unchecked.
void MobileNotificationsManager::OnApplicationFocus(bool hasFocus) {
    if (!_initialized || !_platform) return;
    _inForeground = hasFocus;
    if (hasFocus)
        OnForegrounding();
    else
        OnBackgrounding();
}

// The order matters: entries too close to their time are dropped, the rest are numbered and sent,
// and the list is saved last, because saving keeps only entries already marked as scheduled.
void MobileNotificationsManager::OnBackgrounding() {
    _platform->OnBackground();
    if (HasFlag(_mode, OperatingMode::Queue)) {
        FilterOutPastEvents();
        // One notification with a badge number, 0 included, turns automatic numbering off for the
        // whole list.
        const bool anyBadge = std::ranges::any_of(_pendingNotifications, [](const auto& pending) {
            return pending->Notification->BadgeNumber().has_value();
        });
        if (!anyBadge) {
            // Numbers have to be given before sending, since the service receives a copy of the
            // record.
            if (_autoBadging) SortNotificationByDeliveryTime();
            ScheduleUnscheduledNotifications();
            if (_autoBadging) {
                for (const auto& pending : _pendingNotifications) {
                    // The numbers have already gone out with the records. Left here, they would
                    // look like the game's own at the next departure and stop the renumbering.
                    if (pending->Notification->DeliveryTime()) pending->Notification->SetBadgeNumber(std::nullopt);
                }
            }
        } else {
            ScheduleUnscheduledNotifications();
        }
    }
    SaveNotificationToDisk();
}

// Drops unsent entries that are already past or less than MinimumNotificationSeconds away. Entries
// already sent, and those without a delivery time, stay.
void MobileNotificationsManager::FilterOutPastEvents() {
    const DateTime now = WallClock::Now();
    std::erase_if(_pendingNotifications, [&](const Ptr<PendingNotification>& pending) {
        const auto& notification = *pending->Notification;
        const auto delivery = notification.DeliveryTime();
        return !notification.Scheduled() && delivery && (*delivery - now).TotalSeconds() < MinimumNotificationSeconds;
    });
}

// Sorts by time and then numbers the unsent entries from 1, so that each badge shows how many have
// arrived by then.
void MobileNotificationsManager::SortNotificationByDeliveryTime() {
    std::ranges::stable_sort(_pendingNotifications, [](const auto& a, const auto& b) {
        const auto first = a->Notification->DeliveryTime(), second = b->Notification->DeliveryTime();
        // Entries without a time go after all timed ones, and two without a time count as equal,
        // which a valid ordering requires. Times of 9:00, none and 8:00 become 8:00, 9:00, none.
        if (!first || !second) return first.has_value() && !second.has_value();
        return *first < *second;
    });
    int badge = 1;
    for (const auto& pending : _pendingNotifications) {
        // Entries already sent are passed over and use up no number: with the first one sent, the
        // second gets 1 and the third 2.
        if (pending->Notification->DeliveryTime() && !pending->Notification->Scheduled())
            pending->Notification->SetBadgeNumber(badge++);
    }
}

// Sending marks a notification as scheduled, so a second departure does not send it again.
void MobileNotificationsManager::ScheduleUnscheduledNotifications() {
    for (std::size_t i = _pendingNotifications.size(); i-- > 0;) {
        const auto& notification = _pendingNotifications[i]->Notification;
        if (!notification->Scheduled()) _platform->ScheduleNotification(notification);
    }
}

// Writes the entries that the next return to the foreground should find.
void MobileNotificationsManager::SaveNotificationToDisk() {
    std::vector<Ptr<PendingNotification>> kept;
    const bool clears = HasFlag(_mode, OperatingMode::ClearOnForegrounding);
    for (const auto& pending : _pendingNotifications) {
        const auto& notification = *pending->Notification;
        // When returning clears the device, only sent, timed entries marked for rescheduling are
        // worth saving, and only if the mode reschedules at all. Otherwise every sent entry is
        // saved.
        const bool keep = clears ? HasFlag(_mode, OperatingMode::RescheduleAfterClearing) && pending->Reschedule &&
                                       notification.Scheduled() && notification.DeliveryTime().has_value()
                                 : notification.Scheduled();
        if (keep) kept.push_back(pending);
    }
    if (!_serializer) return;
    try {
        // An empty list is written too, so that entries saved at an earlier departure do not come
        // back.
        _serializer->Serialize(kept);
    } catch (const std::exception& error) {
        // A failed write is logged and goes no further, so losing focus still completes.
        orvane::Logs::Scheduler.Error().Write("Cannot write the pending notifications: {}", error.what());
    }
}

// Rebuilds the list from the file. What SaveNotificationToDisk left out is therefore gone from the
// list after a return.
void MobileNotificationsManager::OnForegrounding() {
    _pendingNotifications.clear();
    RefreshLastIntentAndAction();
    _platform->OnForeground();
    std::optional<std::vector<Ptr<IMobileNotification>>> restored;
    if (_serializer) {
        try {
            restored = _serializer->Deserialize(*_platform);
        } catch (const std::exception& error) {
            // What the file held is lost; what the device holds stays, and the next departure writes the file anew.
            orvane::Logs::Scheduler.Error().Write("Cannot read the pending notifications: {}", error.what());
            return;
        }
    }
    const DateTime now = WallClock::Now();
    // Strictly later than now: a saved notification without a time, or due at this very moment, is
    // not restored.
    const auto due = [&](const Ptr<IMobileNotification>& notification) {
        return notification->DeliveryTime() && *notification->DeliveryTime() > now;
    };
    if (HasFlag(_mode, OperatingMode::ClearOnForegrounding)) {
        // Cancelling has to come before the loop, or it would also take away what the loop hands
        // to the service.
        _platform->CancelAllScheduledNotifications();
        if (!restored || !HasFlag(_mode, OperatingMode::RescheduleAfterClearing)) return;
        for (const auto& notification : *restored) {
            if (!due(notification)) continue;
            // This makes a new list entry, so the mark has to be set again for the next save to
            // keep it.
            if (const auto pending = ScheduleNotification(notification)) pending->Reschedule = true;
        }
        return;
    }
    if (!restored) return;
    for (const auto& notification : *restored) {
        // The device was not cleared in this mode, so the notification is listed again without
        // being sent.
        if (due(notification)) _pendingNotifications.push_back(Make<PendingNotification>(notification));
    }
}

// Matches a shown notification to its list entry by id and reports it as delivered. In the
// background, or without a match, nothing is reported.
void MobileNotificationsManager::OnNotificationReceived(const Ptr<IMobileNotification>& notification) {
    if (!_inForeground) return;
    const auto found = std::ranges::find_if(_pendingNotifications, [&](const Ptr<PendingNotification>& pending) {
        return pending->Notification->Id() == notification->Id();
    });
    if (found == _pendingNotifications.end()) return;
    // Copied before the erase, which invalidates the iterator. The entry is off the list by the
    // time handlers run.
    const Ptr<PendingNotification> delivered = *found;
    _pendingNotifications.erase(found);
    _delivered.OnNext(delivered);
}

// The service is told even when the list has no such entry. From the list, the first entry with
// the id is removed.
void MobileNotificationsManager::CancelNotification(int id) {
    RequireInitialized();
    if (!_platform) return;
    _platform->CancelNotification(id);
    const auto found = std::ranges::find_if(_pendingNotifications,
                                            [&](const auto& pending) { return pending->Notification->Id() == id; });
    if (found != _pendingNotifications.end()) _pendingNotifications.erase(found);
}

// Clears what is still waiting, both on the device and in the list. Notifications on display are
// left to DismissAllNotifications.
void MobileNotificationsManager::CancelAllNotifications() {
    RequireInitialized();
    if (!_platform) return;
    _platform->CancelAllScheduledNotifications();
    _pendingNotifications.clear();
}

// Takes a shown notification off the display and leaves the pending list as it is.
void MobileNotificationsManager::DismissNotification(int id) {
    RequireInitialized();
    if (_platform) _platform->DismissNotification(id);
}

void MobileNotificationsManager::DismissAllNotifications() {
    RequireInitialized();
    if (_platform) _platform->DismissAllDisplayedNotifications();
}

Ptr<IMobileNotification> MobileNotificationsManager::GetLastNotificationIntent() {
    RequireInitialized();
    return _platform ? _platform->GetLastNotification() : nullptr;
}

Ptr<IMobileNotificationAction> MobileNotificationsManager::GetLastNotificationAction() {
    RequireInitialized();
    return _platform ? _platform->GetLastNotificationAction() : nullptr;
}

void MobileNotificationsManager::RequestPermission() {
    RequireInitialized();
    if (_permissionRequest) _permissionRequest->Request();
}

// The first channel's id, the same choice the platform makes for new notifications, or none
// without channels.
std::optional<std::string> MobileNotificationsManager::GetDefaultChanelId() const {
    RequireInitialized();
    if (_notificationChannels.empty()) return std::nullopt;
    return _notificationChannels.front().Id;
}

// Publishes the notification that opened the game, once for each unique payload id, however often
// focus returns.
void MobileNotificationsManager::RefreshLastIntentAndAction() {
    const Ptr<IMobileNotification> intent = GetLastNotificationIntent();
    const Ptr<IMobileNotificationAction> action = GetLastNotificationAction();
    if (!intent) return;
    const auto uniqueId = [](const Ptr<IMobileNotification>& notification) -> std::optional<std::string> {
        if (!notification || !notification->PayloadData()) return std::nullopt;
        return notification->PayloadData()->UniqueNotificationId();
    };
    // Two missing ids count as equal, so an intent without a payload is not published while the
    // last one has none either.
    if (uniqueId(_lastIntent.Value()) == uniqueId(intent)) return;
    _lastIntent.SetValueAndForceNotify(intent);
    if (action) _lastAction.SetValueAndForceNotify(action);
}

// The subscriptions end before the platform they listen to is released. With the platform gone,
// later calls return early or give null.
void MobileNotificationsManager::OnDestroy() {
    _received.Dispose();
    _permissionMirror.Dispose();
    _platform.reset();
    _inForeground = false;
}

Ptr<IMobileNotificationAction> NotificationActionData::ToMobileNotificationAction() const {
    return Make<DesktopMobileNotificationAction>();
}

MobileNotificationChannel NotificationChannelData::ToMobileNotificationChanel() const {
    MobileNotificationChannel channel = MobileNotificationChannel::Make(_id, _name, _description);
    channel.Style = _notificationStyle;
    channel.ShowsBadge = _showBadges;
    channel.ShowLights = _showLights;
    channel.Vibrates = _vibrates;
    // This field is what the platform registers as permission to bypass do-not-disturb. The banner
    // level comes from Style.
    channel.HighPriority = _canBypassDnd;
    channel.Privacy = _lockScreenPrivacy;
    std::vector<int> pattern;
    // Narrowed from 64 bits, so each duration has to fit an int.
    for (const std::int64_t each : _vibrationPattern) pattern.push_back(static_cast<int>(each));
    // Set even when empty, so the platform then passes on an empty pattern rather than none.
    channel.VibrationPattern = std::move(pattern);
    if (_channelGroup) channel.Group = _channelGroup->ToMobileNotificationGroup();
    for (const NotificationActionData& action : _actions) {
        if (auto converted = action.ToMobileNotificationAction()) channel.Actions.push_back(std::move(converted));
    }
    return channel;
}

// Converts the channels and starts the manager with them. The manager has to be found, as the
// result is used unchecked, and must not be initialized yet, as Initialize throws the second time.
void MobileNotificationsInitializer::OnCreate() {
    std::vector<MobileNotificationChannel> channels;
    for (const auto& data : _notificationChannels) channels.push_back(data->ToMobileNotificationChanel());
    GetComponent<MobileNotificationsManager>()->Initialize(std::move(channels));
}

// Takes what a notification needs at least. The calls below add the optional parts and return the
// builder, so that they can be chained.
NotificationBuilder::NotificationBuilder(std::string title, std::string body, DateTime deliveryTime)
    : _title(std::move(title)), _body(std::move(body)), _deliveryTime(deliveryTime) {}

NotificationBuilder& NotificationBuilder::SetId(int id) {
    _id = id;
    return *this;
}
NotificationBuilder& NotificationBuilder::SetBadgeNumber(int number) {
    _badgeNumber = number;
    return *this;
}
// Takes effect through BuildAndSchedule, which passes it on as the reschedule mark. Build alone
// does not use it.
NotificationBuilder& NotificationBuilder::EnsureDisplayWhileInBackground() {
    _reschedule = true;
    return *this;
}
// A blank id is replaced by the default channel when building.
NotificationBuilder& NotificationBuilder::SetChannelId(std::string channel) {
    _channel = std::move(channel);
    return *this;
}
NotificationBuilder& NotificationBuilder::SetSmallIcon(std::string icon) {
    _smallIcon = std::move(icon);
    return *this;
}
NotificationBuilder& NotificationBuilder::SetLargeIcon(std::string icon) {
    _largeIcon = std::move(icon);
    return *this;
}
NotificationBuilder& NotificationBuilder::DisableAutoCancel() {
    _autoCancel = false;
    return *this;
}
NotificationBuilder& NotificationBuilder::SetData(std::string data) {
    _data = std::move(data);
    return *this;
}
// Tags keep the order in which they were added, and repeated ones are not merged.
NotificationBuilder& NotificationBuilder::AddTag(std::string tag) {
    _tags.push_back(std::move(tag));
    return *this;
}
NotificationBuilder& NotificationBuilder::BigTextStyle() {
    _bigTextStyle = true;
    return *this;
}
// A path that is not blank wins over BigTextStyle, whatever the order of the two calls on the
// builder.
NotificationBuilder& NotificationBuilder::BigPicture(std::string path) {
    _bigPicture = std::move(path);
    return *this;
}
NotificationBuilder& NotificationBuilder::HideTimestamp() {
    _showTimestamp = false;
    return *this;
}
NotificationBuilder& NotificationBuilder::SetCustomTimestamp(DateTime timestamp) {
    _customTimestamp = timestamp;
    return *this;
}
NotificationBuilder& NotificationBuilder::UseStopwatch() {
    _stopwatch = true;
    return *this;
}

// Gives null when there is no manager or it creates nothing, and throws std::logic_error when the
// manager has not been initialized. The builder is not changed, so it can build again.
Ptr<IMobileNotification> NotificationBuilder::Build() const {
    const auto& manager = MobileNotificationsManager::Instance();
    if (!manager) return nullptr;
    const Ptr<IMobileNotification> notification = manager->CreateNotification();
    if (!notification) {
        orvane::Logs::Scheduler.Error().Write("{} Couldn't create notification.", orvane::Scheduler::LogPrefix());
        return nullptr;
    }
    const std::string channel =
        Trim(_channel).empty() ? manager->GetDefaultChanelId().value_or("") : std::string(_channel);
    notification->SetChannel(channel);
    // Without a group of its own, the notification is grouped by its channel id.
    notification->SetGroup(_group.empty() ? channel : _group);
    if (_id) notification->SetId(*_id);
    notification->SetTitle(_title);
    notification->SetBody(_body);
    notification->SetDeliveryTime(_deliveryTime);
    notification->SetSmallIcon(_smallIcon);
    notification->SetLargeIcon(_largeIcon);
    if (_badgeNumber) notification->SetBadgeNumber(*_badgeNumber);
    notification->SetShouldAutoCancel(_autoCancel);
    // Each build draws a new id, so two notifications from one builder are still told apart when a
    // click brings them back.
    notification->SetPayloadData(NotificationPayload(NewPayloadId(), _tags, _data));
    // The style goes before the picture: a picture set next replaces it, and a blank path leaves
    // big text standing. The body and large icon are already set by now, as the picture copies
    // both.
    notification->SetBigTextStyle(_bigTextStyle);
    notification->SetBigPicture(_bigPicture);
    notification->SetShowTimestamp(_showTimestamp);
    notification->SetUsesStopwatch(_stopwatch);
    if (_customTimestamp) notification->SetCustomTimestamp(*_customTimestamp);
    return notification;
}

// A null from Build passes straight through and is returned.
Ptr<IMobileNotification> NotificationBuilder::BuildAndSchedule() const {
    return orvane::Scheduler::ScheduleNotification(Build(), _reschedule);
}

std::string orvane::Scheduler::LogPrefix() {
    return Strings::WithColor("[OrvaneNotification]", "BF24FFFF");
}

// Returns the notification it was given, even when no manager was there to take it, so a non-null
// result does not prove that it was scheduled.
Ptr<IMobileNotification> orvane::Scheduler::ScheduleNotification(const Ptr<IMobileNotification>& notification,
                                                                 bool reschedule) {
    const auto& manager = MobileNotificationsManager::Instance();
    if (!manager || !notification) return notification;
    // The mark belongs to the list entry and not to the notification, so it can be set only once
    // the manager has returned an entry.
    if (const auto pending = manager->ScheduleNotification(notification)) pending->Reschedule = reschedule;
    return notification;
}

// Does nothing without a manager, but throws std::logic_error if there is one that has not been
// initialized.
void orvane::Scheduler::CancelNotification(int id) {
    if (const auto& manager = MobileNotificationsManager::Instance()) manager->CancelNotification(id);
}

}  // namespace paxhaven
