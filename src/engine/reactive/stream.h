#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/subscription.h"

namespace paxhaven {

/// The value of a stream that only says "now".
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// The failure that ends a stream.
using Error = std::exception_ptr;

/// The machinery under Observable. Values travel as untyped pointers, so that each operator is compiled once.
namespace stream {

using Value = const void*;
/// A stored copy of a value, and the function that makes one.
using Box = std::shared_ptr<void>;
using Boxer = Box (*)(Value);

Box Adopt(void* value, void (*destroy)(void*));

template <class T>
void Delete(void* value) {
    delete static_cast<T*>(value);
}
/// The copy and its count share one allocation.
template <class T>
Box BoxOf(Value value) {
    return std::make_shared<T>(*static_cast<const T*>(value));
}

using OnValue = Function<void(Value)>;
using OnFailure = Function<void(const Error&)>;
using Predicate = Function<bool(Value)>;

/// One link of a subscribed chain. Disposing it disposes everything upstream of it.
class Sink final : public Disposable {
public:
    /// Any handler may be empty. Without an error handler, the error is thrown to whoever delivers it.
    Sink(OnValue next, OnFailure error, Action completed);

    /// The caller keeps the sink alive during these three.
    void OnNext(Value value);
    void OnError(const Error& error);
    void OnCompleted();

    bool IsStopped() const { return _stopped; }
    void Add(Subscription upstream) { _upstream.Add(std::move(upstream)); }

private:
    void OnDispose() noexcept override;

    OnValue _next;
    OnFailure _error;
    Action _completed;
    CompositeDisposable _upstream;
    int _deliveries = 0;
    bool _stopped = false;
};

using SinkPtr = std::shared_ptr<Sink>;
/// Starts feeding a sink.
using Source = Function<void(const SinkPtr&)>;

/// Hands on the results of a step, and remembers that the step itself did not fail.
class Emitter {
public:
    explicit Emitter(Sink& sink) : _sink(sink) {}

    void operator()(Value value) {
        _emitted = true;
        _sink.OnNext(value);
    }
    bool HasEmitted() const { return _emitted; }

private:
    Sink& _sink;
    bool _emitted = false;
};

using Step = Function<void(Value, Emitter&)>;
using Combiner = Function<void(std::span<const Box>, Emitter&)>;
using Selector = Function<Source(Value)>;

struct Input {
    Source source;
    Boxer box;
};

/// The subscribers of a subject or a property.
class Broadcaster {
public:
    /// It repeats its last `replayCount` values to each new subscriber.
    explicit Broadcaster(std::size_t replayCount = 0, Boxer box = nullptr) : _replayCount(replayCount), _box(box) {}
    ~Broadcaster();
    Broadcaster(const Broadcaster&) = delete;
    Broadcaster& operator=(const Broadcaster&) = delete;

    void Add(const SinkPtr& sink);
    /// A subscriber that joins during the delivery gets the value only when `toLateJoiners` is set.
    void Publish(Value value, bool toLateJoiners = false);
    void End(const Error& error);
    /// Ends every subscription without telling it.
    void DropSubscribers();
    bool HasSubscribers() const;

private:
    void ForgetStopped();

    std::vector<SinkPtr> _sinks;
    /// A few values at most. A vector takes no memory while it is empty, which most are: the game has some
    /// hundred thousand properties.
    std::vector<Box> _replay;
    std::size_t _replayCount;
    Boxer _box;
    Error _error;
    int _deliveries = 0;
    bool _ended = false;
};

Subscription Subscribe(const Source& source, OnValue next, OnFailure error, Action completed);
/// The last value of a stream that ends inside Subscribe.
Box Wait(const Source& source, Boxer box);

Source From(std::shared_ptr<Broadcaster> broadcaster);
Source Return(Box value);
Source Empty();
Source Never();
Source Throw(Error error);
Source Defer(Function<Source()> factory);

/// Runs `step` on each value. What it throws before emitting fails the stream.
Source Map(Source source, Step step);
/// The same with a new step, and so new state, for each subscription.
Source MapWithState(Source source, Function<Step()> makeStep);
Source Take(Source source, int count);
Source TakeWhile(Source source, Predicate predicate);
Source TakeUntil(Source source, Source stop);
Source Skip(Source source, int count);
Source SkipWhile(Source source, Predicate predicate);
Source SkipUntil(Source source, Source start);
Source TakeLast(Source source, Boxer box);
Source SwitchIfEmpty(Source source, Source fallback);
Source FailIfEmpty(Source source);
/// Calls `step` with the previous and the present value, from the second value on.
Source Pairwise(Source source, Boxer box, Combiner step);
Source DistinctUntilChanged(Source source, Boxer box, Function<bool(Value, Value)> equal);

Source MergeMap(Source source, Selector select, int maxConcurrent);
Source SwitchMap(Source source, Selector select);
Source Merge(std::vector<Source> sources, int maxConcurrent);
Source Amb(std::vector<Source> sources);

enum class Join {
    Latest,      ///< On every value, once each input has one.
    WithLatest,  ///< The same, but only on values of the first input.
    Zip,         ///< The n-th values together.
    ZipLatest,   ///< The latest values, each time every input has a new one.
};
Source Combine(std::vector<Input> inputs, Join join, Combiner combine);

Source Do(Source source, OnFailure error, Action completed);
Source DoOnSubscribe(Source source, Action action);
Source Finally(Source source, Action action);
Source Catch(Source source, Function<Source(const Error&)> handler);
/// A negative count means without end.
Source Retry(Source source, int attempts);
Source Repeat(Source source, int times);

/// `timer` is a cold stream that is subscribed to measure each wait.
Source Delay(Source source, Boxer box, Source timer);
Source Throttle(Source source, Boxer box, Source timer);
Source ThrottleFirst(Source source, Source timer);
Source Timeout(Source source, Source timer);
/// Gathers from a first value until the timer fires.
Source Batch(Source source, Boxer box, Source timer, Combiner combine);
/// Gathers until each tick, or until `count` values when that is not 0.
Source Buffer(Source source, Boxer box, Source ticks, std::size_t count, Combiner combine);
Source Sample(Source source, Boxer box, Source ticks);
Source Share(Source source, std::size_t replayCount, Boxer box);

}  // namespace stream
}  // namespace paxhaven
