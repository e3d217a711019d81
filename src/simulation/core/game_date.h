#pragma once

#include "engine/core/date_time.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

/// The date in the airport, which runs faster than the real one. It is always UTC.
class GameDate {
public:
    explicit GameDate(DateTime start) : _start(start), _date(start) {}

    /// The game's own. It stands at the content's DateInfo until a save or the clock moves it.
    static GameDate& Current();
    /// The game time, in whole Unix seconds.
    static std::int64_t Now() { return Current().TotalSeconds(); }

    const ReadOnlyReactiveProperty<DateTime>& Date() const { return _date; }
    DateTime GameStartOriginalDate() const { return _start; }
    std::int64_t TotalSeconds() const;
    std::int64_t MinutesOfDay() const { return _date.Value().Hour() * 60 + _date.Value().Minute(); }
    std::int64_t SecondsOfDay() const { return MinutesOfDay() * 60 + _date.Value().Second(); }
    DayOfWeek GetDayOfWeek() const { return _date.Value().GetDayOfWeek(); }
    int Year() const { return _date.Value().Year(); }

    void Set(std::int64_t timestamp);
    /// Rounds to a millisecond, so the fraction that a frame adds is carried.
    void AddSeconds(float seconds) { _date.SetValue(_date.Value().AddSeconds(seconds)); }

    /// Fires once, when that much game time has passed since this call.
    Observable<Unit> ObserveGameDateIn(TimeSpan span) const;

private:
    DateTime _start;
    ReactiveProperty<DateTime> _date;
};

}  // namespace paxhaven
