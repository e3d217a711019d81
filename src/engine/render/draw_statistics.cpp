/*
 * Holds the one set of drawing counts and, on request, times the stages of a frame. StartStages
 * notes the processor time, and each EndStage books what has passed since then to its name and
 * starts the next stage from there.
 */
#include "engine/render/draw_statistics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <ctime>

#include "engine/core/statics.h"

namespace paxhaven {
namespace {

Static<DrawStatistics> current;
bool timesStages = false;
double stageStart = 0;

double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

DrawStatistics& DrawStatistics::Current() {
    return *current;
}

void DrawStatistics::SetTimesStages(bool times) {
    timesStages = times;
}

void DrawStatistics::StartStages() {
    if (!timesStages) return;
    glFinish();
    stageStart = ProcessMilliseconds();
}

void DrawStatistics::EndStage(std::string_view name) {
    if (!timesStages) return;
    // GL may put work off, so without this wait its cost could fall into a later stage.
    glFinish();
    const double now = ProcessMilliseconds();
    auto& stages = current->stages;
    const auto known = std::ranges::find(stages, name, &std::pair<std::string_view, double>::first);
    // The view is stored, not its characters, so a name must outlive the list, as a literal does.
    // A name met again adds up: 2 ms and then 3 make 5.
    if (known == stages.end())
        stages.emplace_back(name, now - stageStart);
    else
        known->second += now - stageStart;
    stageStart = now;
}

}  // namespace paxhaven
