/*
 * Evaluates chains of cubic curves in which each curve starts at the point where the one before it
 * ends. BezierSpline gives every curve an equal part of t, whatever its length. MovementSpline
 * measures the curves first and gives each a part in proportion to its length; GetAdvancedPoint
 * also evens out the pace within a curve by solving for the parameter that matches a distance.
 */
#include "simulation/navigation/bezier_spline.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/content_check.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/geometry/bezier.h"

namespace paxhaven {

REFLECT(BezierSpline, points, loop);

namespace {

using Points = std::vector<Vector3>;

Vector3 PointOf(const Points& p, int curve, float t) {
    // Neighbouring curves share a point: curve 0 uses points 0 to 3 and curve 1 uses 3 to 6.
    const std::size_t i = curve * 3;
    return Bezier::GetPoint(p.at(i), p.at(i + 1), p.at(i + 2), p.at(i + 3), t);
}

Vector3 TangentOf(const Points& p, int curve, float t) {
    const std::size_t i = curve * 3;
    return Bezier::GetFirstDerivative(p.at(i), p.at(i + 1), p.at(i + 2), p.at(i + 3), t);
}

/// The curve that `t` falls in, and the parameter within that.
std::pair<int, float> SelectCurve(const Points& points, float t) {
    // Seven points make (7 - 1) / 3 = 2 curves. A t of 0.75 then scales to 1.5, which is curve 1
    // at 0.5.
    const int count = (static_cast<int>(points.size()) - 1) / 3;
    if (t >= 1) return {count - 1, 1.0F};
    const float scaled = Clamp01(t) * static_cast<float>(count);
    const int curve = std::min(ToInt(scaled), count - 1);
    return {curve, scaled - static_cast<float>(curve)};
}

Vector3 VelocityOf(const Points& points, const Matrix4& localToWorld, float t) {
    const auto [curve, inner] = SelectCurve(points, t);
    // The derivative is by the curve's own parameter and is not scaled by the number of curves, so
    // its length is not the speed over the whole t.
    return MultiplyVector(localToWorld, TangentOf(points, curve, inner));
}

}  // namespace

Vector3 BezierSpline::GetPoint(float t) const {
    const auto [curve, inner] = SelectCurve(points, t);
    return GetTransform().TransformPoint(PointOf(points, curve, inner));
}

Vector3 BezierSpline::GetVelocity(float t) const {
    return VelocityOf(points, GetTransform().LocalToWorld(), t);
}

void BezierSpline::Reverse() {
    // Reversing the whole list also swaps the two inner points of each curve, so the shape stays
    // and only the direction turns: what was at 0.25 is now at 0.75.
    std::ranges::reverse(points);
}

void BezierSpline::CheckContent(ContentCheck& check) const {
    // Valid counts are 4, 7, 10 and so on.
    const bool isWhole = points.size() >= 4 && points.size() % 3 == 1;
    check.Require(isWhole, "a spline has a start and three points for each curve");
    // Testing isWhole first keeps front and back from being called on an empty list.
    check.Require(!isWhole || !loop || points.front() == points.back(), "a loop ends where it starts");
}

MovementSpline::MovementSpline(const BezierSpline& spline) : _place(spline.GetTransform()), _points(spline.points) {
    // Lengths are measured on the untransformed points, the same space in which Speed and
    // ArcLength work.
    for (std::size_t i = 0; i + 1 < _points.size(); i += 3) {
        const float length = Bezier::GetLength(_points[i], _points.at(i + 1), _points.at(i + 2), _points.at(i + 3));
        _lengthPerInnerSplines.push_back(length);
        _totalLength += length;
    }
}

Vector3 MovementSpline::GetPoint(float t01) const {
    const Location at = Locate(t01);
    // The share of the length is used directly as the curve's parameter, so the pace within a bent
    // curve can vary.
    return GetInnerPoint(at.curve, at.share);
}

Vector3 MovementSpline::GetAdvancedPoint(float t01, int maxIterations) const {
    const Location at = Locate(t01);
    return GetInnerPoint(at.curve, Parameter(at.curve, at.length, maxIterations));
}

Vector3 MovementSpline::GetVelocity(float t) const {
    return VelocityOf(_points, _place.LocalToWorld(), t);
}

MovementSpline::Location MovementSpline::Locate(float t01) const {
    const float length = _totalLength * t01;
    const int count = static_cast<int>(_lengthPerInnerSplines.size());
    float before = 0;
    for (int curve = 0; curve < count; ++curve) {
        const float own = _lengthPerInnerSplines[curve];
        // With curves of 10 and 30 and t01 at 0.5, the length is 20: past curve 0, and 10 into
        // curve 1, a share of 1/3. From t01 = 0 up, a curve of no length is passed over and never
        // divided by.
        if (length < before + own) return {curve, (length - before) / own, length - before};
        before += own;
    }
    // A t01 of 1 or more matches no curve above and lands on the end of the last.
    return {count - 1, 1, _lengthPerInnerSplines.at(count - 1)};
}

Vector3 MovementSpline::GetInnerPoint(int curve, float t) const {
    return MultiplyPoint(_place.LocalToWorld(), PointOf(_points, curve, t));
}

float MovementSpline::Speed(int curve, float t) const {
    return glm::length(TangentOf(_points, curve, t));
}

float MovementSpline::ArcLength(int curve, float t) const {
    // Three-point Gauss-Legendre: each a node and its weight.
    constexpr std::pair<float, float> kCubicQuadrature[] = {
        {-0.7745966F, 0.5555556F}, {0.0F, 0.8888889F}, {0.7745966F, 0.5555556F}};
    float sum = 0;
    // Each node is moved from the range -1 to 1 into 0 to t, and t / 2 below scales the sum to
    // match. At a constant speed of 6 and t = 0.5, the weights add up to 2 and the result is 0.25
    // * 2 * 6 = 3. For a bent curve the result is an estimate.
    for (const auto& [node, weight] : kCubicQuadrature) sum += weight * Speed(curve, t * (node + 1) / 2);
    return t / 2 * sum;
}

float MovementSpline::Parameter(int curve, float length, int maxIterations) const {
    // Newton's method, which falls back on bisection when it would leave the curve.
    float t = length / ArcLength(curve, 1), lower = 0, upper = 1;
    // With no iterations allowed, the first guess in proportion to the length is returned.
    for (int i = 0; i < maxIterations; ++i) {
        const float error = ArcLength(curve, t) - length;
        if (std::abs(error) < 0.01F) break;
        // Arc length grows at the rate Speed, so the error divided by it is the Newton step.
        float candidate = t - error / Speed(curve, t);
        // Arc length only grows with t, so a positive error means that t is too far and bounds the
        // answer from above. If the step from t = 0.4 falls below 0 while lower is 0, the next try
        // is 0.2.
        if (error > 0) {
            upper = t;
            if (!(candidate > 0)) candidate = (lower + t) / 2;
        } else {
            lower = t;
            // A speed of zero makes the step infinite, which this test and the one above turn into
            // a halving.
            if (candidate >= 1) candidate = (upper + t) / 2;
        }
        t = candidate;
    }
    return t;
}

}  // namespace paxhaven
