#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/assets/asset.h"

namespace paxhaven {

ENUM(AnimatedProperty, Position, Rotation, Scale);

/// Moves one part away from its rest pose: a position is added, a rotation is about the part's own axes, and a scale
/// multiplies. The curves run over seconds; an axis without one rests.
struct AnimationTrack {
    REFLECTED(AnimationTrack);

    /// A path of names below the animator's object. Empty is the object itself.
    std::string part;
    AnimatedProperty property = AnimatedProperty::Rotation;
    AnimationCurve x, y, z;
};

/// A clip, as long as its longest curve. With constant curves it is a pose, and with no track the rest pose.
struct AnimatorState {
    REFLECTED(AnimatorState);

    float Duration() const;

    std::string name;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

/// Taken when all that it names holds. With neither a trigger nor a flag it waits for the end of the clip.
struct AnimatorTransition {
    REFLECTED(AnimatorTransition);

    /// Empty is any state.
    std::string from;
    std::string to;
    std::string trigger;
    std::string flag;
    /// The value that the flag must have.
    bool is = true;
    /// The seconds in which the parts ease over to the new state.
    float duration = 0;
};

/// The states of a ClipAnimator, of which the first is the one it starts in, and the ways between them.
class AnimatorController final : public Asset {
    REFLECTED(AnimatorController, Asset);

public:
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    /// Throws when there is none.
    const AnimatorState& State(std::string_view name) const;
    bool HasState(std::string_view name) const;

    void CheckContent(ContentCheck& check) const override;

private:
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
};

}  // namespace paxhaven
