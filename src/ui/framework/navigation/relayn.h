#pragma once

#include <map>

#include "engine/core/enum.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "foundation/core/singleton.h"

namespace paxhaven {

ENUM(RelaynStatus, Ready, NotReady, Expired);

/// Several conditions as one: expired if any is, and ready when all are.
class RelaynState {
public:
    RelaynState& Add(Function<RelaynStatus()> getter);
    RelaynStatus GetState() const;

private:
    std::vector<Function<RelaynStatus()>> _getters;
};

/// Something to show the player on the home screen, when its turn comes.
struct RelaynEntry {
    /// Starts it. The stream is true for as long as it shows.
    Function<Observable<bool>()> IsRunningObservable;
    /// The highest runs first and, among equals, the latest.
    int Priority = 0;
    RelaynState State;
    /// For the log: "Class.Method".
    std::string Method;

    std::string ToString() const;
};

class RelaynQueue {
public:
    void Enqueue(RelaynEntry entry);
    void Clear() { _buckets.clear(); }
    /// The first ready entry. It drops the expired ones that it meets.
    std::optional<RelaynEntry> Pop();
    Observable<Unit> AddObservable() const { return _added; }

private:
    std::map<int, std::vector<RelaynEntry>, std::greater<>> _buckets;
    Subject<> _added;
};

/// Runs the queued entries one at a time.
class RelaynScheduler final : public Singleton<RelaynScheduler> {
public:
    static constexpr int FrameInterval = 5;

    void Register(RelaynEntry entry);
    void Register(Function<Observable<bool>()> isRunningObservable, int priority) {
        Register({.IsRunningObservable = std::move(isRunningObservable), .Priority = priority});
    }
    void Clear() { _queue.Clear(); }
    /// Entries start while `triggers` is true, after a few quiet frames.
    Subscription SubscribeToTriggers(const Observable<bool>& triggers);
    /// The end of a running entry lifts a freeze too.
    void Freeze() { _busy.SetValue(true); }
    void Unfreeze() { _busy.SetValue(false); }
    Observable<bool> IsBusy() const { return _busy; }
    /// False at first, then true after each search that found nothing ready.
    Observable<bool> EmptyListObservable() const { return _emptyList.StartWith(false); }
    /// The priority of each entry as it is taken up, before it starts.
    Observable<int> EntryTaken() const { return _taken; }

private:
    Observable<Unit> RunNextRelayn();

    RelaynQueue _queue;
    ReactiveProperty<bool> _busy;
    Subject<bool> _emptyList;
    Subject<int> _taken;
};

}  // namespace paxhaven
