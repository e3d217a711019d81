// The operators that read one stream, value by value.

#include <array>

#include "engine/reactive/wiring.h"

namespace paxhaven::stream {
namespace {

/// Subscribes again each time `source` ends in the wanted way, without growing the stack when it ends at once.
class Resubscriber : public std::enable_shared_from_this<Resubscriber> {
public:
    Resubscriber(Source source, SinkPtr out, int runs, bool onError)
        : _source(std::move(source)), _out(std::move(out)), _runsLeft(runs), _onError(onError) {}

    // A source may end inside Connect, and its handler then calls Run while the loop below is
    // still on the stack. That inner call only sets `_wanted` and returns, and the loop makes the
    // next subscription. The handlers hold `self`, which keeps this object alive between runs.
    void Run() {
        _wanted = true;
        if (std::exchange(_running, true)) return;
        const auto self = shared_from_this();
        const ScopeExit leave([this] { _running = false; });
        while (std::exchange(_wanted, false) && !_out->IsStopped()) {
            // Counts subscriptions, the first included. With 3 the count falls to 2, 1 and 0, and
            // the end of the third run is passed on. A negative count is left alone, so it never
            // reaches 0.
            if (_runsLeft > 0) --_runsLeft;
            Connect(
                _source, _out, ForwardTo(_out),
                [self] { !self->_onError && self->_runsLeft != 0 ? self->Run() : self->_out->OnCompleted(); },
                [self](const Error& error) {
                    self->_onError && self->_runsLeft != 0 ? self->Run() : self->_out->OnError(error);
                });
        }
    }

private:
    Source _source;
    SinkPtr _out;
    int _runsLeft;
    bool _onError;
    bool _running = false, _wanted = false;
};

Source Resubscribe(Source source, int runs, bool onError) {
    if (runs == 0) return Empty();
    // Each subscriber gets its own Resubscriber, and so its own count.
    return [=](const SinkPtr& out) { std::make_shared<Resubscriber>(source, out, runs, onError)->Run(); };
}

}  // namespace

Source Defer(Function<Source()> factory) {
    return [=](const SinkPtr& out) {
        Source source;
        if (Attempt(*out, [&] { source = factory(); })) Feed(source, out);
    };
}

Source Map(Source source, Step step) {
    return [=](const SinkPtr& out) { Connect(source, out, [=](Value value) { AttemptStep(*out, step, value); }); };
}

// Defer calls `makeStep` once for each subscription, so two subscribers do not share a counter or
// a previous value.
Source MapWithState(Source source, Function<Step()> makeStep) {
    return Defer([=] { return Map(source, makeStep()); });
}

Source Take(Source source, int count) {
    if (count <= 0) return Empty();
    return [=](const SinkPtr& out) {
        Connect(source, out, [out, left = count](Value value) mutable {
            if (left == 0) return;
            // Decided before the delivery, because a handler may make the source send again inside
            // OnNext. With two values left, a nested second value completes the stream, and the
            // outer call, whose `last` is false, does not complete it again.
            const bool last = --left == 0;
            out->OnNext(value);
            if (last) out->OnCompleted();
        });
    };
}

Source TakeWhile(Source source, Predicate predicate) {
    return [=](const SinkPtr& out) {
        Connect(source, out, [=](Value value) {
            bool holds = false;
            if (Attempt(*out, [&] { holds = predicate(value); })) holds ? out->OnNext(value) : out->OnCompleted();
        });
    };
}

Source TakeUntil(Source source, Source stop) {
    return [=](const SinkPtr& out) {
        // Connected before the source, so that a `stop` which fires at once ends `out` before any
        // value can pass.
        Connect(stop, out, [out](Value) { out->OnCompleted(); }, IgnoreCompletion());
        Feed(source, out);
    };
}

Source Skip(Source source, int count) {
    return MapWithState(std::move(source), [count] {
        return [left = count](Value value, Emitter& emit) mutable { left > 0 ? void(--left) : emit(value); };
    });
}

Source SkipWhile(Source source, Predicate predicate) {
    return MapWithState(std::move(source), [predicate] {
        return [predicate, open = false](Value value, Emitter& emit) mutable {
            // Once open, the predicate is not asked again: with "below 3", the values 1, 5, 2 give
            // 5, 2.
            open = open || !predicate(value);
            if (open) emit(value);
        };
    });
}

Source SkipUntil(Source source, Source start) {
    return [=](const SinkPtr& out) {
        const auto open = std::make_shared<bool>(false);
        // The source comes first here, unlike in TakeUntil: what it sends while being connected is
        // dropped, even if `start` would fire at once.
        Connect(source, out, [=](Value value) {
            if (*open) out->OnNext(value);
        });
        Connect(Take(start, 1), out, [open](Value) { *open = true; }, IgnoreCompletion());
    };
}

Source TakeLast(Source source, Boxer box) {
    return [=](const SinkPtr& out) {
        // The value pointer is lent for one delivery only, so each value is boxed. A box still
        // null at the end means that none came, and only the completion is sent.
        const auto last = std::make_shared<Box>();
        Connect(
            source, out, [=](Value value) { *last = box(value); },
            [=] {
                if (*last) out->OnNext(last->get());
                out->OnCompleted();
            });
    };
}

Source SwitchIfEmpty(Source source, Source fallback) {
    return [=](const SinkPtr& out) {
        const auto empty = std::make_shared<bool>(true);
        Connect(
            source, out,
            [=](Value value) {
                *empty = false;
                // The flag is cleared before this call, because the source may complete inside it
                // and must not then be taken for empty.
                out->OnNext(value);
            },
            [=] { *empty ? Feed(fallback, out) : out->OnCompleted(); });
    };
}

Source FailIfEmpty(Source source) {
    return SwitchIfEmpty(std::move(source), [](const SinkPtr& out) {
        out->OnError(std::make_exception_ptr(InvalidOperationError("sequence is empty")));
    });
}

Source Pairwise(Source source, Boxer box, Combiner step) {
    return MapWithState(std::move(source), [=] {
        return [=, previous = Box()](Value value, Emitter& emit) mutable {
            const std::array pair{previous, box(value)};
            // Stored before the step runs, so a value that arrives during the step is paired with
            // this one. The first value finds an empty box and is only kept: 1, 4, 9 gives (1, 4)
            // and (4, 9).
            previous = pair[1];
            if (pair[0]) step(pair, emit);
        };
    });
}

Source DistinctUntilChanged(Source source, Boxer box, Function<bool(Value, Value)> equal) {
    return MapWithState(std::move(source), [=] {
        return [=, previous = Box()](Value value, Emitter& emit) mutable {
            // Compares with the last value let through, not with all earlier ones: 1, 1, 2, 1
            // gives 1, 2, 1.
            if (previous && equal(previous.get(), value)) return;
            previous = box(value);
            emit(value);
        };
    });
}

Source Do(Source source, OnFailure error, Action completed) {
    return [=](const SinkPtr& out) {
        Connect(
            source, out, ForwardTo(out),
            [=] {
                // The action runs before the subscriber hears of the end. An empty one is skipped.
                if (!completed || Attempt(*out, completed)) out->OnCompleted();
            },
            [=](const Error& failure) {
                if (!error || Attempt(*out, [&] { error(failure); })) out->OnError(failure);
            });
    };
}

Source DoOnSubscribe(Source source, Action action) {
    return Defer([=] {
        action();
        return source;
    });
}

Source Finally(Source source, Action action) {
    return [=](const SinkPtr& out) {
        const SinkPtr link = LinkTo(out, ForwardTo(out));
        // Tied to the link and not to one kind of ending, so it runs on completion, failure or
        // disposal. It is added before Feed because the source may end inside that call.
        link->Add(Subscription(action));
        Feed(source, link);
    };
}

Source Catch(Source source, Function<Source(const Error&)> handler) {
    return [=](const SinkPtr& out) {
        Connect(source, out, ForwardTo(out), {},
                [=](const Error& error) { Feed(Defer([&] { return handler(error); }), out); });
    };
}

// `attempts` includes the first one: 3 means at most two further tries, and 0 completes without
// subscribing at all.
Source Retry(Source source, int attempts) {
    return Resubscribe(std::move(source), attempts, true);
}

Source Repeat(Source source, int times) {
    return Resubscribe(std::move(source), times, false);
}

}  // namespace paxhaven::stream
