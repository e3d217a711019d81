/*
 * Delivers values along subscribed chains and keeps the subscriber lists of subjects and
 * properties. Subscribe wraps three handlers in a Sink and passes it to a Source, which may
 * deliver or even end before Subscribe returns. A Broadcaster stores sinks and sends each value to
 * them in order. Handlers may subscribe, dispose or publish during a delivery, so sinks count
 * their running deliveries and stopped ones are removed from the list only between deliveries.
 */
#include "engine/reactive/stream.h"

#include <algorithm>

namespace paxhaven::stream {

Box Adopt(void* value, void (*destroy)(void*)) {
    return {value, destroy};
}

Sink::Sink(OnValue next, OnFailure error, Action completed)
    : _next(std::move(next)), _error(std::move(error)), _completed(std::move(completed)) {}

void Sink::OnNext(Value value) {
    if (_stopped || !_next) return;
    ++_deliveries;
    const ScopeExit leave([this] {
        // The last delivery to leave frees the handler if it was disposed meanwhile; freeing it
        // sooner would destroy a closure that is still running.
        if (--_deliveries == 0 && IsDisposed()) _next = nullptr;
    });
    _next.CallWhileHeld(value);
}

void Sink::OnError(const Error& error) {
    // The flag is set before the handler runs, so a sink ends once and takes no value afterwards.
    // Disposal follows even if the handler throws.
    if (std::exchange(_stopped, true)) return;
    const ScopeExit end([this] { Dispose(); });
    if (!_error) std::rethrow_exception(error);
    _error(error);
}

void Sink::OnCompleted() {
    if (std::exchange(_stopped, true)) return;
    const ScopeExit end([this] { Dispose(); });
    if (_completed) _completed();
}

void Sink::OnDispose() noexcept {
    _stopped = true;
    _upstream.Dispose();
    _error = nullptr;
    _completed = nullptr;
    // A handler may dispose its own subscription: it is then let go when it returns.
    if (_deliveries == 0) _next = nullptr;
}

Broadcaster::~Broadcaster() {
    DropSubscribers();
}

void Broadcaster::Add(const SinkPtr& sink) {
    // Noted before the replay, since a handler may end the broadcaster during it. The sink is in
    // the list by then and End tells it, so it must not be told again below.
    const bool ended = _ended;
    if (!ended) {
        // Stopped sinks are cleared out when the vector is full, which may spare it from growing.
        if (_sinks.size() == _sinks.capacity()) ForgetStopped();
        _sinks.push_back(sink);
    }
    if (!_replay.empty()) {
        // Loops over a copy, because a handler that publishes changes `_replay`.
        for (const Box& value : std::vector(_replay)) sink->OnNext(value.get());
    }
    if (ended) _error ? sink->OnError(_error) : sink->OnCompleted();
}

void Broadcaster::Publish(Value value, bool toLateJoiners) {
    if (_ended) return;
    if (_replayCount > 0) {
        // The oldest value makes room: with a count of 2, after 1, 2, 3 it holds 2 and 3.
        if (_replay.size() == _replayCount) _replay.erase(_replay.begin());
        _replay.push_back(_box(value));
    }

    bool sawStopped = false;
    ++_deliveries;
    const ScopeExit leave([&] {
        --_deliveries;
        if (sawStopped) ForgetStopped();
    });
    // Walks by index because a handler may add sinks and so move the vector's storage. Nothing is
    // erased while `_deliveries` is above 0, so the indices stay good.
    for (std::size_t i = 0, count = _sinks.size(); i < count; ++i) {
        Sink& sink = *_sinks[i];
        sink.OnNext(value);
        // A handler that replaces its own subscription must not be fed the same value for ever.
        if (sink.IsStopped()) {
            sawStopped = true;
        } else if (toLateJoiners) {
            count = _sinks.size();
        }
    }
}

void Broadcaster::End(const Error& error) {
    // Set first, so that one who subscribes from a handler below is told of the end by Add. A null
    // `error` means completion.
    if (std::exchange(_ended, true)) return;
    _error = error;
    for (const SinkPtr& sink : std::vector(_sinks)) error ? sink->OnError(error) : sink->OnCompleted();
    ForgetStopped();
}

void Broadcaster::DropSubscribers() {
    for (const SinkPtr& sink : std::vector(_sinks)) sink->Dispose();
    ForgetStopped();
}

bool Broadcaster::HasSubscribers() const {
    // Stopped sinks may linger in the list, so its size alone does not answer this.
    return !std::ranges::all_of(_sinks, &Sink::IsStopped);
}

void Broadcaster::ForgetStopped() {
    if (_deliveries == 0) std::erase_if(_sinks, [](const SinkPtr& sink) { return sink->IsStopped(); });
}

Subscription Subscribe(const Source& source, OnValue next, OnFailure error, Action completed) {
    const auto sink = std::make_shared<Sink>(std::move(next), std::move(error), std::move(completed));
    Subscription subscription(sink);
    source(sink);
    return subscription;
}

Box Wait(const Source& source, Boxer box) {
    Box last;
    Error failure;
    const Subscription subscription = Subscribe(
        FailIfEmpty(source), [&](Value value) { last = box(value); }, [&](const Error& error) { failure = error; }, {});
    if (failure) std::rethrow_exception(failure);
    // Still active means that the stream did not end inside Subscribe.
    if (subscription.IsActive()) throw InvalidOperationError("waiting for this stream would block the main thread");
    return last;
}

Source From(std::shared_ptr<Broadcaster> broadcaster) {
    return [broadcaster = std::move(broadcaster)](const SinkPtr& out) { broadcaster->Add(out); };
}

Source Return(Box value) {
    return [value = std::move(value)](const SinkPtr& out) {
        out->OnNext(value.get());
        out->OnCompleted();
    };
}

Source Empty() {
    return [](const SinkPtr& out) { out->OnCompleted(); };
}

Source Never() {
    return [](const SinkPtr&) {};
}

Source Throw(Error error) {
    return [error = std::move(error)](const SinkPtr& out) { out->OnError(error); };
}

}  // namespace paxhaven::stream
