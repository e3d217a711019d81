/*
 * Advances a position along a straight line or a curve by speed and time, and reports the time
 * left over after arrival. The curve movers share a base that keeps progress as a share of the
 * length and mirrors it for backward travel. Each then evaluates its own spline at that share.
 */
#include "simulation/navigation/move_behaviours.h"

#include <algorithm>

#include "engine/animation/spline_container.h"
#include "simulation/navigation/bezier_spline.h"

namespace paxhaven {

MoveResult MoveTowardsBehaviour::Move(float speed, float deltaTime) {
    // A stationary move uses up its time here, as the leftover below is divided by the speed.
    if (speed == 0) return {_position, kForward, 0};
    const float step = speed * deltaTime;
    const float leftover = std::max(step - GetRemainingDistance(), 0.0F) / speed;
    const Vector3 before = std::exchange(_position, MoveTowards(_position, _destination, step));
    return {_position, _position - before, leftover};
}

float MoveAlongCurve::ProgressAfter(float speed, float deltaTime) const {
    return _length == 0 ? 1 : _progress01 + speed * deltaTime / _length;
}

MoveResult MoveAlongCurve::Evaluate(float speed, float deltaTime) const {
    const float progress = ProgressAfter(speed, deltaTime);
    const float reached = std::min(progress, 1.0F);
    MoveResult result = At(_backward ? 1 - reached : reached);
    // With length 10, progress 0.9, speed 2 and 1 second, progress becomes 1.1 and 0.5 seconds are
    // left.
    if (progress > 1) result.Leftover = _length * (progress - 1) / speed;
    return result;
}

MoveResult MoveAlongCurve::Move(float speed, float deltaTime) {
    const MoveResult result = Evaluate(speed, deltaTime);
    _progress01 = std::min(ProgressAfter(speed, deltaTime), 1.0F);
    return result;
}

// The base is built first, so the length is read before the pointer is moved into its member.
MoveAlongSplineBehaviour::MoveAlongSplineBehaviour(Ptr<MovementSpline> spline, bool backward)
    : MoveAlongCurve(spline->TotalLength(), backward), _movementSpline(std::move(spline)) {}

MoveResult MoveAlongSplineBehaviour::At(float t01) const {
    return {_movementSpline->GetAdvancedPoint(t01), _movementSpline->GetVelocity(t01)};
}

MoveAlongEngineSplineBehaviour::MoveAlongEngineSplineBehaviour(Ref<SplineContainer> spline, bool backward)
    : MoveAlongCurve(spline->Length(), backward), _spline(std::move(spline)) {}

MoveResult MoveAlongEngineSplineBehaviour::At(float t01) const {
    return {_spline->EvaluatePosition(t01), _spline->EvaluateTangent(t01)};
}

}  // namespace paxhaven
