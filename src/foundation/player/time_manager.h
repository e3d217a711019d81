#pragma once

#include "engine/core/date_time.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

/// Estimates the server's clock, so that daily and weekly rewards do not depend on the device's.
class TimeManager final : public BehaviourSingleton<TimeManager> {
    REFLECTED(TimeManager, BehaviourSingleton);

public:
    static constexpr int MaxRetryAttempts = 3;

    ReadOnlyReactiveProperty<bool> TimeSynced() const { return _timeSynced; }
    /// The device's own time until the server has answered.
    DateTime EstimatedServerTimeUtc() const;
    DateTime EstimatedServerTimeLocal() const { return EstimatedServerTimeUtc() + _utcOffset; }

    /// Subscribes to `getTime`, the backend's request, and again after each failure until the attempts are used up.
    void RequestServerTime(const Observable<DateTime>& getTime);

private:
    void OnStart() override;
    void OnGetTimeSuccess(DateTime serverTime);
    void OnError(const Error& error, const Observable<DateTime>& getTime);

    ReactiveProperty<bool> _timeSynced;
    DateTime _serverTimeAtSync;
    double _realtimeAtSync = 0;
    TimeSpan _utcOffset;
    int _failedRequests = 0;
};

}  // namespace paxhaven
