/*
 * Subscribes to a stream on construction and records its values, its failure text and its
 * completion for a test to check.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

/// All that a stream has said so far.
template <class T>
struct Outcome {
    explicit Outcome(const Observable<T>& stream)
        : subscription(stream.Subscribe([this](const T& value) { values.push_back(value); },
                                        [this](const Error& failure) { error = MessageOf(failure); },
                                        [this] { completed = true; })) {}

    bool HasEnded() const { return completed || !error.empty(); }

    std::vector<T> values;
    std::string error;
    bool completed = false;
    // Declared last, so the other fields exist before subscribing can call back into them.
    Subscription subscription;
};

}  // namespace paxhaven
