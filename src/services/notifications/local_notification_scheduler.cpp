/*
 * Keeps a cache of prepared notifications, grouped by kind, and makes the device's pending ones
 * follow it. The end of a catch-up and a repeating real-time tick refresh the cache, the former by
 * way of the choice between all airports and the loaded one; a construction change refreshes only
 * the construction kinds. Each refresh ends in the same rescheduling step, which cancels first and
 * then schedules one record per kind. The warning about a failed save upload and the test button
 * bypass the cache and schedule directly.
 */
#include "services/notifications/local_notification_scheduler.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "engine/core/log.h"
#include "engine/locale/format.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/airport_tables.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/backend_utils.h"
#include "services/notification_package/mobile_notifications_manager.h"
#include "simulation/core/light_simulation.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

REFLECT(LocalNotificationScheduler, _notificationsToSchedule, _failGameSaveDeliveryMinutes, _iconIdentifierSmall,
        _iconIdentifierLarge, _channelIdentifierWarning);
REFLECT(ScheduleTestLocalNotificationButton, _secondsBeforeNotification, _iconIdentifierSmall, _iconIdentifierLarge);

namespace {

/// The permission, each time it is granted; none without the notification manager.
Observable<NotificationsPermissionStatus> Granted() {
    const auto& manager = MobileNotificationsManager::Instance();
    if (!manager) return Observable<NotificationsPermissionStatus>::Never();
    return Observable<NotificationsPermissionStatus>(manager->PermissionStatus()).Where([](auto status) {
        return status == NotificationsPermissionStatus::Granted;
    });
}

/// Runs `action` at each value of `trigger` once the player may be notified, and at each grant after the first value.
template <class T>
Subscription OncePermitted(const Observable<T>& trigger, Action action) {
    // CombineLatest stays silent until both sides have a value, so a trigger that comes before the
    // grant is held back rather than lost. Three triggers before the grant lead to one run when it
    // arrives; after that, each further trigger runs the action again.
    return CombineLatest(trigger, Granted()).Subscribe([action](const auto&...) { action(); });
}

}  // namespace

// Scheduling and cancelling must cast the kind to the same number, since a pending notification is
// found again only by that number.
NotificationBuilder& NotificationBuilderExtensions::SetId(NotificationBuilder& builder, NotificationIds id) {
    return builder.SetId(static_cast<int>(id));
}

void NotificationBuilderExtensions::CancelNotification(MobileNotificationsManager& manager, NotificationIds id) {
    manager.CancelNotification(static_cast<int>(id));
}

void LocalNotificationScheduler::OnCreate() {
    BehaviourSingleton::OnCreate();
    // An instance that is not alive after the base class's step must subscribe to nothing, or its
    // callbacks would run beside those of the live one.
    if (!IsAlive()) return;

    // SkipFirst drops the opening value, so that a simulation that is not running yet does not
    // count as a finished catch-up. After it, each false marks an end.
    const Observable<bool> caughtUp = Observable<bool>(LightSimulation::SimulationIsRunning()).SkipFirst().WhereFalse();
    OncePermitted(caughtUp, [this] {
        Scheduler::AfterFrames(1, FramePhase::Update, [this] { PrepareNotifications(); }).AddTo(this);
    }).AddTo(this);

    // The order of the two filters matters: ticks before the game is ready are dropped without
    // using up the skip. With ticks at minutes 2, 4 and 6 and a game ready at minute 3, the one at
    // 2 is filtered out, the one at 4 is skipped and the one at 6 is the first to prepare
    // anything.
    const auto ticks = Interval(TimeSpan::FromMinutes(IntervalBetweenRecachingMinutes), TimeBase::Real)
                           .Where([](Unit) { return GameInitializationStatus::GameReady().Value(); })
                           .SkipFirst();
    OncePermitted(ticks, [this] { PrepareNotificationsForCurrentAirport(); }).AddTo(this);

    const Observable<bool> uploadFailed = Observable<bool>(BackendClientUtils::SaveSuccessfullyUploaded()).WhereFalse();
    OncePermitted(uploadFailed, [this] { ScheduleGameSaveFailedNotifications(); }).AddTo(this);
}

// The first call covers every airport; later ones refresh only the loaded airport and rely on the
// cache for the others.
void LocalNotificationScheduler::PrepareNotifications() {
    Log::Info("Local Notifications Prepare Notifications");
    if (_globalNotificationsCached) return PrepareNotificationsForCurrentAirport();
    PrepareNotificationsForAllAirports();
    _globalNotificationsCached = true;
}

void LocalNotificationScheduler::Append(LocalNotificationCachedSingle record) {
    // The id is read before push_back moves the record's contents away. The lookup also creates
    // the list for a kind that has none yet.
    _cache[record.NotificationId()].push_back(std::move(record));
}

void LocalNotificationScheduler::PrepareNotificationsForAllAirports() {
    // Preparers return full lists here, so old records must go first or each would appear twice.
    _cache.clear();
    {
        // The inner block ends the pass before the rescheduling below, which reads the save on its
        // own account.
        const LocalNotificationPass pass;
        for (const Ref<LocalNotificationBase>& preparer : _notificationsToSchedule) {
            for (LocalNotificationCachedSingle& record : preparer->PrepareForAllAirports()) Append(std::move(record));
        }
    }
    RescheduleAllNotificationsFromCache();
}

void LocalNotificationScheduler::PrepareNotificationsForCurrentAirport() {
    // Without a loaded airport both the cache and the pending notifications stay as they are.
    if (!Airport::Loaded()) return;
    {
        const LocalNotificationPass pass;
        for (const Ref<LocalNotificationBase>& preparer : _notificationsToSchedule)
            PrepareSpecificNotificationForCurrentAirport(*preparer);
    }
    RescheduleAllNotificationsFromCache();
}

void LocalNotificationScheduler::PrepareSpecificNotificationForCurrentAirport(const LocalNotificationBase& preparer) {
    const Ref<AirportData> airport = Airport::Loaded();
    if (!airport) return;
    // A fresh record of the loaded airport replaces the one before; so does one that speaks of no airport, so that
    // such kinds do not pile up between two passes over every airport.
    const auto dropStale = [&](NotificationIds id) {
        // With airport 3 loaded and records for airport 1, airport 3 and no airport, only the one
        // for airport 1 remains.
        const auto found = _cache.find(id);
        if (found == _cache.end()) return;
        std::erase_if(found->second, [&](const LocalNotificationCachedSingle& record) {
            return !record.AirportId() || *record.AirportId() == airport->DatabaseId();
        });
    };
    // Dropping comes before preparing, so that a kind that is no longer due loses its old record
    // even when nothing replaces it.
    dropStale(preparer.NotificationId());
    std::optional<LocalNotificationCachedSingle> record = preparer.PrepareForCurrentAirport();
    if (!record) return;
    // A preparer may answer under another id than its own, as an experiment's second group does.
    // That id's list needs the same clearing, or it would grow by one record at each pass.
    if (record->NotificationId() != preparer.NotificationId()) dropStale(record->NotificationId());
    Append(std::move(*record));
}

// Cancels what the preparers' kinds have pending, then schedules the earliest record of each kind.
// Calling it again with an unchanged cache selects the same records, so callers may use it after
// any change.
void LocalNotificationScheduler::RescheduleAllNotificationsFromCache() {
    const auto& manager = MobileNotificationsManager::Instance();
    if (!manager) return;
    const auto pending = manager->PendingNotifications();
    for (auto each = pending.rbegin(); each != pending.rend(); ++each) {
        const auto id = (*each)->Notification->Id();
        // A notification without an id cannot be matched to a preparer and is left alone.
        if (!id) continue;
        const auto preparer = std::ranges::find_if(_notificationsToSchedule, [&](const auto& preparer) {
            return static_cast<int>(preparer->NotificationId()) == *id;
        });
        // An id that belongs to no preparer stays pending, so notifications scheduled outside the
        // cache are not swept away here.
        if (preparer == _notificationsToSchedule.end()) continue;
        Log::Info("Local Notifications: cancel notification " + (*preparer)->Name());
        manager->CancelNotification(*id);
    }
    // A record of the other group of an experiment is cancelled too, since it is scheduled again below.
    for (const auto& [id, records] : _cache) {
        if (!records.empty()) NotificationBuilderExtensions::CancelNotification(*manager, id);
    }

    const bool severalAirports = Saved<AirportTables>().FetchUnlockedAirports().size() > 1;
    for (const auto& [id, records] : _cache) {
        // Dropping stale records can leave an empty list under an id, and front() needs at least
        // one element.
        if (records.empty()) continue;
        const LocalNotificationCachedSingle* earliest = &records.front();
        for (const LocalNotificationCachedSingle& record : records) {
            // With records at 14:00 for one airport and 12:30 for another, only the latter is
            // scheduled. The strict comparison keeps the first of two equal times.
            if (record.DeliveryTime() < earliest->DeliveryTime()) earliest = &record;
        }
        Log::Info(fmt::format("Local Notification: id {}, airport id {}, delivery time {}", ToString(id),
                              earliest->AirportId() ? std::to_string(*earliest->AirportId()) : "",
                              ToInvariantText(earliest->DeliveryTime())));
        earliest->Schedule(severalAirports);
    }
}

void LocalNotificationScheduler::ScheduleGameSaveFailedNotifications() {
    // Cancelling first lets a new failure postpone the warning: with a delay of one minute,
    // failures at 10:00:00 and 10:00:30 leave one warning, due at 10:01:30.
    if (const auto& manager = MobileNotificationsManager::Instance())
        NotificationBuilderExtensions::CancelNotification(*manager, NotificationIds::SaveUploadFailed);
    const DateTime delivery = WallClock::Now().AddMinutes(_failGameSaveDeliveryMinutes);
    BackendUtils::Log(FormatInvariant("Fail game save schedule for {0}", delivery));
    const std::string title = LocalizedString::FromKey("Save/Upload/Failed/Short").ToString();
    const std::string body = LocalizedString::FromKey("Save/Upload/Failed/Long").ToString();
    NotificationBuilder builder = MobileNotification::Builder(title, body, delivery);
    NotificationBuilderExtensions::SetId(builder, NotificationIds::SaveUploadFailed)
        .SetChannelId(_channelIdentifierWarning ? _channelIdentifierWarning->Value() : "")
        .SetSmallIcon(_iconIdentifierSmall ? _iconIdentifierSmall->Value() : "")
        .SetLargeIcon(_iconIdentifierLarge ? _iconIdentifierLarge->Value() : "")
        .AddTag(LocalNotificationTags::SaveSuccessfullyUploaded)
        .BigTextStyle()
        .EnsureDisplayWhileInBackground()
        .BuildAndSchedule();
}

// List order decides when several preparers share an id. The result is null when none has it, so
// callers must check.
const LocalNotificationBase* LocalNotificationScheduler::FirstPreparerOf(NotificationIds id) const {
    for (const Ref<LocalNotificationBase>& preparer : _notificationsToSchedule) {
        if (preparer->NotificationId() == id) return preparer.Get();
    }
    return nullptr;
}

void LocalNotificationScheduler::OnBuildableConstructionModified(DateTime constructionEnd) {
    // This kind is prepared before the early return below, because a changed construction can move
    // the last end even when it leaves the earliest one alone.
    if (const LocalNotificationBase* all = FirstPreparerOf(NotificationIds::AllConstructionsFinished))
        PrepareSpecificNotificationForCurrentAirport(*all);
    const auto found = _cache.find(NotificationIds::ConstructionFinished);
    // A cached end before the new one remains the earliest, so the single kind needs no fresh
    // record. With 10:30 cached, a new end at 10:45 only reschedules, while one at 10:20 prepares
    // the loaded airport again. Equal times also prepare again.
    if (found != _cache.end() && std::ranges::any_of(found->second, [&](const auto& record) {
            return record.DeliveryTime() < constructionEnd;
        })) {
        return RescheduleAllNotificationsFromCache();
    }
    if (const LocalNotificationBase* single = FirstPreparerOf(NotificationIds::ConstructionFinished))
        PrepareSpecificNotificationForCurrentAirport(*single);
    RescheduleAllNotificationsFromCache();
}

// Goes straight to the builder, without the cache or the permission gate that the scheduler's
// triggers pass through.
void ScheduleTestLocalNotificationButton::OnClick() {
    NotificationBuilder builder = MobileNotification::Builder(
        "Hello my friend", "This is a test notification. If you're seeing this, then it's working!",
        WallClock::Now().AddSeconds(static_cast<double>(_secondsBeforeNotification)));
    NotificationBuilderExtensions::SetId(builder, NotificationIds::Test)
        .SetSmallIcon(_iconIdentifierSmall ? _iconIdentifierSmall->Value() : "")
        .SetLargeIcon(_iconIdentifierLarge ? _iconIdentifierLarge->Value() : "")
        .BigTextStyle()
        .BuildAndSchedule();
    Logs::Notifications.Write("Scheduled test local notification");
}

}  // namespace paxhaven
