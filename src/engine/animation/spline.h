#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/codec.h"

namespace paxhaven {

struct SplineKnot {
    Vector3 position;
    /// The Bezier handle that leaves the knot, relative to it; the arriving one mirrors it. Zero makes a sharp
    /// corner. Without one, the knot is rounded toward its neighbours.
    std::optional<Vector3> tangent;

    bool operator==(const SplineKnot&) const = default;
};

/// A smooth path through knots. It is evaluated by normalised length: equal steps of `t` cover equal distances.
/// `t` is clamped to 0..1.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<SplineKnot> knots, bool closed = false);

    const std::vector<SplineKnot>& Knots() const { return _knots; }
    bool IsClosed() const { return _closed; }
    float Length() const { return _lengths.empty() ? 0 : _lengths.back(); }

    /// Where a distance from the start falls: the curve between two knots, the fraction of that curve's length and
    /// the distance into it. Past the end, the whole of the last curve.
    struct LengthPlace {
        size_t index = 0;
        float fraction = 0, remaining = 0;

        bool operator==(const LengthPlace&) const = default;
    };
    LengthPlace FindIndexAtLength(float length) const;

    Vector3 EvaluatePosition(float t) const;
    /// The direction of travel, of unit length. Forward for a path of no length.
    Vector3 EvaluateTangent(float t) const;
    /// Square to the tangent and as near to the world's up as can be.
    Vector3 EvaluateUpVector(float t) const;

    Spline Transformed(const Matrix4& matrix) const;

private:
    struct Segment {
        Vector3 start, startHandle, endHandle, end;

        Vector3 Point(float u) const;
        Vector3 Velocity(float u) const;
    };
    struct Place {
        const Segment& segment;
        float u;
    };

    Segment SegmentFrom(size_t knot) const;
    Vector3 Handle(size_t knot, float chord) const;
    Place Locate(float t) const;

    std::vector<SplineKnot> _knots;
    bool _closed = false;
    std::vector<Segment> _segments;
    /// The distance from the start at each sample.
    std::vector<float> _lengths;
};

/// A list of knots, or `{closed: such a list}`. A knot is `[x, y, z]` or `{position: ..., tangent: ...}`.
DECLARE_CODEC(Spline, Other);

}  // namespace paxhaven
