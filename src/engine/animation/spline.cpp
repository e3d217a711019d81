/*
 * Turns knots into cubic Bezier segments and measures them once, in the constructor, so that later
 * queries can go by distance instead of curve parameter. A query multiplies t by the total length,
 * finds the segment holding that distance, then searches its samples for the curve parameter and
 * evaluates the Bezier there. _segments and _lengths belong together: segment i owns the samples
 * from i * kSamplesPerSegment to (i + 1) * kSamplesPerSegment, and neighbours share the one
 * between them. With fewer than two knots both stay empty.
 */
#include "engine/animation/spline.h"

#include <algorithm>

namespace paxhaven {
namespace {

constexpr int kSamplesPerSegment = 64;

}  // namespace

Vector3 Spline::Segment::Point(float u) const {
    const float v = 1 - u;
    return v * v * v * start + 3 * v * v * u * startHandle + 3 * v * u * u * endHandle + u * u * u * end;
}

Vector3 Spline::Segment::Velocity(float u) const {
    const float v = 1 - u;
    return 3 * v * v * (startHandle - start) + 6 * v * u * (endHandle - startHandle) + 3 * u * u * (end - endHandle);
}

Spline::Spline(std::vector<SplineKnot> knots, bool closed) : _knots(std::move(knots)), _closed(closed) {
    if (_knots.size() < 2) return;
    _lengths.push_back(0);
    // Summed in double, so that many small steps lose less to rounding before they are stored as
    // float.
    double length = 0;
    // A closed path has one more segment, from the last knot back to the first: three knots give 3
    // segments and 193 lengths closed, but 2 and 129 open.
    for (size_t knot = 0; knot < _knots.size() - (_closed ? 0 : 1); ++knot) {
        const Segment& segment = _segments.emplace_back(SegmentFrom(knot));
        for (int i = 0; i < kSamplesPerSegment; ++i) {
            length += glm::distance(segment.Point(static_cast<float>(i) / kSamplesPerSegment),
                                    segment.Point(static_cast<float>(i + 1) / kSamplesPerSegment));
            _lengths.push_back(static_cast<float>(length));
        }
    }
}

Spline::Segment Spline::SegmentFrom(size_t knot) const {
    const size_t next = (knot + 1) % _knots.size();
    const Vector3 start = _knots[knot].position;
    const Vector3 end = _knots[next].position;
    const float chord = glm::distance(start, end);
    return {start, start + Handle(knot, chord), end - Handle(next, chord), end};
}

// An automatic handle is sized by its own segment, so a short segment next to a long one makes no loop.
Vector3 Spline::Handle(size_t knot, float chord) const {
    if (_knots[knot].tangent) return *_knots[knot].tangent;
    const size_t count = _knots.size();
    const Vector3 here = _knots[knot].position;
    // An open end lacks a neighbour on one side, so the knot stands in for it and adds no
    // direction of its own.
    const Vector3 before = _closed || knot > 0 ? _knots[(knot + count - 1) % count].position : here;
    const Vector3 after = _closed || knot + 1 < count ? _knots[(knot + 1) % count].position : here;
    return Normalized(Normalized(here - before) + Normalized(after - here)) * (chord / 3);
}

Spline::LengthPlace Spline::FindIndexAtLength(float length) const {
    if (_segments.empty()) return {};
    for (size_t index = 0; index < _segments.size(); ++index) {
        const float start = _lengths[index * kSamplesPerSegment];
        const float own = _lengths[(index + 1) * kSamplesPerSegment] - start;
        // The strict test gives a distance on a boundary to the next segment: with segments 2 and
        // 3 long, 2 gives {1, 0, 0} and 3.5 gives {1, 0.5, 1.5}.
        if (length < start + own) return {index, own > 0 ? (length - start) / own : 0, length - start};
    }
    const size_t last = _segments.size() - 1;
    return {last, 1, _lengths.back() - _lengths[last * kSamplesPerSegment]};
}

Spline::Place Spline::Locate(float t) const {
    const LengthPlace place = FindIndexAtLength(Clamp01(t) * Length());
    // Within its curve, the samples' distances lead to the curve's own parameter.
    const auto first = _lengths.begin() + static_cast<std::ptrdiff_t>(place.index * kSamplesPerSegment);
    const float distance = *first + place.remaining;
    // The search ends before the segment's last sample, so after can be read even at the very end,
    // where u becomes (63 + 1) / 64 = 1.
    const auto after = std::upper_bound(first + 1, first + kSamplesPerSegment, distance);
    const float within = InverseLerp(*(after - 1), *after, distance);
    return {_segments[place.index], (static_cast<float>(after - first - 1) + within) / kSamplesPerSegment};
}

Vector3 Spline::EvaluatePosition(float t) const {
    if (_segments.empty()) return _knots.empty() ? Vector3() : _knots.front().position;
    const auto [segment, u] = Locate(t);
    return segment.Point(u);
}

Vector3 Spline::EvaluateTangent(float t) const {
    if (Length() == 0) return kForward;
    const auto [segment, u] = Locate(t);
    const Vector3 direction = Normalized(segment.Velocity(u));
    // At a sharp corner the curve comes to rest.
    return direction != Vector3() ? direction : Normalized(segment.end - segment.start);
}

Vector3 Spline::EvaluateUpVector(float t) const {
    return LookRotation(EvaluateTangent(t)) * kUp;
}

Spline Spline::Transformed(const Matrix4& matrix) const {
    std::vector<SplineKnot> knots = _knots;
    for (SplineKnot& knot : knots) {
        knot.position = MultiplyPoint(matrix, knot.position);
        if (knot.tangent) knot.tangent = MultiplyVector(matrix, *knot.tangent);
    }
    // Built anew, because a matrix that scales changes the distances and the automatic handles.
    return Spline(std::move(knots), _closed);
}

}  // namespace paxhaven
