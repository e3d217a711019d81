/*
 * Chooses a profiler on first use and turns named start and stop calls into rows on the on-screen
 * board. A start asks the board for a new sample and keeps it in a map by name, and the stop finds
 * it there and freezes its time. Both do nothing while there is no board.
 */
#include "devtools/profiler/embedded_profiler.h"

#include <unordered_map>

#include "devtools/profiler/embedded_profiler_board.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "foundation/core/developer_mode.h"

namespace paxhaven {
namespace {

Static<std::unique_ptr<IEmbeddedProfilerInstance>> instance;
/// The measures of this run, by name.
Static<std::unordered_map<std::string, Ptr<ProfilerSampleInfo>>> infoPerNames;

}  // namespace

IEmbeddedProfilerInstance& EmbeddedProfiler::Instance() {
    // The choice is made only while the slot is empty, so turning developer mode on later does not
    // replace an empty profiler already made.
    if (!*instance) *instance = CreateInstance();
    return **instance;
}

std::unique_ptr<IEmbeddedProfilerInstance> EmbeddedProfiler::CreateInstance() {
    if (DeveloperMode::IsOn()) return std::make_unique<EmbeddedProfilerInstance>();
    return std::make_unique<EmptyEmbeddedProfilerInstance>();
}

void EmbeddedProfilerInstance::StartMeasure(std::string_view name) {
    const Ref<EmbeddedProfilerBoard> board = EmbeddedProfilerBoard::Instance();
    // Leaving before the map is touched keeps the name free, so a later start can still record it.
    if (!board) return;
    // The name is claimed with a null sample first, which line by line becomes the board's own
    // sample below.
    const auto [place, added] = infoPerNames->try_emplace(std::string(name));
    if (!added) {
        Log::Warning(
            fmt::format("Trying to add a Key in the LoadingMeasureAdapter that already exists (key:{}).", name));
        return;
    }
    place->second = board->AddProfilerEntry(std::string(name), static_cast<float>(Time::RealtimeSinceStartup()));
}

void EmbeddedProfilerInstance::StopMeasure(std::string_view name, bool error) {
    if (!EmbeddedProfilerBoard::Instance()) return;
    // Stopped samples stay in the map, so a name cannot be started again.
    if (const auto found = infoPerNames->find(std::string(name)); found != infoPerNames->end()) {
        found->second->Stop(error);
    } else {
        Log::Warning(
            fmt::format("Trying to stop a Key in the LoadingMeasureAdapter that doesn't exist (key:{}).", name));
    }
}

}  // namespace paxhaven
