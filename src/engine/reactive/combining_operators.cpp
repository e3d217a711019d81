// The operators that join several streams, or share one.

#include <algorithm>

#include "engine/reactive/wiring.h"

namespace paxhaven::stream {
namespace {

// Runs queued streams into one sink, up to a limit at a time. It completes only after Close, once
// nothing is running. Completion handlers call shared_from_this, so a shared_ptr must own it. With
// a limit of 1, a second stream waits while _running is 1 and starts when the first one's
// completion brings it to 0.
class Merger : public std::enable_shared_from_this<Merger> {
public:
    Merger(SinkPtr out, int maxConcurrent) : _out(std::move(out)), _freeSlots(maxConcurrent) {}

    // With a limit, a call from inside a start only queues: StartWaiting returns at once and the
    // loop already running picks the stream up.
    void Add(Source inner) {
        _waiting.push_back(std::move(inner));
        // An unbounded merge starts it at once, even from inside another inner stream's start.
        _starting&& _freeSlots < 0 ? StartNext() : StartWaiting();
    }
    void Close() {
        _closed = true;
        StartWaiting();
    }

private:
    void StartNext() {
        // Taken off the queue and counted before Connect, because the stream may deliver, add
        // others or complete inside that call.
        const Source inner = std::move(_waiting.front());
        _waiting.pop_front();
        ++_running;
        Connect(inner, _out, ForwardTo(_out), [self = shared_from_this()] {
            --self->_running;
            self->StartWaiting();
        });
    }

    /// A loop, so that a long line of streams that end at once does not grow the stack.
    void StartWaiting() {
        // A nested call leaves the work to the outer loop, which then also makes the completion
        // check below.
        if (std::exchange(_starting, true)) return;
        {
            // Resets the flag even if a start throws; otherwise no later call would get past the
            // guard.
            const ScopeExit leave([this] { _starting = false; });
            while (!_waiting.empty() && (_freeSlots < 0 || _running < _freeSlots)) StartNext();
        }
        if (_closed && _running == 0) _out->OnCompleted();
    }

    SinkPtr _out;
    std::deque<Source> _waiting;
    // The limit itself, never counted down; negative means none.
    int _freeSlots;
    int _running = 0;
    bool _starting = false, _closed = false;
};

// Keeps one lane of pending values per input and emits a row when every lane has one. Zip queues
// values, the other joins keep just the newest.
class Joiner {
public:
    Joiner(SinkPtr out, std::size_t count, Join join, Combiner combine)
        : _out(std::move(out)), _lanes(count), _join(join), _combine(std::move(combine)) {}

    void OnNext(std::size_t index, Box value) {
        if (_join != Join::Zip) _lanes[index].values.clear();
        _lanes[index].values.push_back(std::move(value));
        // Only the leading input triggers a row. Its value is not emitted later if another lane is
        // still empty now.
        if (_join == Join::WithLatest && index != 0) return;
        if (std::ranges::any_of(_lanes, [](const Lane& lane) { return lane.values.empty(); })) return;

        // The row is complete and the lanes are consumed before the combiner runs, so a value
        // arriving during delivery finds them in order.
        std::vector<Box> row;
        for (Lane& lane : _lanes) {
            row.push_back(lane.values.front());
            if (Consumes()) lane.values.erase(lane.values.begin());
        }
        AttemptStep(*_out, _combine, std::span<const Box>(row));
        CompleteIfSpent();
    }

    void OnCompleted(std::size_t index) {
        _lanes[index].completed = true;
        CompleteIfSpent();
    }

private:
    struct Lane {
        std::vector<Box> values;
        bool completed = false;
    };

    bool Consumes() const { return _join == Join::Zip || _join == Join::ZipLatest; }

    // Tells whether no further row can come. For Zip, a completed lane still holding a value can
    // be matched, but a completed empty one ends the join even if others hold values.
    bool IsSpent() const {
        if (_join == Join::WithLatest) return _lanes[0].completed;
        if (!Consumes()) return std::ranges::all_of(_lanes, &Lane::completed);
        return std::ranges::any_of(_lanes, [](const Lane& lane) { return lane.completed && lane.values.empty(); });
    }
    void CompleteIfSpent() {
        if (IsSpent()) _out->OnCompleted();
    }

    SinkPtr _out;
    std::vector<Lane> _lanes;
    Join _join;
    Combiner _combine;
};

}  // namespace

Source MergeMap(Source source, Selector select, int maxConcurrent) {
    return [=](const SinkPtr& out) {
        const auto merger = std::make_shared<Merger>(out, maxConcurrent);
        Connect(
            source, out,
            [=](Value value) {
                Source inner;
                // When select throws, Attempt gives false and nothing is added.
                if (Attempt(*out, [&] { inner = select(value); })) merger->Add(std::move(inner));
            },
            [merger] { merger->Close(); });
    };
}

Source Merge(std::vector<Source> sources, int maxConcurrent) {
    return [sources = std::move(sources), maxConcurrent](const SinkPtr& out) {
        const auto merger = std::make_shared<Merger>(out, maxConcurrent);
        for (const Source& source : sources) merger->Add(source);
        merger->Close();
    };
}

Source SwitchMap(Source source, Selector select) {
    return [=](const SinkPtr& out) {
        struct State {
            Subscription inner;
            bool closed = false;
        };
        const auto state = std::make_shared<State>();
        const auto onValue = [=](Value value) {
            Source inner;
            if (!Attempt(*out, [&] { inner = select(value); })) return;
            const SinkPtr link = LinkTo(out, ForwardTo(out), [=] {
                if (state->closed) out->OnCompleted();
            });
            // Stored before Feed, so that a source value arriving while the inner stream starts
            // can already replace it.
            state->inner = Subscription(link);
            Feed(inner, link);
        };
        Connect(source, out, onValue, [=] {
            state->closed = true;
            // An inner stream still active completes the output itself, as closed is now set.
            if (!state->inner.IsActive()) out->OnCompleted();
        });
    };
}

Source Amb(std::vector<Source> sources) {
    return [sources = std::move(sources)](const SinkPtr& out) {
        // All links exist before any source is fed, since the first may speak at once and must
        // find the others to dispose of.
        const auto rivals = std::make_shared<std::vector<SinkPtr>>();
        for (std::size_t index = 0; index < sources.size(); ++index) {
            rivals->push_back(LinkTo(out, [=](Value value) {
                for (std::size_t other = 0; other < rivals->size(); ++other) {
                    if (other != index) (*rivals)[other]->Dispose();
                }
                out->OnNext(value);
            }));
        }
        for (std::size_t index = 0; index < sources.size(); ++index) Feed(sources[index], (*rivals)[index]);
    };
}

Source Combine(std::vector<Input> inputs, Join join, Combiner combine) {
    if (inputs.empty()) return Empty();
    return [inputs = std::move(inputs), join, combine](const SinkPtr& out) {
        const auto joiner = std::make_shared<Joiner>(out, inputs.size(), join, combine);
        // With three inputs, WithLatest connects 1, 2, then 0. Each keeps its own index as its
        // lane, so the row order is unchanged.
        for (std::size_t turn = 0; turn < inputs.size(); ++turn) {
            // The leading input goes last, so that its first value already finds the others.
            const std::size_t index = join == Join::WithLatest ? (turn + 1) % inputs.size() : turn;
            Connect(
                inputs[index].source, out,
                [joiner, index, box = inputs[index].box](Value value) { joiner->OnNext(index, box(value)); },
                [joiner, index] { joiner->OnCompleted(index); });
        }
    };
}

Source Share(Source source, std::size_t replayCount, Boxer box) {
    struct Run {
        Run(std::size_t replayCount, Boxer box) : subscribers(replayCount, box) {}
        Broadcaster subscribers;
        // Declared last, so it is destroyed before the subscribers it feeds.
        Subscription upstream;
    };
    // The subscribers own the run: it ends with the last of them, and the next subscriber starts another.
    return [=, current = std::weak_ptr<Run>()](const SinkPtr& out) mutable {
        std::shared_ptr<Run> run = current.lock();
        const bool first = !run;
        if (first) current = run = std::make_shared<Run>(replayCount, box);
        // The empty action exists to hold the run for as long as this subscriber keeps it.
        out->Add(Subscription(Action([run] {})));
        run->subscribers.Add(out);
        if (!first) return;

        // Handlers hold the run weakly, because it owns the link that owns them. Locking keeps it
        // alive through a delivery in which the last subscriber leaves. A null error stands for
        // completion.
        const auto end = [weak = current](const Error& error) {
            if (const auto held = weak.lock()) held->subscribers.End(error);
        };
        const auto link = std::make_shared<Sink>(
            [weak = current](Value value) {
                if (const auto held = weak.lock()) held->subscribers.Publish(value);
            },
            end, [end] { end(nullptr); });
        run->upstream = Subscription(link);
        // Dropped before Feed, so that the run can end during it if the subscriber leaves while
        // the source is still delivering.
        run.reset();
        Feed(source, link);
    };
}

}  // namespace paxhaven::stream
