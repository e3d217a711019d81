/*
 * Moves an object along its container's world spline by adding the share of the duration that each
 * frame covers to a time from 0 to 1.
 */
#include "engine/animation/spline_animator.h"

#include "engine/animation/spline_container.h"
#include "engine/core/time.h"

namespace paxhaven {

REFLECT(SplineAnimator, _container, _duration, _startOffset, _loop, _facesForward, _playing);

void SplineAnimator::SetNormalizedTime(float time) {
    _time = _loop ? Repeat(time, 1) : Clamp01(time);
    // Without a loop the sum may pass 1 and the spline clamps it: an offset of 0.25 reaches the
    // end at time 0.75.
    const float place = _loop ? Repeat(_time + _startOffset, 1) : _time + _startOffset;
    const Spline& spline = _container->WorldSpline();
    if (_facesForward) GetTransform().SetRotation(LookRotation(spline.EvaluateTangent(place)));
    GetTransform().SetPosition(spline.EvaluatePosition(place));
}

void SplineAnimator::Update() {
    if (!_playing) return;
    SetNormalizedTime(_time + Time::DeltaTime() / _duration);
    _playing = _loop || _time < 1;
}

void SplineAnimator::CheckContent(ContentCheck& check) const {
    check.Require(_duration > 0, "the duration must be above 0");
}

}  // namespace paxhaven
