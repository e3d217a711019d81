#include "planning/autoplanning/auto_planning_utils.h"

#include "engine/core/date_time.h"
#include "foundation/logging/logs.h"

namespace paxhaven {

DateTime AutoPlanningUtils::RoundUpToStep(DateTime time, int stepInMinutes) {
    if (stepInMinutes < 1) {
        Logs::AutoPlanning.Warning().Write("Step size should be > 0. Returning the entry date.");
        return time;
    }
    const int minutes = time.Hour() * 60 + time.Minute();
    const int past = minutes % stepInMinutes;
    return past == 0 ? time : time.Date().AddMinutes(minutes - past + stepInMinutes);
}

}  // namespace paxhaven
