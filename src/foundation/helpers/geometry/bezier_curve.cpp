/*
 * Evaluates the curve in local space and then takes the result to world space.
 */
#include "foundation/helpers/geometry/bezier_curve.h"

#include "foundation/helpers/geometry/bezier.h"

namespace paxhaven {

REFLECT(BezierCurve, points);
REFLECT(Line, p0, p1);

Vector3 BezierCurve::GetPoint(float t) const {
    // at() throws std::out_of_range when there are fewer than four points.
    return GetTransform().TransformPoint(Bezier::GetPoint(points.at(0), points.at(1), points.at(2), points.at(3), t));
}

Vector3 BezierCurve::GetVelocity(float t) const {
    const Vector3 local = Bezier::GetFirstDerivative(points.at(0), points.at(1), points.at(2), points.at(3), t);
    return MultiplyVector(GetTransform().LocalToWorld(), local);
}

void BezierCurve::Reverse() {
    // Flips the sign of the transform's x scale and leaves the points alone, so a second call
    // undoes the first.
    GetTransform().SetLocalScale(GetTransform().LocalScale() * Vector3(-1, 1, 1));
}

void BezierCurve::CheckContent(ContentCheck& check) const {
    check.Require(points.size() == 4, "a curve has four points");
}

}  // namespace paxhaven
