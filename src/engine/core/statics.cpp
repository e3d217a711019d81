/*
 * Keeps the list of reset callbacks and of live statics, and on a reset runs the callbacks first,
 * then drops the statics until none is left.
 */
#include "engine/core/statics.h"

#include <vector>

namespace paxhaven {
namespace {

struct Registry {
    std::vector<std::function<void()>> callbacks;
    std::vector<std::pair<void*, void (*)(void*)>> live;
};

Registry& TheRegistry() {
    // Never deleted, so it outlives whatever registers with it.
    static auto* registry = new Registry;
    return *registry;
}

}  // namespace

void ResetStatics() {
    Registry& registry = TheRegistry();
    for (const auto& reset : registry.callbacks) reset();
    // Newest first. A destructor may bring another static to life, which is then dropped too.
    while (!registry.live.empty()) {
        const auto [owner, drop] = registry.live.back();
        registry.live.pop_back();
        drop(owner);
    }
}

OnStaticsReset::OnStaticsReset(std::function<void()> reset) {
    TheRegistry().callbacks.push_back(std::move(reset));
}

void detail::DropAtNextReset(void* owner, void (*drop)(void*)) {
    auto& live = TheRegistry().live;
    // A Static dropped by hand leaves its entry behind; erasing that keeps one entry for each and
    // moves it to the newest place.
    std::erase(live, std::pair(owner, drop));
    live.emplace_back(owner, drop);
}

}  // namespace paxhaven
