/*
 * Plays a controller's clips on the parts of an object, once a frame in LateUpdate. The first
 * update binds a channel to each animated property and records its rest value. Then at most one
 * transition is entered, the clock advances, and Pose writes rest and clip value together to the
 * transforms. A change of state stores in each channel its distance from the new clip, and Pose
 * fades that out, so only one clip is ever sampled.
 */
#include "engine/animation/clip_animator.h"

#include <algorithm>

#include "engine/animation/animator_controller.h"
#include "engine/animation/ease.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace paxhaven {
namespace {

Vector3 Neutral(AnimatedProperty property) {
    return Vector3(property == AnimatedProperty::Scale ? 1 : 0);
}

Vector3 RestOf(const Transform& part, AnimatedProperty property) {
    if (property == AnimatedProperty::Position) return part.LocalPosition();
    return property == AnimatedProperty::Scale ? part.LocalScale() : part.LocalEulerAngles();
}

void Move(Transform& part, AnimatedProperty property, Vector3 rest, Vector3 value) {
    switch (property) {
        case AnimatedProperty::Position: return part.SetLocalPosition(rest + value);
        // The order matters: with the rest rotation on the left, the clip turns the part about its
        // own axes as they stand at rest.
        case AnimatedProperty::Rotation: return part.SetLocalRotation(FromEuler(rest) * FromEuler(value));
        case AnimatedProperty::Scale: return part.SetLocalScale(rest * value);
    }
}

}  // namespace

REFLECT(ClipAnimator, _controller, _speed, METHOD(SetTrigger));

void ClipAnimator::SetBool(const std::string& name, bool value) {
    // Only flags that are true are stored, so clearing the set makes every flag false.
    if (value)
        _flags.insert(name);
    else
        _flags.erase(name);
}

const std::string& ClipAnimator::CurrentState() const {
    return State().name;
}

void ClipAnimator::Play(const std::string& state, float normalizedTime) {
    const AnimatorState& next = _controller->State(state);
    // The share becomes seconds: 0.5 of a 2 second clip starts at 1. A blend of 0 makes Pose
    // ignore the lag, hence the jump.
    Enter(next, normalizedTime * next.Duration(), 0);
}

void ClipAnimator::OnDisable() {
    // If only the component was switched off, the object is still active and everything is kept.
    // The channels survive in both cases, so the rest pose is not read again from parts that a
    // clip has already moved.
    if (GetSceneObject().ActiveInHierarchy()) return;
    _triggers.clear();
    _flags.clear();
    _state = nullptr;
    _time = _blendDuration = 0;
    _settled = false;
}

void ClipAnimator::LateUpdate() {
    // Not at creation: the parts may be made by another component of the object.
    if (!std::exchange(_bound, true)) BindParts();
    // Transitions are tried in the controller's order and the first usable one ends the search, so
    // earlier entries have priority.
    for (const AnimatorTransition& transition : _controller->Transitions()) {
        if (!Holds(transition)) continue;
        _triggers.erase(transition.trigger);
        // The trigger is already used up here, and the search goes on. Without this, an any-state
        // transition whose flag stays set would restart its target every frame. A transition that
        // names the present state as its source can still restart it.
        if (transition.from.empty() && transition.to == CurrentState()) continue;
        Enter(_controller->State(transition.to), 0, transition.duration);
        break;
    }
    _time += Time::DeltaTime() * _speed;
    if (!_settled) Pose();
}

const AnimatorState& ClipAnimator::State() const {
    const std::vector<AnimatorState>& states = _controller->States();
    // at(0) throws if the controller has no states.
    return _state ? *_state : states.at(0);
}

void ClipAnimator::BindParts() {
    for (const AnimatorState& state : _controller->States()) {
        for (const AnimationTrack& track : state.tracks) {
            const auto isSame = [&](const Channel& c) { return c.part == track.part && c.property == track.property; };
            // Channels are shared by all states, one for each pair of part and property. A state
            // without a track for a channel therefore brings it back to rest, instead of leaving
            // it where the last state put it.
            if (std::ranges::any_of(_channels, isSame)) continue;
            const Ref<SceneObject> part =
                track.part.empty() ? Ref(&GetSceneObject()) : GetSceneObject().Find(track.part);
            if (!part) {
                Log::Error(Path() + " has no part called " + track.part);
                continue;
            }
            Channel channel{
                track.part, track.property, &part->GetTransform(), RestOf(part->GetTransform(), track.property), {},
                {}};
            // A transition may be taken in this same update, and Enter needs a shown value to
            // measure the lag from.
            channel.value = Sample(channel, 0);
            _channels.push_back(std::move(channel));
        }
    }
}

bool ClipAnimator::Holds(const AnimatorTransition& transition) const {
    if (!transition.from.empty() && transition.from != CurrentState()) return false;
    if (transition.trigger.empty() && transition.flag.empty())
        return _time >= std::max(State().Duration(), _blendDuration);
    return (transition.trigger.empty() || _triggers.contains(transition.trigger)) &&
           (transition.flag.empty() || GetBool(transition.flag) == transition.is);
}

void ClipAnimator::Enter(const AnimatorState& state, float time, float blendDuration) {
    // The state must be set before the loop, since Sample reads the current one.
    _state = &state;
    _time = time;
    _blendDuration = blendDuration;
    _settled = false;
    for (Channel& channel : _channels) {
        // The last shown value already includes what was left of an earlier lag, so a transition
        // that interrupts another starts without a jump.
        channel.lag = channel.value - Sample(channel, time);
        if (channel.property != AnimatedProperty::Rotation) continue;
        // Angles take the short way round: from 350 to 10 the raw difference is 340, which becomes
        // -20.
        for (int i = 0; i < 3; ++i) channel.lag[i] = DeltaAngle(0, channel.lag[i]);
    }
}

Vector3 ClipAnimator::Sample(const Channel& channel, float time) const {
    Vector3 value = Neutral(channel.property);
    for (const AnimationTrack& track : State().tracks) {
        if (track.property != channel.property || track.part != channel.part) continue;
        const AnimationCurve* const curves[] = {&track.x, &track.y, &track.z};
        // An axis without keys stays neutral. If several tracks fit the channel, the last one with
        // keys for an axis decides it.
        for (int i = 0; i < 3; ++i)
            if (!curves[i]->Keys().empty()) value[i] = curves[i]->Evaluate(time);
    }
    return value;
}

void ClipAnimator::Pose() {
    const float duration = State().Duration();
    // A clip of length 0 must not loop, because fmod by 0 gives NaN.
    const bool loops = State().loop && duration > 0;
    const auto time = static_cast<float>(loops ? std::fmod(_time, duration) : _time);
    // Falls from 1 to 0 over the blend: halfway through, half of the lag is left.
    const float lagging =
        _blendDuration > 0 ? 1 - Evaluate(Ease::InOutSine, static_cast<float>(_time / _blendDuration)) : 0;
    for (Channel& channel : _channels) {
        channel.value = Sample(channel, time) + channel.lag * lagging;
        if (channel.target) Move(*channel.target, channel.property, channel.rest, channel.value);
    }
    // Set after the final pose has been written. A looping state never settles, and Enter clears
    // the mark.
    _settled = !loops && _time >= std::max(duration, _blendDuration);
}

}  // namespace paxhaven
