#include "services/ads/ad.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/io/preferences.h"
#include "engine/reflect/reflect.h"
#include "foundation/core/player_pref.h"
#include "foundation/core/velkor_player_prefs.h"
#include "foundation/reactive/stream_timers.h"

namespace paxhaven {

REFLECT(AdData, CountType, _maxCount, CooldownDuration);
REFLECT(AdDataTimeReduction, SecondsReducedPerAdWatched);
REFLECT(AdDataConstructionSpeedUp);

void AdDataTimeReduction::CheckContent(ContentCheck& check) const {
    check.Require(std::ssize(SecondsReducedPerAdWatched) >= MaxCount(), "every ad up to the limit needs its reduction");
}

Ad::Ad(Ref<AdData> data, AdOrigin origin) : _data(std::move(data)) {
    std::optional<int> airportId;
    if (_data->CountType == AdDataCountType::CountLimitByAirport) airportId = Airport::Current()->DatabaseId();
    // Stored preferences have the two keys the wrong way round.
    _dateKey = VelkorPlayerPrefs::GetAdPlayedCountPrefKey(origin, airportId);
    _countKey = VelkorPlayerPrefs::GetAdRefreshTimePrefKey(origin, airportId);
    if (!LastRefreshTime()) PlayerPrefsUtils::SetDateTime(_dateKey, WallClock::UtcNow());
    _remainingCount = _data->MaxCount() - std::max(Preferences::GetInt(_countKey), 0);
    SetRemainingTime(_data->CooldownDuration);
}

std::optional<DateTime> Ad::LastRefreshTime() const {
    const auto date = PlayerPrefsUtils::GetDateTime(_dateKey);
    return date ? std::optional(date->WithKind(DateTimeKind::Utc)) : std::nullopt;
}

void Ad::OnPlay() {
    if (CanPlay()) Preferences::SetInt(_countKey, _data->MaxCount() - --_remainingCount);
}

void Ad::Refresh() {
    _remainingCount = _data->MaxCount();
    PlayerPrefsUtils::SetDateTime(_dateKey, WallClock::UtcNow());
    Preferences::SetInt(_countKey, 0);
    SetRemainingTime(_data->CooldownDuration);
}

void Ad::SetRemainingTime(double cooldownSeconds) {
    const auto last = LastRefreshTime();
    if (!last) return;
    _nextRefreshTime = last->AddSeconds(cooldownSeconds);
    const DateTime now = WallClock::UtcNow();
    if (_nextRefreshTime <= now && _data->CooldownDuration > 0) {
        // A refill that is overdue sets the next timer, which must not be overwritten by this one. At the end of the
        // calendar no cooldown ends after now: the slot is refilled and stays full, with no timer.
        if (now.AddSeconds(_data->CooldownDuration) > now) return Refresh();
        _refill.Dispose();
        _remainingCount = _data->MaxCount();
        Preferences::SetInt(_countKey, 0);
        return;
    }
    _refill = DueTimeObservable(_nextRefreshTime, WallClock::UtcNow()).DelayFrame(1).Subscribe([this] { Refresh(); });
}

}  // namespace paxhaven
