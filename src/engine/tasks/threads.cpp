#include "engine/tasks/threads.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

#include <pthread.h>

#include "engine/core/log.h"

namespace paxhaven {
namespace {

constexpr std::size_t kMostWorkers = 6;

const std::thread::id mainThreadId = std::this_thread::get_id();

struct Mailbox {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;

    std::function<void()> Take() {
        const std::scoped_lock lock(mutex);
        if (actions.empty()) return {};
        const ScopeExit pop([this] { actions.pop_front(); });
        return std::move(actions.front());
    }
};

Mailbox& TheMailbox() {
    static auto* mailbox = new Mailbox;
    return *mailbox;
}

/// Each job returns the action that finishes it on the main thread.
class Workers {
public:
    using Job = std::function<std::function<void()>()>;

    void Add(Job job) {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
        if (++_unfinished > _workers.size() && _workers.size() < kMostWorkers) {
            Worker& worker = *_workers.emplace_back(std::make_unique<Worker>());
            worker.thread = std::jthread([this, &worker](const std::stop_token& stop) { Work(worker, stop); });
        }
        _changed.notify_all();
    }

    void AddToEach(const std::function<void()>& action) {
        const std::scoped_lock lock(_mutex);
        for (const auto& worker : _workers) {
            worker->own.push_back(action);
            ++_unfinishedOwn;
        }
        _changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _unfinished == 0 && _unfinishedOwn == 0; });
    }

private:
    struct Worker {
        /// What this worker runs on its own thread before it takes another job.
        std::deque<std::function<void()>> own;
        std::jthread thread;
    };

    void Work(Worker& worker, const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_changed.wait(lock, stop, [&] { return !worker.own.empty() || !_jobs.empty(); }) &&
               !stop.stop_requested()) {
            if (!worker.own.empty()) {
                std::function<void()> action = std::move(worker.own.front());
                worker.own.pop_front();
                lock.unlock();
                RunGuarded(action);
                action = nullptr;
                lock.lock();
                --_unfinishedOwn;
            } else {
                Job job = std::move(_jobs.front());
                _jobs.pop_front();
                lock.unlock();
                MainThread::Post(job());
                job = nullptr;
                lock.lock();
                --_unfinished;
            }
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _jobs;
    /// Queued or running: a worker is started for each job that would wait.
    std::size_t _unfinished = 0;
    std::size_t _unfinishedOwn = 0;
    std::vector<std::unique_ptr<Worker>> _workers;
};

/// The pool of this process. A child of a fork has only the thread that forked: the parent's workers, their jobs
/// and the state of their locks and condition are not its own, and a job left for them would wait for ever. The child
/// so starts with an empty pool, which starts workers of its own as jobs come; the parent's is left as it was copied,
/// never touched again, as its threads cannot be joined from there.
class Pool {
public:
    Pool() {
        pthread_atfork([] { TheMailbox().mutex.lock(); },  //
                       [] { TheMailbox().mutex.unlock(); },
                       [] {
                           TheMailbox().mutex.unlock();
                           std::ignore = Current().release();
                           Current() = std::make_unique<Workers>();
                       });
    }

    static std::unique_ptr<Workers>& Current() {
        static auto workers = std::make_unique<Workers>();
        return workers;
    }
};

Workers& TheWorkers() {
    static const Pool pool;
    return *Pool::Current();
}

}  // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == mainThreadId;
}

void MainThread::Post(std::function<void()> action) {
    if (!action) return;
    const std::scoped_lock lock(TheMailbox().mutex);
    TheMailbox().actions.push_back(std::move(action));
}

void MainThread::RunPosted() {
    while (const auto action = TheMailbox().Take()) RunGuarded(action);
}

void MainThread::DropPosted() {
    while (TheMailbox().Take()) {
    }
}

void ThreadPool::RunOnEachWorker(const std::function<void()>& action) {
    TheWorkers().AddToEach(action);
}

void ThreadPool::WaitUntilIdle() {
    TheWorkers().WaitUntilIdle();
}

void ThreadPool::StartUntyped(std::function<void()> work) {
    // Its result goes to its future, so nothing is left for the main thread.
    TheWorkers().Add([work = std::move(work)]() -> std::function<void()> {
        work();
        return {};
    });
}

stream::Source ThreadPool::RunUntyped(std::function<stream::Box()> work) {
    return [work = std::move(work)](const stream::SinkPtr& out) {
        // The worker holds the sink weakly, so that it is never the one to destroy it.
        out->Add(Subscription(Action([out] {})));
        TheWorkers().Add([work, weak = std::weak_ptr(out)]() -> std::function<void()> {
            stream::Box result;
            Error error;
            try {
                result = work();
            } catch (...) {
                error = std::current_exception();
            }
            return [weak, result = std::move(result), error = std::move(error)] {
                if (const stream::SinkPtr sink = weak.lock())
                    (error ? stream::Throw(error) : stream::Return(result))(sink);
            };
        });
    };
}

}  // namespace paxhaven
