#include "foundation/diff/replace.h"

#include <unordered_map>

#include "engine/core/statics.h"

namespace paxhaven {
namespace {

/// For each collection, the wait of its last replacement in Override mode.
Static<std::unordered_map<const void*, Subscription>> overridable;

}  // namespace

Observable<Unit> detail::ScheduleReplacement(std::weak_ptr<const void> collection, ReplacingMode mode, Action apply) {
    // The comparison runs on the main thread too: view models hold references that no other thread may read.
    const Observable<Unit> replace = Observable<Unit>::Return().Do(std::move(apply));
    return Observable<Unit>([=](const stream::SinkPtr& out) {
        const void* key = collection.lock().get();
        const auto overridden = overridable->extract(key);
        std::erase_if(*overridable, [](const auto& entry) { return !entry.second.IsActive(); });

        // However the wait ends, the subscriber is let go with it.
        Subscription wait =
            Scheduler::AfterFrames(0, FramePhase::Update, [=, leave = std::make_shared<Subscription>(out)] {
                if (!collection.expired()) replace.Untyped()(out);
            });
        if (mode == ReplacingMode::Override) (*overridable)[key] = wait.Share();
        out->Add(std::move(wait));
    });
}

}  // namespace paxhaven
