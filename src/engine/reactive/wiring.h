#pragma once

#include "engine/reactive/stream.h"

// How the operators join their chains. For the files of this folder only.

namespace paxhaven::stream {

inline OnValue ForwardTo(const SinkPtr& out) {
    return [out](Value value) { out->OnNext(value); };
}

/// A new link in front of `out`, disposed with it. Without handlers of its own, its end is the end of `out`.
inline SinkPtr LinkTo(const SinkPtr& out, OnValue next, Action completed = {}, OnFailure error = {}) {
    if (!completed) completed = [out] { out->OnCompleted(); };
    if (!error) error = [out](const Error& failure) { out->OnError(failure); };
    auto link = std::make_shared<Sink>(std::move(next), std::move(error), std::move(completed));
    out->Add(Subscription(link));
    return link;
}

inline void Feed(const Source& source, const SinkPtr& link) {
    if (!link->IsStopped()) source(link);
}

/// Subscribes to `source` on behalf of `out`.
inline void Connect(const Source& source, const SinkPtr& out, OnValue next, Action completed = {},
                    OnFailure error = {}) {
    Feed(source, LinkTo(out, std::move(next), std::move(completed), std::move(error)));
}

/// For an input whose completion means nothing to the result.
inline Action IgnoreCompletion() {
    return [] {};
}

/// Runs the caller's own code. What it throws fails the stream, and the result is then false.
template <class Code>
bool Attempt(Sink& out, Code&& code) {
    Error error;
    try {
        code();
        return true;
    } catch (...) {
        error = std::current_exception();
    }
    out.OnError(error);
    return false;
}

/// The same for code that emits. What is thrown further down the chain belongs to the publisher.
template <class Code, class Argument>
void AttemptStep(Sink& out, const Code& step, const Argument& argument) {
    Emitter emit(out);
    Error error;
    try {
        return step.CallWhileHeld(argument, emit);
    } catch (...) {
        if (emit.HasEmitted()) throw;
        error = std::current_exception();
    }
    out.OnError(error);
}

}  // namespace paxhaven::stream
