#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/ptr.h"

namespace paxhaven {

FLAGS_ENUM(NotificationActionOption, None = 0, Required = 1, Destructive = 2, Foreground = 4);
/// None keeps the notification out of the status bar; low has no sound; default has one; high adds a banner.
ENUM(NotificationStyle, None = 0, LowPriority = 2, DefaultPriority = 3, HighPriority = 4);
/// What the locked screen shows.
ENUM(PrivacyMode, Secret = -1, Private = 0, Public = 1);

/// What travels with a notification and comes back when a click on it brings the game forward.
class NotificationPayload {
public:
    /// A missing tag list is an empty one.
    NotificationPayload(std::string uniqueNotificationId, std::optional<std::vector<std::string>> tags,
                        std::optional<std::string> customData);

    const std::string& UniqueNotificationId() const { return _uniqueNotificationId; }
    const std::vector<std::string>& Tags() const { return _tags; }
    const std::optional<std::string>& CustomData() const { return _customData; }
    /// For the log.
    std::string ToString() const;

    bool operator==(const NotificationPayload&) const = default;

private:
    std::string _uniqueNotificationId;
    std::vector<std::string> _tags;
    std::optional<std::string> _customData;
};

namespace PayloadUtils {

/// A compact JSON object: UniqueNotificationId, Tags, CustomData.
std::string Serialize(const NotificationPayload& payload);
/// None for a blank text, and for one that does not parse, which is logged.
std::optional<NotificationPayload> TryParse(const std::string& json);

}  // namespace PayloadUtils

/// A button of a notification. The desktop shows none: a click on the notification itself is what counts.
class IMobileNotificationAction {
public:
    virtual ~IMobileNotificationAction() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Label() const = 0;
    virtual NotificationActionOption Option() const = 0;
    virtual const std::string& SystemIcon() const = 0;
};

struct MobileNotificationChannelGroup {
    std::string Id, Name;
};

/// A channel that notifications are posted on, with how they show.
struct MobileNotificationChannel {
    /// With a badge, vibrating, without lights, at high priority and public.
    static MobileNotificationChannel Make(std::string id, std::string name, std::string description);

    std::string Id, Name, Description;
    NotificationStyle Style = NotificationStyle::HighPriority;
    bool ShowsBadge = true, ShowLights = false, Vibrates = true, HighPriority = false;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::optional<std::vector<int>> VibrationPattern;
    std::optional<MobileNotificationChannelGroup> Group;
    std::vector<Ptr<IMobileNotificationAction>> Actions;
};

/// One notification of the platform.
class IMobileNotification {
public:
    virtual ~IMobileNotification() = default;

    /// What it is cancelled or dismissed by.
    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> id) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(const std::string& body) = 0;
    virtual std::optional<std::string> Subtitle() const = 0;
    virtual void SetSubtitle(const std::optional<std::string>& subtitle) = 0;
    virtual const std::optional<NotificationPayload>& PayloadData() const = 0;
    virtual void SetPayloadData(const std::optional<NotificationPayload>& payload) = 0;
    virtual std::string Channel() const = 0;
    virtual void SetChannel(const std::string& channel) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(const std::string& group) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> number) = 0;
    virtual bool ShouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool autoCancel) = 0;
    /// Local time.
    virtual std::optional<DateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<DateTime> time) = 0;
    /// Handed to the device's service.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(const std::string& icon) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(const std::string& icon) = 0;
    virtual bool BigTextStyle() const = 0;
    virtual void SetBigTextStyle(bool bigText) = 0;
    /// The path of a picture shown expanded.
    virtual std::string BigPicture() const = 0;
    virtual void SetBigPicture(const std::string& path) = 0;
    virtual bool ShowTimestamp() const = 0;
    virtual void SetShowTimestamp(bool show) = 0;
    virtual bool UsesStopwatch() const = 0;
    virtual void SetUsesStopwatch(bool stopwatch) = 0;
    virtual std::optional<DateTime> CustomTimestamp() const = 0;
    virtual void SetCustomTimestamp(std::optional<DateTime> timestamp) = 0;
};

}  // namespace paxhaven
