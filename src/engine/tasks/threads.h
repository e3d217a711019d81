#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

#include "engine/reactive/observable.h"

namespace paxhaven {

/// The thread that runs the frames. Everything in the game belongs to it.
class MainThread {
public:
    static bool IsCurrent();
    /// From any thread. The action runs early in the next frame, or in the same pass when posted from one of them.
    static void Post(std::function<void()> action);

private:
    friend class Engine;

    static void RunPosted();
    static void DropPosted();
};

/// Workers for what would stall a frame: downloads, decoding, archives.
class ThreadPool {
public:
    /// At each subscription, runs `work` on a worker and delivers its result or failure on a later frame.
    /// `work` touches plain data only: no Ref, Function, stream or Static.
    template <class Work>
    static auto Run(Work work) {
        using Returned = decltype(work());
        using Result = std::conditional_t<std::is_void_v<Returned>, Unit, Returned>;
        return Observable<Result>(RunUntyped([work = std::move(work)]() mutable {
            if constexpr (std::is_void_v<Returned>) {
                work();
                return stream::Adopt(new Unit(), &stream::Delete<Unit>);
            } else {
                return stream::Adopt(new Result(work()), &stream::Delete<Result>);
            }
        }));
    }

    /// Runs `work` on a worker, for a result that the main thread will wait for at a moment of its own rather than
    /// compute then, such as a picture about to be drawn. `work` touches plain data only, as with Run.
    template <class Work>
    static std::future<std::invoke_result_t<Work&>> Start(Work work) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work&>()>>(std::move(work));
        std::future<std::invoke_result_t<Work&>> result = task->get_future();
        StartUntyped([task] { (*task)(); });
        return result;
    }

    /// Has each worker that has started run `action` once on its own thread: at once if it is idle, else when its job
    /// is done. For what a thread keeps of its own, such as the allocator's heap in some allocators.
    static void RunOnEachWorker(const std::function<void()>& action);

    /// Blocks until no work is left, the workers' own actions included. Called between frames, it makes a game
    /// repeatable.
    static void WaitUntilIdle();

private:
    static stream::Source RunUntyped(std::function<stream::Box()> work);
    static void StartUntyped(std::function<void()> work);
};

}  // namespace paxhaven
