#pragma once

#include "engine/reactive/subject.h"

namespace paxhaven {

/// Runs streams in the order they arrive, a bounded number at once, each from a later frame on. A stream holds its
/// place until it ends. Destroying the queue drops those that wait or run.
class ReactiveObservableQueue {
public:
    explicit ReactiveObservableQueue(int maxConcurrent);
    ReactiveObservableQueue(const ReactiveObservableQueue&) = delete;
    ReactiveObservableQueue& operator=(const ReactiveObservableQueue&) = delete;

    /// Each subscription queues the stream, which then runs even if the subscriber leaves, and gets its first value or
    /// its failure. Fails once the queue is disposed.
    template <class T>
    Observable<T> Enqueue(const Observable<T>& job) const {
        return Observable<T>(EnqueueUntyped(job.Untyped()));
    }

    void Dispose() { _runner.Dispose(); }

private:
    stream::Source EnqueueUntyped(stream::Source job) const;

    Subject<Observable<Unit>> _jobs;
    Subscription _runner;
};

template <class T>
Observable<T> WaitInQueue(const Observable<T>& job, const ReactiveObservableQueue& queue) {
    return queue.Enqueue(job);
}

}  // namespace paxhaven
