/*
 * Starts coroutine tasks, pool work and scheduled callbacks, then steps frames by hand to see what
 * runs at once, what waits for a frame and on which thread it lands. The small coroutines at the
 * top write through pointers into the test's locals, so those locals must outlive them. Pool tests
 * share their state with workers under a mutex and a condition variable. Waiting for the pool ends
 * the work itself, while a result for a subscriber arrives only when a frame runs.
 */
#include "engine/tasks/task.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/reactive/subject.h"
#include "engine/reactive/timers.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/threads.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using Tasks = EngineTest;

class Walker final : public Behaviour {
    REFLECTED(Walker, Behaviour);

public:
    Task<> Walk(int* steps, int destroyAt) {
        // The loop has no way out, so this runs only when the suspended coroutine is destroyed.
        // Steps 1, 2 and 3 and then 100 give 103; a bare 3 would mean the coroutine was never
        // unwound.
        const ScopeExit unwound([steps] { *steps += 100; });
        for (;;) {
            // The owner dies while its own coroutine is running. What follows may touch only the
            // coroutine's parameters and locals, no longer the walker.
            if (++*steps == destroyAt) DestroyImmediate(&GetSceneObject());
            co_await NextFrame();
        }
    }
};

REFLECT(Walker);

Task<int> Doubled(int value, double seconds) {
    co_await DelaySeconds(seconds);
    if (value < 0) throw std::invalid_argument("negative");
    co_return value * 2;
}

// Failure becomes -1 here, so a result still at 0 means that the task neither finished nor failed.
Task<> Store(int value, double seconds, int* result) {
    try {
        *result = co_await Doubled(value, seconds);
    } catch (const std::invalid_argument&) {
        *result = -1;
    }
}

Task<> Stages(int* stage, Observable<int> values) {
    co_await DelaySeconds(0);
    *stage = 1;
    *stage += co_await values.Take(2);
    // The one await here that needs a frame: everything before it happens inside the calls that
    // start the task and push the values.
    co_await NextFrame();
    *stage = 100;
}

TEST_F(Tasks, AZeroDelayGoesStraightOnAndAStreamGivesItsLastValue) {
    int stage = 0;
    bool done = false;
    const Subject<int> values;
    Stages(&stage, values).ToObservable().Subscribe([&] { done = true; }).Detach();
    EXPECT_EQ(stage, 1);
    values.OnNext(5);
    // Take(2) ends the stream here, and the await gives its last value, not the sum: 1 + 7 = 8.
    values.OnNext(7);
    EXPECT_EQ(stage, 8);
    RunFrames();
    EXPECT_EQ(std::tuple(stage, done), std::tuple(100, true));
}

TEST_F(Tasks, RunAtOnceAndPassOnResultsAndFailures) {
    int now = 0, later = 0, failed = 0, cancelled = 0;
    Store(1, 0, &now).Detach();
    Store(2, 1, &later).Detach();
    Store(-2, 1, &failed).Detach();
    // Dropped before its second is over: the result stays 0, neither 6 nor -1.
    Store(3, 1, &cancelled).Dispose();
    EXPECT_EQ(std::tuple(now, later), std::tuple(2, 0));
    // Sixty frames cover the delays of one second.
    RunFrames(60);
    EXPECT_EQ(std::tuple(later, failed, cancelled), std::tuple(4, -1, 0));
}

TEST_F(Tasks, AFailureThatNobodyAwaitsIsLogged) {
    // Fails within the call itself, the next one only after a delay, when its caller has long gone
    // on. Both must reach the log.
    Doubled(-1, 0).Detach();
    Doubled(-1, 0.01).Detach();
    RunFrames(2);
    EXPECT_EQ(TakeErrors().size(), 2U);
}

TEST_F(Tasks, ARoutineMayDestroyItsOwner) {
    for (const bool owned : {true, false}) {
        int steps = 0;
        const Ref<Walker> walker = SceneObject::Create("walker")->AddComponent<Walker>();
        owned ? walker->Walk(&steps, 3).AddTo(walker) : walker->Walk(&steps, 3).Detach();
        // More frames than the three steps need, so a walk that outlived its owner would be seen
        // to count on.
        RunFrames(6);
        EXPECT_EQ(steps, 103) << owned;
    }
}

TEST_F(Tasks, WorkRunsOnAWorkerAndLandsOnTheMainThread) {
    std::optional<std::pair<bool, bool>> onMain;
    ThreadPool::Run([] {
        return MainThread::IsCurrent();
    }).Subscribe([&](bool workOnMain) {
          onMain = {workOnMain, MainThread::IsCurrent()};
      }).Detach();
    ThreadPool::WaitUntilIdle();
    // The work is done, but its result still waits for a frame to bring it to the main thread.
    EXPECT_FALSE(onMain);
    RunFrames();
    EXPECT_EQ(onMain, std::pair(false, true));
}

TEST_F(Tasks, WorkStartedOnAWorkerIsWaitedForWithoutAFrame) {
    std::future<std::pair<bool, int>> result = ThreadPool::Start([] { return std::pair(MainThread::IsCurrent(), 42); });
    // Blocks the main thread without running a frame, so the future must be filled by the worker
    // itself. An exception comes out of get() in the same way.
    EXPECT_EQ(result.get(), std::pair(false, 42));
    std::future<void> failing = ThreadPool::Start([] { throw std::runtime_error("no picture"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    ThreadPool::WaitUntilIdle();
    RunFrames();
}

TEST_F(Tasks, AnActionForEachWorkerRunsOnceOnEachOnItsOwnThreadBusyOrIdle) {
    // Three jobs that hold their workers until released, so that the action reaches busy ones as well as the idle.
    std::mutex mutex;
    std::condition_variable changed;
    int holding = 0;
    bool released = false;
    std::set<std::thread::id> busy;
    std::vector<std::thread::id> ran;
    for (int job = 0; job < 3; ++job) {
        ThreadPool::Run([&] {
            std::unique_lock lock(mutex);
            busy.insert(std::this_thread::get_id());
            ++holding;
            changed.notify_all();
            // Waiting gives up the mutex, which lets the other jobs in to be counted.
            changed.wait(lock, [&] { return released; });
        }).Subscribe([](Unit) {
          }).Detach();
    }
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return holding == 3; });
    }
    // Must return before the busy workers have run the action, as they are released only further
    // down.
    ThreadPool::RunOnEachWorker([&] {
        const std::scoped_lock lock(mutex);
        ran.push_back(std::this_thread::get_id());
    });
    {
        const std::scoped_lock lock(mutex);
        // Set under the mutex, so that no worker can miss the change between testing the flag and
        // going to sleep.
        released = true;
    }
    changed.notify_all();
    ThreadPool::WaitUntilIdle();
    // A set drops duplicates, so a size smaller than that of the vector means that some thread ran
    // the action twice.
    const std::set<std::thread::id> each(ran.begin(), ran.end());
    EXPECT_EQ(each.size(), ran.size()) << "a worker ran it twice";
    EXPECT_FALSE(each.contains(std::this_thread::get_id()));
    for (const std::thread::id worker : busy) EXPECT_TRUE(each.contains(worker));
    RunFrames();
}

// A benchmark prepares a game in a child of its process, after other games have started workers there; the child has
// only the thread that forked, and its work went to workers that it does not have, so it waited for ever.
TEST_F(Tasks, AForkedChildRunsItsWorkOnWorkersOfItsOwn) {
    // One worker held busy over the fork, and others that stand idle, waiting for work.
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    bool released = false;
    ThreadPool::Run([&] {
        std::unique_lock lock(mutex);
        holding = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    }).Subscribe([](Unit) {
      }).Detach();
    // Waiting for the jobs one by one leaves their workers idle at the fork.
    for (int job = 0; job < 3; ++job) ThreadPool::Start([] {}).wait();
    {
        std::unique_lock lock(mutex);
        // The fork must not come before the job has really taken its worker.
        changed.wait(lock, [&] { return holding; });
    }
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);  // a child that waits for ever ends by the signal
        std::future<bool> onWorker = ThreadPool::Start([] { return !MainThread::IsCurrent(); });
        const bool ran = onWorker.get();
        // The parent's busy worker is not the child's to wait for.
        ThreadPool::WaitUntilIdle();
        // Leaves without exit handlers or static destructors and without returning to the test
        // runner, which belongs to the parent. The exit code carries the result.
        std::_Exit(ran ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by the alarm has not exited normally, so it fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    {
        const std::scoped_lock lock(mutex);
        released = true;
    }
    changed.notify_all();
    ThreadPool::WaitUntilIdle();
    // The parent's pool must still work after the fork.
    EXPECT_TRUE(ThreadPool::Start([] { return !MainThread::IsCurrent(); }).get());
    RunFrames();
}

TEST_F(Tasks, WorkPostedInAFrameWaitsForTheStartOfTheNext) {
    std::string order;
    Scheduler::EveryFrames(1, FramePhase::Input, [&] { order += "/"; }).Detach();
    Scheduler::AfterFrames(0, FramePhase::Update, [&] {
        MainThread::Post([&] {
            order += "posted ";
            MainThread::Post([&] { order += "in the same pass "; });
        });
        order += "update ";
    }).Detach();
    RunFrames(2);
    // The second slash stands before "posted", so the action ran in the second frame, after that
    // frame's Input callback. What it posted in turn ran without waiting for a third.
    EXPECT_EQ(order, "/update /posted in the same pass ");
}

}  // namespace
}  // namespace paxhaven
