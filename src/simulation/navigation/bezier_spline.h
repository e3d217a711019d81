#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "simulation/navigation/lasting_place.h"

namespace paxhaven {

/// Cubic curves end to end, which move with their object.
class BezierSpline final : public Component {
    REFLECTED(BezierSpline, Component);

public:
    int ControlPointCount() const { return static_cast<int>(points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    bool Loop() const { return loop; }

    /// These three are in world space. Each curve takes an equal share of `t`, which is clamped to 0..1.
    Vector3 GetPoint(float t) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetDirection(float t) const { return Normalized(GetVelocity(t)); }

    /// Turns it around without moving it.
    void Reverse();

    void CheckContent(ContentCheck& check) const override;

    /// In local space: the start, then three for each curve.
    std::vector<Vector3> points{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};

private:
    bool loop = false;
};

/// A spline measured by its length, so that something can travel it at an even speed. It keeps the shape that the
/// spline has now, and outlives it. Points are in world space, and `t01` is a share of the length.
class MovementSpline {
public:
    explicit MovementSpline(const BezierSpline& spline);

    float TotalLength() const { return _totalLength; }
    /// Exact at the two ends only.
    Vector3 GetPoint(float t01) const;
    Vector3 GetAdvancedPoint(float t01, int maxIterations = 100) const;
    /// As the spline's own.
    Vector3 GetVelocity(float t) const;

private:
    struct Location {
        int curve;
        float share, length;
    };

    Location Locate(float t01) const;
    Vector3 GetInnerPoint(int curve, float t) const;
    float Speed(int curve, float t) const;
    float ArcLength(int curve, float t) const;
    float Parameter(int curve, float length, int maxIterations) const;

    LastingPlace _place;
    std::vector<Vector3> _points;
    std::vector<float> _lengthPerInnerSplines;
    float _totalLength = 0;
};

}  // namespace paxhaven
