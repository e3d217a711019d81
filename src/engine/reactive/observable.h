#pragma once

#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scheduler.h"
#include "engine/reactive/stream.h"

namespace paxhaven {

template <class T>
class Observable;

namespace stream {

template <class T>
const T& As(Value value) {
    return *static_cast<const T*>(value);
}

/// Calls a handler with the value, with nothing, or with the items of a pair or tuple: whichever it takes.
template <class Handler, class T>
decltype(auto) Call(Handler& handler, const T& value) {
    if constexpr (std::is_member_pointer_v<Handler>) {
        return std::invoke(handler, *value);
    } else if constexpr (requires { handler(value); }) {
        return handler(value);
    } else if constexpr (requires { handler(); }) {
        return handler();
    } else {
        return std::apply(handler, value);
    }
}

template <class Handler, class T>
using ResultOf = std::decay_t<decltype(Call(std::declval<Handler&>(), std::declval<const T&>()))>;

template <class T>
inline constexpr bool kComparable = requires(const T& value) { value == value; };
template <class T>
inline constexpr bool kComparable<std::vector<T>> = kComparable<T>;
template <class A, class B>
inline constexpr bool kComparable<std::pair<A, B>> = kComparable<A> && kComparable<B>;
template <class... Items>
inline constexpr bool kComparable<std::tuple<Items...>> = (kComparable<Items> && ...);

/// Values that cannot be compared always count as different.
template <class T>
bool AreEqual(const T& a, const T& b) {
    if constexpr (kComparable<T>) {
        return a == b;
    } else {
        return false;
    }
}

template <class T>
void EmitList(std::span<const Box> values, Emitter& emit) {
    std::vector<T> list;
    for (const Box& value : values) list.push_back(As<T>(value.get()));
    emit(&list);
}

template <class Tuple, class... Items>
void EmitTuple(std::span<const Box> values, Emitter& emit) {
    const Box* next = values.data();
    const Tuple tuple{As<Items>((next++)->get())...};
    emit(&tuple);
}

Source Timer(TimeSpan due, TimeBase base);
Source Interval(TimeSpan first, TimeSpan period, TimeBase base);
Source TimerFrame(int frames, FramePhase phase);
Source IntervalFrame(int frames, FramePhase phase);
Source WhenDestroyed(const AnyRef& owner);
Source WhenDisabled(const AnyRef& owner);

}  // namespace stream

/// The receiving end of a stream made with Observable::Create. Copies feed the same subscriber.
template <class T>
class Observer {
public:
    explicit Observer(stream::SinkPtr sink) : _sink(std::move(sink)) {}

    void OnNext(const T& value) const { stream::SinkPtr(_sink)->OnNext(&value); }
    void OnError(const Error& error) const { stream::SinkPtr(_sink)->OnError(error); }
    void OnCompleted() const { stream::SinkPtr(_sink)->OnCompleted(); }
    /// Delivers a last value and completes.
    void Finish(const T& value) const {
        const stream::SinkPtr sink = _sink;
        sink->OnNext(&value);
        sink->OnCompleted();
    }
    /// True once the subscriber has left or the stream has ended.
    bool IsStopped() const { return _sink->IsStopped(); }

private:
    stream::SinkPtr _sink;
};

/// A stream of values that ends by completing or failing, or never. Delivery is synchronous and re-entrant, on the
/// main thread. An operator returns a new stream and does nothing until that is subscribed.
///
/// A handler or selector takes the value, nothing, or the items of a pair or tuple. What a selector or predicate
/// throws fails the stream; what a subscriber throws, and a failure that it does not handle, reach the publisher.
template <class T>
class Observable {
    using Value = stream::Value;
    using Emitter = stream::Emitter;

public:
    using ValueType = T;

    /// A stream that never says anything.
    Observable() : _source(stream::Never()) {}
    explicit Observable(stream::Source source) : _source(std::move(source)) {}

    const stream::Source& Untyped() const { return _source; }
    Observable AsObservable() const { return *this; }

    // Making streams. Timers are in timers.h, joins of many streams in combine.h.

    static Observable Return(const T& value = {}) { return Observable(stream::Return(stream::BoxOf<T>(&value))); }
    static Observable Empty() { return Observable(stream::Empty()); }
    static Observable Never() { return {}; }
    static Observable Throw(const Error& error) { return Observable(stream::Throw(error)); }
    static Observable Throw(const std::derived_from<std::exception> auto& exception) {
        return Throw(std::make_exception_ptr(exception));
    }
    static Observable From(std::vector<T> values) {
        return Observable([values = std::move(values)](const stream::SinkPtr& out) {
            for (const T& value : values) out->OnNext(&value);
            out->OnCompleted();
        });
    }
    /// `start(Observer<T>)` runs for each subscriber. It may return a Subscription, which ends with the stream.
    template <class Start>
    static Observable Create(Start start) {
        return Observable([start = std::move(start)](const stream::SinkPtr& out) mutable {
            if constexpr (std::is_void_v<decltype(start(Observer<T>(out)))>) {
                start(Observer<T>(out));
            } else {
                out->Add(start(Observer<T>(out)));
            }
        });
    }
    /// Asks `factory` for the stream at each subscription.
    template <class Factory>
    static Observable Defer(Factory factory) {
        return Observable(
            stream::Defer([factory = std::move(factory)]() mutable { return Observable(factory())._source; }));
    }

    // Listening.

    Subscription Subscribe() const { return stream::Subscribe(_source, {}, {}, {}); }
    template <class Handler>
    Subscription Subscribe(Handler onNext, stream::OnFailure onError = {}, Action onCompleted = {}) const {
        return stream::Subscribe(
            _source, [onNext = std::move(onNext)](Value value) mutable { stream::Call(onNext, stream::As<T>(value)); },
            std::move(onError), std::move(onCompleted));
    }
    template <class Handler>
    Subscription Subscribe(Handler onNext, Action onCompleted) const {
        return Subscribe(std::move(onNext), stream::OnFailure(), std::move(onCompleted));
    }
    /// The last value of a stream that ends inside Subscribe. Throws when it fails, is empty or does not end.
    T Wait() const { return std::move(*static_cast<T*>(stream::Wait(_source, kBox).get())); }

    // Changing values.

    template <class Selector>
    auto Select(Selector select) const {
        using Result = stream::ResultOf<Selector, T>;
        return Observable<Result>(
            stream::Map(_source, [select = std::move(select)](Value value, Emitter& emit) mutable {
                const Result result = stream::Call(select, stream::As<T>(value));
                emit(&result);
            }));
    }
    Observable<Unit> AsUnit() const {
        return Select([] { return Unit(); });
    }
    Observable Not() const {
        return Select([](bool value) { return !value; });
    }
    /// Each running result of `accumulate(previous, value)`.
    template <class State, class Accumulator>
    Observable<State> Scan(State seed, Accumulator accumulate) const {
        return Observable<State>(stream::MapWithState(_source, [=] {
            return [=, state = seed](Value value, Emitter& emit) mutable {
                const State next = state = accumulate(state, stream::As<T>(value));
                emit(&next);
            };
        }));
    }
    /// The previous and the present value, from the second value on.
    auto Pairwise() const {
        using Pair = std::pair<T, T>;
        return Observable<Pair>(stream::Pairwise(_source, kBox, &stream::EmitTuple<Pair, T, T>));
    }
    /// All the values, at completion.
    auto ToList() const { return Buffer(Never()); }

    // Choosing values.

    template <class Predicate>
    Observable Where(Predicate predicate) const {
        return Observable(stream::Map(_source, [predicate = std::move(predicate)](Value value, Emitter& emit) mutable {
            if (stream::Call(predicate, stream::As<T>(value))) emit(value);
        }));
    }
    Observable WhereTrue() const {
        return Where([](bool value) { return value; });
    }
    Observable WhereFalse() const {
        return Where([](bool value) { return !value; });
    }
    Observable WhereTrueOnce() const { return WhereTrue().Take(1); }
    /// A Ref whose target is destroyed still passes.
    Observable NotNull() const {
        return Where([](const T& value) {
            if constexpr (std::is_base_of_v<AnyRef, T>) {
                return value.IsSet();
            } else {
                return static_cast<bool>(value);
            }
        });
    }
    Observable IgnoreElements() const {
        return Observable(stream::Map(_source, [](Value, Emitter&) {}));
    }
    Observable DistinctUntilChanged() const {
        return DistinctUntilChanged([](const T& value) -> const T& { return value; });
    }
    template <class KeySelector>
    Observable DistinctUntilChanged(KeySelector key) const {
        return Observable(stream::DistinctUntilChanged(_source, kBox, [key = std::move(key)](Value a, Value b) mutable {
            return stream::AreEqual(stream::Call(key, stream::As<T>(a)), stream::Call(key, stream::As<T>(b)));
        }));
    }

    Observable Take(int count) const { return Observable(stream::Take(_source, count)); }
    Observable TakeFirst() const { return Take(1); }
    Observable TakeWhile(auto predicate) const { return Observable(stream::TakeWhile(_source, Test(predicate))); }
    Observable TakeUntil(const auto& stop) const { return Observable(stream::TakeUntil(_source, stop.Untyped())); }
    Observable TakeUntilDestroy(const auto& owner) const {
        return Observable(stream::TakeUntil(_source, stream::WhenDestroyed(AnyRef(owner))));
    }
    Observable TakeUntilDisable(const auto& owner) const {
        return Observable(stream::TakeUntil(_source, stream::WhenDisabled(AnyRef(owner))));
    }
    Observable TakeLast() const { return Observable(stream::TakeLast(_source, kBox)); }
    /// Unlike TakeFirst and TakeLast, these two fail on an empty stream.
    Observable First() const { return Observable(stream::FailIfEmpty(Take(1)._source)); }
    Observable Last() const { return Observable(stream::FailIfEmpty(TakeLast()._source)); }
    Observable DefaultIfEmpty(const T& value = {}) const {
        return Observable(stream::SwitchIfEmpty(_source, Return(value)._source));
    }

    Observable Skip(int count) const { return Observable(stream::Skip(_source, count)); }
    Observable SkipFirst() const { return Skip(1); }
    Observable SkipWhile(auto predicate) const { return Observable(stream::SkipWhile(_source, Test(predicate))); }
    Observable SkipUntil(const auto& start) const { return Observable(stream::SkipUntil(_source, start.Untyped())); }

    // Joining streams.

    Observable StartWith(const T& value) const { return Return(value).Concat(*this); }
    Observable Concat(const Observable& next) const { return Observable(stream::Merge({_source, next._source}, 1)); }
    Observable Merge(const Observable& other) const { return Observable(stream::Merge({_source, other._source}, -1)); }
    /// Follows whichever of the two speaks first.
    Observable Amb(const Observable& other) const { return Observable(stream::Amb({_source, other._source})); }

    /// Merges the stream that `select` gives for each value; with a limit, the later ones wait their turn.
    template <class Selector>
    auto SelectMany(Selector select, int maxConcurrent = -1) const {
        return Flattened<Selector>(stream::MergeMap(_source, Inner(std::move(select)), maxConcurrent));
    }
    /// Follows only the stream that `select` gave for the latest value.
    template <class Selector>
    auto SelectSwitch(Selector select) const {
        return Flattened<Selector>(stream::SwitchMap(_source, Inner(std::move(select))));
    }
    /// SelectSwitch for a stream of streams.
    auto Switch() const {
        return SelectSwitch([](const T& inner) { return inner; });
    }
    /// Once this completes, goes on with `next`: a stream, or a function from the last value to one.
    /// An empty stream just completes.
    template <class Next>
    auto ContinueWith(Next next) const {
        if constexpr (requires { next.Untyped(); }) {
            return TakeLast().SelectMany([following = next.AsObservable()] { return following; });
        } else {
            return TakeLast().SelectMany(std::move(next));
        }
    }
    /// Pairs each value with the latest of `other`, once that has one.
    template <class Other>
    auto WithLatestFrom(const Observable<Other>& other) const {
        using Pair = std::pair<T, Other>;
        return Observable<Pair>(stream::Combine({{_source, kBox}, {other.Untyped(), &stream::BoxOf<Other>}},
                                                stream::Join::WithLatest, &stream::EmitTuple<Pair, T, Other>));
    }

    /// One subscription to this stream serves all present subscribers.
    Observable Share() const { return Observable(stream::Share(_source, 0, nullptr)); }
    /// The same, and a newcomer first gets the latest value.
    Observable ShareReplay() const { return Observable(stream::Share(_source, 1, kBox)); }

    // Side effects and failures.

    template <class Handler>
    Observable Do(Handler action) const {
        return Observable(stream::Map(_source, [action = std::move(action)](Value value, Emitter& emit) mutable {
            stream::Call(action, stream::As<T>(value));
            emit(value);
        }));
    }
    Observable DoOnError(stream::OnFailure action) const { return Observable(stream::Do(_source, action, {})); }
    Observable DoOnCompleted(Action action) const { return Observable(stream::Do(_source, {}, action)); }
    /// Runs just before a completion or a failure is passed on.
    Observable DoOnTerminate(Action action) const {
        return Observable(stream::Do(_source, [action](const Error&) { action(); }, action));
    }
    Observable DoOnSubscribe(Action action) const { return Observable(stream::DoOnSubscribe(_source, action)); }
    /// Runs once: after a completion or a failure has been passed on, or when the subscriber leaves.
    Observable Finally(Action action) const { return Observable(stream::Finally(_source, action)); }
    Observable DoOnUnsubscribe(Action action) const { return Finally(action); }

    /// Goes on with the stream that `handler` gives. It takes the Error or, with `Catch<SomeException>`, only
    /// failures of that class.
    template <class Exception = Error, class Handler>
    Observable Catch(Handler handler) const {
        return Observable(stream::Catch(_source, [handler = std::move(handler)](const Error& error) mutable {
            if constexpr (std::is_same_v<Exception, Error>) {
                return Observable(stream::Call(handler, error))._source;
            } else {
                try {
                    std::rethrow_exception(error);
                } catch (const Exception& exception) {
                    return Observable(stream::Call(handler, exception))._source;
                }
            }
        }));
    }
    /// Turns a failure into a completion.
    Observable CatchIgnore(stream::OnFailure onError = {}) const {
        return DoOnError(onError).Catch([] { return Empty(); });
    }
    /// Subscribes again after a failure, `attempts` times in all; by default without end.
    Observable Retry(int attempts = -1) const { return Observable(stream::Retry(_source, attempts)); }
    Observable Repeat(int times = -1) const { return Observable(stream::Repeat(_source, times)); }

    // Time and frames. Frames count as in Scheduler::AfterFrames.

    Observable Delay(TimeSpan delay, TimeBase base = TimeBase::Scaled) const {
        return Observable(stream::Delay(_source, kBox, stream::Timer(delay, base)));
    }
    /// Keeps every value, in order. `DelayFrame(0, FramePhase::EndOfFrame)` moves them to the end of the frame.
    Observable DelayFrame(int frames, FramePhase phase = FramePhase::Update) const {
        return Observable(stream::Delay(_source, kBox, stream::TimerFrame(frames, phase)));
    }
    /// Lets a value through once no newer one has come for that long.
    Observable Throttle(TimeSpan quiet, TimeBase base = TimeBase::Scaled) const {
        return Observable(stream::Throttle(_source, kBox, stream::Timer(quiet, base)));
    }
    Observable ThrottleFrame(int frames, FramePhase phase = FramePhase::Update) const {
        return Observable(stream::Throttle(_source, kBox, stream::TimerFrame(frames, phase)));
    }
    /// The last value of a frame, at its end.
    Observable ThrottleToEndOfFrame() const { return ThrottleFrame(0, FramePhase::EndOfFrame); }
    /// Lets a value through, then none for that long.
    Observable ThrottleFirst(TimeSpan pause, TimeBase base = TimeBase::Scaled) const {
        return Observable(stream::ThrottleFirst(_source, stream::Timer(pause, base)));
    }
    Observable ThrottleFirstFrame(int frames, FramePhase phase = FramePhase::Update) const {
        return Observable(stream::ThrottleFirst(_source, stream::TimerFrame(frames, phase)));
    }
    /// The latest value of each period that had one.
    Observable Sample(TimeSpan period, TimeBase base = TimeBase::Scaled) const {
        return Observable(stream::Sample(_source, kBox, stream::Interval(period, period, base)));
    }
    Observable SampleFrame(int frames, FramePhase phase = FramePhase::Update) const {
        return Observable(stream::Sample(_source, kBox, stream::IntervalFrame(frames, phase)));
    }
    /// Fails with TimeoutError when the first or a next value takes longer.
    Observable Timeout(TimeSpan limit, TimeBase base = TimeBase::Scaled) const {
        return Observable(stream::Timeout(_source, stream::Timer(limit, base)));
    }
    /// Gathers from a first value until that many frames later.
    auto BatchFrame(int frames = 0, FramePhase phase = FramePhase::EndOfFrame) const {
        return Observable<std::vector<T>>(
            stream::Batch(_source, kBox, stream::TimerFrame(frames, phase), &stream::EmitList<T>));
    }
    /// Lists of `count` values; the last may be shorter.
    auto Buffer(std::size_t count) const {
        return Observable<std::vector<T>>(stream::Buffer(_source, kBox, stream::Never(), count, &stream::EmitList<T>));
    }
    /// The values, possibly none, that came before each tick.
    template <class Tick>
    auto Buffer(const Observable<Tick>& ticks) const {
        return Observable<std::vector<T>>(stream::Buffer(_source, kBox, ticks.Untyped(), 0, &stream::EmitList<T>));
    }
    auto Buffer(TimeSpan period, TimeBase base = TimeBase::Scaled) const {
        return Buffer(Observable<Unit>(stream::Interval(period, period, base)));
    }

private:
    static constexpr stream::Boxer kBox = &stream::BoxOf<T>;

    template <class Selector>
    using Flattened = Observable<typename stream::ResultOf<Selector, T>::ValueType>;

    static stream::Predicate Test(auto predicate) {
        return [predicate](Value value) mutable {
            return static_cast<bool>(stream::Call(predicate, stream::As<T>(value)));
        };
    }
    static stream::Selector Inner(auto select) {
        return [select](Value value) mutable -> stream::Source {
            return stream::Call(select, stream::As<T>(value)).Untyped();
        };
    }

    stream::Source _source;
};

}  // namespace paxhaven
