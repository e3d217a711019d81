#pragma once

#include <coroutine>

#include "engine/core/object.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

template <class T = Unit>
class Task;

namespace detail {

/// A coroutine's life, apart from its frame and the type of its result.
class TaskState final : public Disposable, public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState() override;

    /// Subscribes on the coroutine's behalf. False when the stream has already ended and the coroutine goes on.
    bool Await(const stream::Source& source, stream::Boxer box);
    /// The last value of the stream just awaited, if it had one. Throws its failure.
    stream::Box TakeAwaited();
    /// The coroutine's frame is going away, however it ended.
    void Finish() noexcept;

    /// Gives the result or the failure. Whoever asks for this takes care of a failure; otherwise it is logged.
    stream::Source Outcome();
    bool IsFinished() const { return !frame; }

    std::coroutine_handle<> frame;
    AnyRef owner;
    stream::Box result;
    Error error;

private:
    void OnDispose() noexcept override;
    void Resume();

    stream::Broadcaster _finished;
    Subscription _wait;
    stream::Box _awaitedValue;
    Error _awaitedError;
    bool _running = true, _waitEnded = false, _hasSuspended = false, _observed = false;
};

template <class T>
struct StreamAwaiter {
    TaskState& state;
    stream::Source source;

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<>) { return state.Await(source, &stream::BoxOf<T>); }
    auto await_resume() {
        const stream::Box value = state.TakeAwaited();
        if constexpr (!std::is_same_v<T, Unit>) {
            if (!value) throw InvalidOperationError("sequence is empty");
            return T(std::move(*static_cast<T*>(value.get())));
        }
    }
};

class PromiseBase {
public:
    PromiseBase();
    ~PromiseBase() { _state->Finish(); }

    std::suspend_never initial_suspend() const { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() { _state->error = std::current_exception(); }

    template <class Awaited>
    auto await_transform(const Awaited& awaited) {
        const auto observable = awaited.AsObservable();
        return StreamAwaiter<typename decltype(observable)::ValueType>{*_state, observable.Untyped()};
    }

protected:
    std::shared_ptr<TaskState> _state;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(const T& value) { _state->result = stream::BoxOf<T>(&value); }
};

template <>
struct PromiseResult<Unit> : PromiseBase {
    void return_void() { _state->result = std::make_shared<Unit>(); }
};

}  // namespace detail

/// A coroutine on the main thread. It runs at once up to its first wait, and can `co_await` another task or any
/// stream: that waits for the stream's end and gives its last value, or throws its failure.
///
/// It is a Subscription: keep it, await it, give it an owner or detach it, or it is cancelled. A method of a
/// component or an asset also stops, at its next wake-up, once its object is destroyed. A failure that nobody awaits
/// is logged. Take parameters by value, and never make a coroutine of a lambda that captures.
///
///     Task<> Blink() { for (;;) { Toggle(); co_await DelaySeconds(0.5); } }
///     void OnEnable() override { Blink().AddToOnDisable(this); }
template <class T>
class [[nodiscard]] Task : public Subscription {
public:
    struct promise_type : detail::PromiseResult<T> {
        promise_type() = default;
        template <class Self>
            requires std::is_base_of_v<Object, Self>
        explicit promise_type(const Self& self, const auto&...) {
            this->_state->owner = AnyRef(&self);
        }

        Task get_return_object() {
            this->_state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->_state);
        }
    };

    Task() = default;

    /// Whether it has returned, failed or been cancelled.
    bool IsCompleted() const { return !_state || _state->IsFinished(); }

    /// The outcome, also after the fact. A cancelled task fails with OperationCancelledError.
    Observable<T> AsObservable() const { return _state ? Observable<T>(_state->Outcome()) : Observable<T>::Empty(); }
    /// The same, and the task runs on by itself.
    Observable<T> ToObservable() && {
        Observable<T> outcome = AsObservable();
        Detach();
        return outcome;
    }

private:
    explicit Task(const std::shared_ptr<detail::TaskState>& state) : Subscription(state), _state(state) {}

    std::shared_ptr<detail::TaskState> _state;
};

}  // namespace paxhaven
