#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

/// An authored reading of the game clock.
class TimeOfDay {
    REFLECTED(TimeOfDay);

public:
    TimeOfDay() = default;
    TimeOfDay(int hours, int minutes, int seconds) : _hours(hours), _minutes(minutes), _seconds(seconds) {}

    int Hours() const { return _hours; }
    int Minutes() const { return _minutes; }
    int Seconds() const { return _seconds; }

private:
    int _hours = 0, _minutes = 0, _seconds = 0;
};

namespace TimeOfDayExtensions {

/// The first moment after `gameTime`, which is in Unix seconds, at which the game clock shows `time`.
DateTime NextEngineOccurence(TimeOfDay time, std::int64_t gameTime);

}  // namespace TimeOfDayExtensions

}  // namespace paxhaven
