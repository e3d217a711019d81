#pragma once

#include <string>
#include <vector>

#include "engine/reactive/observable.h"

namespace paxhaven {

/// The store's own prompt that asks the player to rate the game without leaving it. Its answers come on later frames.
class IInAppReview {
public:
    static IInAppReview& Instance();
    virtual ~IInAppReview() = default;

    /// A token for one prompt; a failure's message is the name of the store's error.
    virtual Observable<std::string> RequestReviewFlow() = 0;
    /// Shows the prompt. The store never says what the player chose.
    virtual Observable<Unit> LaunchReviewFlow(const std::string& token) = 0;
    /// Every prompt that this device has shown, oldest first: the time of each, in Unix seconds.
    virtual std::vector<std::int64_t> Requests() const = 0;
    /// The words with which the game asks whether the player would rate it, as true of this device's store.
    virtual std::string QuestionKey() const = 0;
};

}  // namespace paxhaven
