/*
 * Derives server time from one answered request plus the time elapsed since. OnStart waits for the
 * backend's first connection, then requests the time; success stores a reference point, and
 * failure schedules another request.
 */
#include "foundation/player/time_manager.h"

#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "foundation/logging/logs.h"
#include "services/backend/backend_manager.h"

namespace paxhaven {

REFLECT(TimeManager);

void TimeManager::OnStart() {
    _utcOffset = WallClock::UtcOffsetAt(WallClock::UtcNow());
    BackendManager::Connected()
        .WhereTrueOnce()
        .Subscribe([this] { RequestServerTime(IBackendClient::Instance().GetTime()); })
        .AddTo(this);
}

DateTime TimeManager::EstimatedServerTimeUtc() const {
    if (!_timeSynced.Value()) return WallClock::UtcNow();
    // If the server said 12:00:00 at realtime 40, then at realtime 100 this gives 12:01:00.
    return _serverTimeAtSync.AddSeconds(Time::RealtimeSinceStartup() - _realtimeAtSync);
}

void TimeManager::RequestServerTime(const Observable<DateTime>& getTime) {
    getTime
        .Subscribe([this](DateTime serverTime) { OnGetTimeSuccess(serverTime); },
                   [this, getTime](const Error& error) { OnError(error, getTime); })
        .AddTo(this);
}

void TimeManager::OnGetTimeSuccess(DateTime serverTime) {
    _serverTimeAtSync = serverTime.ToUniversalTime();
    _utcOffset = WallClock::UtcOffsetAt(_serverTimeAtSync);
    _realtimeAtSync = Time::RealtimeSinceStartup();
    // Set last, so that subscribers to the flag already see the new time and offset.
    _timeSynced.SetValue(true);
}

void TimeManager::OnError(const Error& error, const Observable<DateTime>& getTime) {
    _timeSynced.SetValue(false);
    // Counts before comparing: with a limit of 3, the first two failures each retry after ten
    // seconds and the third gives up.
    if (++_failedRequests < MaxRetryAttempts) {
        Timer(TimeSpan::FromSeconds(10)).Subscribe([this, getTime] { RequestServerTime(getTime); }).AddTo(this);
    } else {
        Logs::Backend.Error().Write("Max retry attempts reached. Time sync failed.");
    }
    Logs::Backend.Error().Write("Error getting time: {}", MessageOf(error));
}

}  // namespace paxhaven
