#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

/// How much a channel's notifications may interrupt: none, low (silent), default (a sound) and high (a sound and a
/// banner), as the numbers of the device's own service.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannelGroupInfo {
    std::string Id, Name;
};

struct NotificationChannelInfo {
    std::string Id, Name, Description;
    NotificationImportance Importance = NotificationImportance::High;
    bool CanBypassDoNotDisturb = false, CanShowBadge = true, EnableLights = false, EnableVibration = true;
    std::optional<std::vector<std::int64_t>> VibrationPattern;
    /// Secret -1, private 0, public 1: what shows while the screen is locked.
    int LockScreenVisibility = 1;
    std::optional<std::string> Group;
};

/// One notification as the desktop's service holds it.
struct CenterNotification {
    int Id = 0;
    std::string Channel;
    std::string Title, Text, SmallIcon, LargeIcon, Group;
    /// Local time.
    DateTime FireTime;
    int Number = 0;
    bool BigText = false, AutoCancel = false, ShowTimestamp = false, UsesStopwatch = false;
    std::optional<DateTime> CustomTimestamp;
    /// Comes back with the notification when a click on it brings the game forward.
    std::string IntentData;
};

/// The desktop's notification service, over the freedesktop notification interface of the session bus. The desktop
/// has no scheduler of its own, so this one keeps what is scheduled and shows each notification when it falls due
/// while the game runs, also while its window is minimised. Without a notification service (no session, as in CI)
/// each notification is written to the log instead when it falls due. It belongs to the main thread, except for the
/// watch that it keeps while the clock is the real one, which shows what falls due while no frame runs.
class INotificationCenter {
public:
    static INotificationCenter& Instance();
    virtual ~INotificationCenter() = default;

    virtual void RegisterChannelGroup(const NotificationChannelGroupInfo& group) = 0;
    virtual void RegisterChannel(const NotificationChannelInfo& channel) = 0;
    virtual std::vector<NotificationChannelInfo> Channels() const = 0;

    /// Under that id, replacing one that has it; without, under a new one, which it returns.
    virtual int Send(const CenterNotification& notification, std::optional<int> id = std::nullopt) = 0;
    /// No longer to be shown.
    virtual void CancelScheduled(int id) = 0;
    /// Taken off the screen.
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    /// Those waiting for their time, earliest first.
    virtual std::vector<CenterNotification> Scheduled() const = 0;
    /// Those shown since the start, in order.
    virtual std::vector<CenterNotification> Shown() const = 0;

    /// The last notification whose click brought the game forward, or none.
    virtual std::optional<CenterNotification> LastIntent() const = 0;
    /// What a click on a shown notification does; the desktop's service calls it.
    virtual void Click(int id) = 0;
    /// Each notification shown while the game runs, on the main thread.
    virtual Observable<CenterNotification> Received() = 0;

    /// The desktop may always be notified; there is no request to make.
    virtual bool IsPermitted() const = 0;
};

}  // namespace paxhaven
