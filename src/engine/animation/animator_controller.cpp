/*
 * Holds the lookups and the content check for a graph of named states. Transitions refer to states
 * by name, so CheckContent tests both of their ends with the same search that State uses at run
 * time.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace paxhaven {

REFLECT(AnimationTrack, part, property, x, y, z);
REFLECT(AnimatorState, name, loop, tracks);
REFLECT(AnimatorTransition, from, to, trigger, flag, is, duration);
REFLECT(AnimatorController, _states, _transitions);

float AnimatorState::Duration() const {
    // Starting from 0 gives a state with no tracks, or with keys at time 0 alone, a duration of 0.
    float duration = 0;
    for (const AnimationTrack& track : tracks)
        duration = std::max({duration, track.x.EndTime(), track.y.EndTime(), track.z.EndTime()});
    return duration;
}

const AnimatorState& AnimatorController::State(std::string_view name) const {
    // The first state of that name wins. The result refers into _states, so it lasts only as long
    // as that list is unchanged.
    const auto state = std::ranges::find(_states, name, &AnimatorState::name);
    if (state == _states.end()) throw InvalidOperationError(Path() + " has no state " + std::string(name));
    return *state;
}

bool AnimatorController::HasState(std::string_view name) const {
    return std::ranges::find(_states, name, &AnimatorState::name) != _states.end();
}

void AnimatorController::CheckContent(ContentCheck& check) const {
    check.Require(!_states.empty(), "an animator needs a state");
    for (const AnimatorTransition& transition : _transitions) {
        // An empty source stands for any state and needs no match, but the target must always
        // exist.
        check.Require(transition.from.empty() || HasState(transition.from), "no state is called " + transition.from);
        check.Require(HasState(transition.to), "no state is called " + transition.to);
    }
}

}  // namespace paxhaven
