/*
 * Carries a coroutine from wait to wait and keeps its outcome for whoever asks. Await subscribes
 * to a stream, then either lets the coroutine go on or leaves it suspended until the stream's end
 * calls Resume. When the frame goes, by return, failure or cancelling, its promise calls Finish,
 * which drops the wait and ends the subscriptions made through Outcome.
 */
#include "engine/tasks/task.h"

#include "engine/core/log.h"

namespace paxhaven::detail {

PromiseBase::PromiseBase() : _state(std::make_shared<TaskState>()) {}

TaskState::~TaskState() {
    if (error && !_observed) Log::Exception(error, "a task");
}

bool TaskState::Await(const stream::Source& source, stream::Boxer box) {
    // Destroying the frame below also destroys the promise and its hold on this state, so this
    // reference keeps the members valid until the return.
    const auto self = shared_from_this();
    _waitEnded = false;
    if (!IsDisposed()) {
        const auto end = [this](const Error& failure) {
            _awaitedError = failure;
            _waitEnded = true;
            // A stream that ends while Subscribe is still running finds _running true: it only
            // sets _waitEnded, and the coroutine goes on without being suspended.
            if (!_running) Resume();
        };
        _wait = stream::Subscribe(
            source, [this, box](stream::Value value) { _awaitedValue = box(value); }, end, [end] { end(nullptr); });
    }
    if (IsDisposed()) {
        // It was cancelled while it ran, and this is the first place where it can stop.
        frame.destroy();
        return true;
    }
    if (_waitEnded) return false;
    _running = false;
    _hasSuspended = true;
    return true;
}

stream::Box TaskState::TakeAwaited() {
    stream::Box value = std::move(_awaitedValue);
    if (_awaitedError) std::rethrow_exception(std::exchange(_awaitedError, nullptr));
    return value;
}

void TaskState::Resume() {
    const auto self = shared_from_this();
    if (owner.IsSet() && !owner) return Dispose();
    _running = true;
    frame.resume();
}

void TaskState::OnDispose() noexcept {
    _wait.Dispose();
    if (frame && !_running) frame.destroy();
}

void TaskState::Finish() noexcept {
    // Cleared first, so that OnDispose, if Dispose runs it from here, finds no frame to destroy a
    // second time.
    frame = nullptr;
    Dispose();
    // Before its first wait nobody has had the chance to ask for the outcome.
    if (error && _hasSuspended && !std::exchange(_observed, true)) {
        Log::Exception(error, owner ? owner.GetObject()->Path() : "a task");
    }
    RunGuarded([this] { _finished.End(nullptr); });
}

stream::Source TaskState::Outcome() {
    _observed = true;
    return [self = shared_from_this()](const stream::SinkPtr& out) {
        const auto link = std::make_shared<stream::Sink>(nullptr, nullptr, [self, out] {
            if (self->error) return out->OnError(self->error);
            if (!self->result)
                return out->OnError(std::make_exception_ptr(OperationCancelledError("A task was canceled.")));
            out->OnNext(self->result.get());
            out->OnCompleted();
        });
        out->Add(Subscription(link));
        self->_finished.Add(link);
    };
}

}  // namespace paxhaven::detail
