/*
 * Each subscription pushes a job onto a subject, whose one subscriber merges the jobs with a bound
 * on how many run. A job's outcome goes to its waiter, and its end frees its place in the merge.
 */
#include "foundation/reactive/reactive_observable_queue.h"

#include "engine/core/log.h"

namespace paxhaven {
namespace {

/// Runs the job for its waiter and completes when it ends. Nothing that either throws may stop the queue.
Observable<Unit> RunFor(const stream::Source& job, const stream::SinkPtr& waiter) {
    return Observable<Unit>::Create([job, waiter](const Observer<Unit>& place) {
        return stream::Subscribe(
            job,
            [waiter](stream::Value value) {
                // The waiter is done after the first value, but the job keeps its place until it
                // ends itself.
                RunGuarded([&] { waiter->OnNext(value); });
                RunGuarded([&] { waiter->OnCompleted(); });
            },
            [waiter, place](const Error& error) {
                RunGuarded([&] { waiter->OnError(error); });
                // An error here would end the merge, and with it all later jobs.
                place.OnCompleted();
            },
            [waiter, place] {
                RunGuarded([&] { waiter->OnCompleted(); });
                place.OnCompleted();
            });
    });
}

}  // namespace

ReactiveObservableQueue::ReactiveObservableQueue(int maxConcurrent)
    : _runner(
          _jobs.DelayFrame(0).SelectMany([](const Observable<Unit>& job) { return job; }, maxConcurrent).Subscribe()) {}

stream::Source ReactiveObservableQueue::EnqueueUntyped(stream::Source job) const {
    return [jobs = _jobs, job = std::move(job)](const stream::SinkPtr& waiter) {
        // The runner is the only observer, so having none means that it has been disposed.
        if (jobs.HasObservers()) return jobs.OnNext(RunFor(job, waiter));
        waiter->OnError(std::make_exception_ptr(InvalidOperationError("The queue is disposed.")));
    };
}

}  // namespace paxhaven
