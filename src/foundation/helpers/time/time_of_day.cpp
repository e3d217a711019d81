/*
 * Builds the wanted reading on the date of `gameTime` and moves it on a day unless it is still
 * ahead, so the present reading gives tomorrow.
 */
#include "foundation/helpers/time/time_of_day.h"

#include "engine/reflect/reflect.h"
#include "foundation/helpers/time/timestamps.h"

namespace paxhaven {

REFLECT(TimeOfDay, _hours, _minutes, _seconds);

DateTime TimeOfDayExtensions::NextEngineOccurence(TimeOfDay time, std::int64_t gameTime) {
    const DateTime now = Utils::ToDateTime(gameTime);
    const DateTime today = now.Date().AddHours(time.Hours()).AddMinutes(time.Minutes()).AddSeconds(time.Seconds());
    return now.TimeOfDay() >= today.TimeOfDay() ? today.AddDays(1) : today;
}

}  // namespace paxhaven
