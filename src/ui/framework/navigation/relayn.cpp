/*
 * Queues things to show and runs them one after another. Register adds an entry, and
 * SubscribeToTriggers looks for the next one when the trigger is on and nothing is busy.
 * RunNextRelayn pops a ready entry, holds the busy flag while it runs, and lowering the flag sets
 * off the next search.
 */
#include "ui/framework/navigation/relayn.h"

#include "engine/core/log.h"
#include "engine/reactive/combine.h"
#include "foundation/logging/log_builder.h"

namespace paxhaven {

namespace {

constexpr LogBuilder kLog{"Relayn"};

void SetBusy(bool busy) {
    // A stream may end when no scheduler exists, and then there is no flag to change.
    if (!RelaynScheduler::IsValueCreated()) return;
    kLog.Write("Set busy : {}", busy ? "True" : "False");
    busy ? RelaynScheduler::Instance().Freeze() : RelaynScheduler::Instance().Unfreeze();
}

}  // namespace

RelaynState& RelaynState::Add(Function<RelaynStatus()> getter) {
    _getters.push_back(std::move(getter));
    return *this;
}

RelaynStatus RelaynState::GetState() const {
    RelaynStatus result = RelaynStatus::Ready;
    for (const auto& getter : _getters) {
        const RelaynStatus status = getter();
        if (status == RelaynStatus::Expired) return status;
        // The loop goes on after NotReady because a later getter may still say Expired: NotReady
        // then Expired gives Expired. With no getters the result is Ready.
        if (status == RelaynStatus::NotReady) result = status;
    }
    return result;
}

std::string RelaynEntry::ToString() const {
    // An entry that names no method still shows where the owner and the method would stand.
    return fmt::format("EventNotification[Priority={}| Method={}]", Priority, Method.empty() ? "." : Method);
}

void RelaynQueue::Enqueue(RelaynEntry entry) {
    _buckets[entry.Priority].push_back(std::move(entry));
    // Triggered after the push, so a search it sets off can find the entry.
    _added.Trigger();
}

std::optional<RelaynEntry> RelaynQueue::Pop() {
    for (auto& [priority, bucket] : _buckets) {
        // Walks from the back to take the latest first, and erasing then shifts only entries
        // already visited. With A and B added at priority 5 and C at 1, the order is B, A, C.
        for (auto index = std::ssize(bucket) - 1; index >= 0; --index) {
            RelaynEntry entry = bucket[index];
            const RelaynStatus status = entry.State.GetState();
            if (status == RelaynStatus::NotReady) {
                kLog.Write("EventNotification NotReady, skipped : {}", entry.ToString());
                continue;
            }
            bucket.erase(bucket.begin() + index);
            if (status == RelaynStatus::Ready) return entry;
            kLog.Write("EventNotification Expired, removed : {}", entry.ToString());
        }
    }
    return {};
}

void RelaynScheduler::Register(RelaynEntry entry) {
    kLog.Write("Enqueue Notification : {}", entry.ToString());
    _queue.Enqueue(std::move(entry));
}

Subscription RelaynScheduler::SubscribeToTriggers(const Observable<bool>& triggers) {
    // StartWith lets the trigger work before anything is added. An entry skipped as NotReady is
    // tried again only when one of these three sources gives another value.
    return CombineLatest(IsBusy(), triggers, _queue.AddObservable().StartWith({}))
        .Select([](bool busy, bool triggered, Unit) { return triggered && !busy; })
        .ThrottleFrame(FrameInterval, FramePhase::EndOfFrame)
        .WhereTrue()
        .SelectMany([] { return Instance().RunNextRelayn(); })
        .Subscribe();
}

Observable<Unit> RelaynScheduler::RunNextRelayn() {
    const std::optional<RelaynEntry> entry = _queue.Pop();
    if (!entry) {
        kLog.Write("No Next Notification : empty list");
        // The busy flag stays untouched here, so an empty search does not set off another.
        _emptyList.OnNext(true);
        return Observable<Unit>::Empty();
    }
    kLog.Write("Get Next Notification : {}", entry->ToString());
    _taken.OnNext(entry->Priority);
    // Defer delays the start until subscription, after the busy flag is raised. The first false
    // ends the entry, even if it is the stream's first value. Finally lowers the flag on failure
    // too, and CatchIgnore keeps an error from ending the trigger subscription.
    return Observable<bool>::Defer(entry->IsRunningObservable)
        .WhereFalse()
        .Take(1)
        .DelayFrame(1)
        .AsUnit()
        .DoOnSubscribe([] { SetBusy(true); })
        .Finally([] { SetBusy(false); })
        .CatchIgnore([](const Error& error) { Log::Exception(error); });
}

}  // namespace paxhaven
