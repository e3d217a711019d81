#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace paxhaven {

/// A cubic curve that moves with its object. Aircraft park and are pushed back along these.
class BezierCurve final : public Component {
    REFLECTED(BezierCurve, Component);

public:
    /// These three are in world space. `t` is clamped to 0..1.
    Vector3 GetPoint(float t) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetDirection(float t) const { return Normalized(GetVelocity(t)); }
    /// Mirrors the curve along its local x axis.
    void Reverse();

    void CheckContent(ContentCheck& check) const override;

    /// The four control points, in local space.
    std::vector<Vector3> points{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
};

/// Marks a straight stretch in a scene.
class Line final : public Component {
    REFLECTED(Line, Component);

public:
    Vector3 p0, p1;
};

}  // namespace paxhaven
