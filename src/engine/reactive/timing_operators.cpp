// The operators that hold values back until a timer or a frame.

#include "engine/reactive/wiring.h"

namespace paxhaven::stream {
namespace {

/// Runs `action` when the timer first fires, unless `out` has ended or `slot` has been given another wait by then.
void Arm(const Source& timer, const SinkPtr& out, Action action, Subscription* slot = nullptr) {
    // IgnoreCompletion keeps the end of the one-shot timer from ending `out`; an error of the
    // timer still reaches it.
    const SinkPtr link = LinkTo(out, [action = std::move(action)](Value) { action(); }, IgnoreCompletion());
    // Stored before Feed: a timer that fires at once runs `action` in there, and a wait stored by
    // that action must not be overwritten.
    if (slot) *slot = Subscription(link);
    Feed(Take(timer, 1), link);
}

/// The latest value, until it is let through.
struct HeldValue {
    Box value;
    Subscription wait;

    void Release(Sink& out) {
        // Moved out before emitting, so a value that arrives during OnNext is kept for the next
        // release. Relies on a moved-from Box testing as empty.
        if (const Box released = std::move(value)) out.OnNext(released.get());
    }
};

struct HeldValues {
    std::vector<Box> values;

    void Release(Sink& out, const Combiner& combine) {
        // The list is emptied before `combine` runs, so values that arrive meanwhile start the
        // next list.
        AttemptStep(out, combine, std::span<const Box>(std::exchange(values, {})));
    }
    void ReleaseAny(Sink& out, const Combiner& combine) {
        if (!values.empty()) Release(out, combine);
    }
};

}  // namespace

Source Delay(Source source, Boxer box, Source timer) {
    return [=](const SinkPtr& out) {
        // Each value has its own wait, without a slot, so none replaces another: with a 2 s timer,
        // values at 0 s and 1 s leave at 2 s and 3 s. Errors are not delayed.
        Connect(
            source, out, [=](Value value) { Arm(timer, out, [out, held = box(value)] { out->OnNext(held.get()); }); },
            [=] { Arm(timer, out, [out] { out->OnCompleted(); }); });
    };
}

Source Throttle(Source source, Boxer box, Source timer) {
    return [=](const SinkPtr& out) {
        const auto held = std::make_shared<HeldValue>();
        Connect(
            source, out,
            [=](Value value) {
                held->value = box(value);
                // Replaces the running wait: with a 1 s timer, values at 0, 0.4 and 0.8 s yield
                // only the last one, at 1.8 s.
                Arm(timer, out, [=] { held->Release(*out); }, &held->wait);
            },
            [=] {
                held->Release(*out);
                out->OnCompleted();
            });
    };
}

Source ThrottleFirst(Source source, Source timer) {
    return [=](const SinkPtr& out) {
        Connect(source, out, [=, open = std::make_shared<bool>(true)](Value value) {
            if (!std::exchange(*open, false)) return;
            // The gate is closed and the timer armed before the emission, so a slow or re-entrant
            // OnNext does not postpone the reopening.
            Arm(timer, out, [open] { *open = true; });
            out->OnNext(value);
        });
    };
}

Source Timeout(Source source, Source timer) {
    return [=](const SinkPtr& out) {
        const auto restart = [=, wait = std::make_shared<Subscription>()] {
            const auto fail = [out] {
                out->OnError(std::make_exception_ptr(TimeoutError("The operation has timed out.")));
            };
            Arm(timer, out, fail, wait.get());
        };
        // Started before the source is connected, so a source that never emits times out too.
        // Copies of `restart` share one `wait`.
        restart();
        Connect(source, out, [=](Value value) {
            restart();
            out->OnNext(value);
        });
    };
}

Source Batch(Source source, Boxer box, Source timer, Combiner combine) {
    return [=](const SinkPtr& out) {
        const auto held = std::make_shared<HeldValues>();
        Connect(
            source, out,
            [=](Value value) {
                held->values.push_back(box(value));
                // Only a value that finds the list empty starts a timer, so none runs while
                // nothing is held.
                if (held->values.size() == 1) Arm(timer, out, [=] { held->ReleaseAny(*out, combine); });
            },
            [=] {
                held->ReleaseAny(*out, combine);
                out->OnCompleted();
            });
    };
}

Source Buffer(Source source, Boxer box, Source ticks, std::size_t count, Combiner combine) {
    return [=](const SinkPtr& out) {
        const auto held = std::make_shared<HeldValues>();
        Connect(
            source, out,
            [=](Value value) {
                held->values.push_back(box(value));
                if (held->values.size() == count) held->Release(*out, combine);
            },
            [=] {
                // With a count of 0 the size test above never matches, and the end emits even an
                // empty list, as each tick does.
                count == 0 ? held->Release(*out, combine) : held->ReleaseAny(*out, combine);
                out->OnCompleted();
            });
        Connect(ticks, out, [=](Value) { held->Release(*out, combine); }, IgnoreCompletion());
    };
}

Source Sample(Source source, Boxer box, Source ticks) {
    return [=](const SinkPtr& out) {
        const auto held = std::make_shared<HeldValue>();
        Connect(
            source, out, [=](Value value) { held->value = box(value); },
            [=] {
                held->Release(*out);
                out->OnCompleted();
            });
        // Release empties the holder, so a tick without a new value since the last one emits
        // nothing.
        Connect(ticks, out, [=](Value) { held->Release(*out); }, IgnoreCompletion());
    };
}

}  // namespace paxhaven::stream
