/*
 * Holds actions until a later frame or clock time and runs them when their phase comes. A job
 * waits in one queue, a list for its phase or a map sorted by due time for its clock, and the
 * Subscription handed back shares it. Cancelling only marks the job and drops its action; the
 * queue forgets it later. A run goes through the phase's frame jobs, then in Update the timers of
 * the three clocks, then the hooks.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace paxhaven {
namespace {

// Holds only while EndOfFrame is the last enumerator.
constexpr auto kPhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;
/// Sixty frames of a sixtieth of a second must make a second.
constexpr double kTolerance = 1e-6;

class Job final : public Disposable {
public:
    Job(Action action, double due, std::optional<double> period)
        : due(due), period(period), _action(std::move(action)) {}

    void Run() {
        if (IsDisposed()) return;
        // The action may cancel its own job, which clears _action, so a copy is what runs. A
        // one-shot is disposed first and already counts as ended inside its action.
        const Action action = _action;
        if (!period) Dispose();
        RunGuarded(action);
    }

    /// A frame number or a time, as is the period.
    double due;
    const std::optional<double> period;

private:
    void OnDispose() noexcept override { _action = nullptr; }

    Action _action;
};

using JobPtr = std::shared_ptr<Job>;

struct TimerQueue {
    std::multimap<double, JobPtr> byDueTime;
    std::size_t sweepAt = 64;

    void Add(JobPtr job) {
        // A cancelled timer may not be due for days.
        if (byDueTime.size() >= sweepAt) {
            std::erase_if(byDueTime, [](const auto& entry) { return entry.second->IsDisposed(); });
            // Sweeping again only after the queue has grown well past its survivors keeps Add
            // cheap: with 24 left, the next sweep comes at 112 entries.
            sweepAt = byDueTime.size() * 2 + 64;
        }
        const double due = job->due;
        byDueTime.emplace(due, std::move(job));
    }
};

struct Queues {
    std::array<std::vector<JobPtr>, kPhaseCount> byPhase;
    std::array<TimerQueue, 3> byTimeBase;

    std::vector<JobPtr>& Of(FramePhase phase) { return byPhase[static_cast<std::size_t>(phase)]; }
    TimerQueue& Of(TimeBase base) { return byTimeBase[static_cast<std::size_t>(base)]; }
};

Static<Queues> queues;

std::multimap<int, void (*)()>& HooksOf(FramePhase phase) {
    // Made on the first call, since FrameHook constructors in other files may run before this
    // file's own objects exist. Not a Static, so a reset keeps the hooks.
    static std::array<std::multimap<int, void (*)()>, kPhaseCount> hooks;
    return hooks[static_cast<std::size_t>(phase)];
}

double NowIn(TimeBase base) {
    switch (base) {
        case TimeBase::Scaled: return Time::Now();
        case TimeBase::Unscaled: return Time::UnscaledNow();
        case TimeBase::Real: break;
    }
    return Time::RealtimeSinceStartup();
}

Subscription AddFrameJob(int frames, std::optional<double> period, FramePhase phase, Action action) {
    // At frame 10, zero frames gives 10 for LateUpdate but 11 for Update.
    const std::int64_t due = Time::FrameCount() + std::max(frames, phase == FramePhase::Update ? 1 : 0);
    return Subscription(queues->Of(phase).emplace_back(std::make_shared<Job>(std::move(action), due, period)));
}

Subscription AddTimer(TimeSpan delay, std::optional<double> period, TimeBase base, Action action) {
    auto job = std::make_shared<Job>(std::move(action), NowIn(base) + delay.TotalSeconds(), period);
    queues->Of(base).Add(job);
    return Subscription(std::move(job));
}

void RunFrameJobs(FramePhase phase) {
    std::vector<JobPtr>& jobs = queues->Of(phase);
    const auto frame = static_cast<double>(Time::FrameCount());
    // Jobs that are added meanwhile wait for the next run.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        // Found by index and held by reference to the job itself, because an action may add jobs
        // and so move the list's storage.
        Job& job = *jobs[i];
        if (job.due > frame) continue;
        // Every fixed step of a frame is a turn, so a period of one stays due.
        if (job.period > 1) job.due = frame + *job.period;
        job.Run();
    }
    std::erase_if(jobs, [](const JobPtr& job) { return job->IsDisposed(); });
}

void RunTimers(TimeBase base) {
    TimerQueue& timers = queues->Of(base);
    const double now = NowIn(base);
    // Everything due is taken out before the first action runs, so a timer added by an action,
    // even with no delay, waits for a later run.
    std::vector<JobPtr> due;
    while (!timers.byDueTime.empty() && timers.byDueTime.begin()->first <= now + kTolerance) {
        due.push_back(std::move(timers.byDueTime.extract(timers.byDueTime.begin()).mapped()));
    }
    for (const JobPtr& job : due) {
        job->Run();
        if (job->IsDisposed()) continue;
        job->due += *job->period;
        // With a period of 0.5 and due at 2.0, a run at 2.1 sets 2.5, but one at 3.2 sets 3.7:
        // missed turns are dropped, not made up.
        if (job->due <= now) job->due = now + *job->period;
        timers.Add(job);
    }
}

}  // namespace

Subscription Scheduler::AfterFrames(int frames, FramePhase phase, Action action) {
    return AddFrameJob(frames, std::nullopt, phase, std::move(action));
}

Subscription Scheduler::EveryFrames(int period, FramePhase phase, Action action) {
    // With period 3 at frame 10, LateUpdate is due at 12, 15 and 18, Update at 13, 16 and 19.
    return AddFrameJob(phase == FramePhase::Update ? period : period - 1, period, phase, std::move(action));
}

Subscription Scheduler::After(TimeSpan delay, Action action, TimeBase base) {
    return AddTimer(delay, std::nullopt, base, std::move(action));
}

Subscription Scheduler::Every(TimeSpan first, TimeSpan period, Action action, TimeBase base) {
    return AddTimer(first, period.TotalSeconds(), base, std::move(action));
}

void Scheduler::Run(FramePhase phase) {
    RunFrameJobs(phase);
    if (phase == FramePhase::Update) {
        for (const TimeBase base : {TimeBase::Scaled, TimeBase::Unscaled, TimeBase::Real}) RunTimers(base);
    }
    for (const auto& [order, hook] : HooksOf(phase)) RunGuarded(hook);
}

void Scheduler::CancelAll() {
    // The queues are emptied first: disposing destroys what the actions captured, and a destructor
    // that schedules something must not change the queues being walked.
    const Queues cancelled = std::exchange(*queues, {});
    for (const auto& jobs : cancelled.byPhase) {
        for (const JobPtr& job : jobs) job->Dispose();
    }
    for (const TimerQueue& timers : cancelled.byTimeBase) {
        for (const auto& [due, job] : timers.byDueTime) job->Dispose();
    }
}

FrameHook::FrameHook(FramePhase phase, void (*callback)(), int order) {
    HooksOf(phase).emplace(order, callback);
}

}  // namespace paxhaven
