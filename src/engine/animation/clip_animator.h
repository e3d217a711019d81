#pragma once

#include <set>

#include "engine/scene/behaviour.h"

namespace paxhaven {

class AnimatorController;
struct AnimatorState;
struct AnimatorTransition;
enum class AnimatedProperty;

/// Moves the parts of its object by the states of a controller. Disabled, it holds its pose; when its object is
/// deactivated, it forgets its state, triggers and flags.
class ClipAnimator final : public Behaviour {
    REFLECTED(ClipAnimator, Behaviour);

public:
    /// A trigger stays set until a transition uses it. One that leads to the present state is used up to no effect.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const { return _flags.contains(name); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    const std::string& CurrentState() const;
    /// Jumps to a share of a state's clip.
    void Play(const std::string& state, float normalizedTime = 0);

private:
    /// One property of one part.
    struct Channel {
        std::string part;
        AnimatedProperty property;
        Ref<Transform> target;
        Vector3 rest;
        Vector3 value;
        /// How far it was from the clip when the state began. It fades during the transition.
        Vector3 lag;
    };

    void OnDisable() override;
    void LateUpdate() override;

    const AnimatorState& State() const;
    void BindParts();
    bool Holds(const AnimatorTransition& transition) const;
    void Enter(const AnimatorState& state, float time, float blendDuration);
    Vector3 Sample(const Channel& channel, float time) const;
    void Pose();

    Ref<AnimatorController> _controller;
    float _speed = 1;

    std::set<std::string> _triggers, _flags;
    std::vector<Channel> _channels;
    /// Null stands for the first.
    const AnimatorState* _state = nullptr;
    double _time = 0;
    float _blendDuration = 0;
    bool _bound = false;
    /// The pose is final, so a still animator leaves its transforms alone.
    bool _settled = false;
};

}  // namespace paxhaven
