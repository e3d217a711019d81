/*
 * Measures, fills, shrinks, rounds and clips outlines in a plane, and makes rectangles and
 * ellipses. The functions share no state and take an outline as a ring of corners: indices wrap
 * around, so the first corner is not repeated at the end. Several of them depend on the sign of
 * the area to tell which side of an edge is the inside.
 */
#include "engine/art/recipe/polygon.h"

#include <algorithm>
#include <map>

namespace paxhaven {
namespace {

// Runs from its lower to its higher end; `winding` is 1 if the outline goes up along it and -1 if
// down. Level edges are not stored, so XAt does not divide by zero.
struct Edge {
    Vector2 low, high;
    int winding;

    float XAt(float y) const { return LerpUnclamped(low.x, high.x, (y - low.y) / (high.y - low.y)); }
};

// The product with the area makes the test work for both directions. Corners on a straight line
// give 0 and pass.
bool IsConvex(const Polygon& outline) {
    const float direction = SignedArea(outline);
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vector2 corner = outline[(i + 1) % n];
        if (Cross(corner - outline[i], outline[(i + 2) % n] - corner) * direction < 0) return false;
    }
    return true;
}

// Cuts the plane into bands at every corner; in a band, the inside is a row of trapezoids between pairs of edges.
std::vector<Triangle2D> TriangulateByBands(std::span<const Polygon> outlines) {
    std::vector<Edge> edges;
    std::vector<float> levels;
    for (const Polygon& outline : outlines) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
            levels.push_back(a.y);
            if (a.y != b.y) edges.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
        }
    }
    std::ranges::sort(levels);
    // Without repeated levels no band has a height of zero.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::map<std::pair<size_t, size_t>, std::vector<Vector2>> spans;  // per pair of edges: bottom and top levels
    for (size_t band = 1; band < levels.size(); ++band) {
        const float bottom = levels[band - 1], top = levels[band];
        std::vector<std::pair<float, size_t>> crossings;
        for (size_t i = 0; i < edges.size(); ++i) {
            // As every corner is a level, an edge cannot end inside a band: it spans the whole
            // band or misses it. Edges are ordered by their x halfway up, since they may meet at
            // the band's bottom or top.
            if (edges[i].low.y <= bottom && edges[i].high.y >= top)
                crossings.emplace_back(edges[i].XAt((bottom + top) / 2), i);
        }
        std::ranges::sort(crossings);
        int winding = 0;
        size_t left = 0;
        for (const auto& [x, edge] : crossings) {
            // A span opens when the winding leaves 0 and closes when it returns. Across an
            // anticlockwise square with a clockwise hole it goes -1, 0, -1, 0, which gives two
            // spans with the hole between them.
            if (winding == 0) left = edge;
            winding += edges[edge].winding;
            if (winding != 0) continue;
            auto& runs = spans[{left, edge}];
            // The same two edges in the next band up extend the trapezoid instead of starting
            // another, which saves triangles.
            if (!runs.empty() && runs.back().y == bottom)
                runs.back().y = top;
            else
                runs.emplace_back(bottom, top);
        }
    }

    std::vector<Triangle2D> triangles;
    for (const auto& [pair, runs] : spans) {
        const auto at = [&](size_t edge, float y) { return Vector2(edges[edge].XAt(y), y); };
        for (const Vector2& run : runs) {
            // Both triangles run anticlockwise, whichever way the outlines do. The fan in
            // Triangulate keeps the outline's own direction.
            triangles.push_back({at(pair.first, run.x), at(pair.second, run.x), at(pair.second, run.y)});
            triangles.push_back({at(pair.first, run.x), at(pair.second, run.y), at(pair.first, run.y)});
        }
    }
    return triangles;
}

}  // namespace

float SignedArea(std::span<const Vector2> outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

std::vector<Triangle2D> Triangulate(std::span<const Polygon> outlines) {
    // Two outlines go to the bands even if both are convex, as one may be a hole in the other.
    if (outlines.size() != 1 || !IsConvex(outlines[0])) return TriangulateByBands(outlines);
    const Polygon& outline = outlines[0];
    std::vector<Triangle2D> fan;
    for (size_t i = 2; i < outline.size(); ++i) fan.push_back({outline[0], outline[i - 1], outline[i]});
    return fan;
}

Polygon Inset(const Polygon& outline, float distance) {
    // A quarter turn to the left points inside an anticlockwise outline; for a clockwise one the
    // distance changes sign.
    const float inward = SignedArea(outline) < 0 ? -distance : distance;
    Polygon inset;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vector2 in = Normalized(outline[i] - outline[(i + n - 1) % n]);
        const Vector2 out = Normalized(outline[(i + 1) % n] - outline[i]);
        // The division stretches the mitre so that both edges move by the full distance: at a
        // right angle, a corner moves by 1 along each edge for a distance of 1. The lower limit
        // keeps a very sharp corner from shooting far away.
        const Vector2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.2F);
        inset.push_back(outline[i] + Vector2(-mitre.y, mitre.x) * inward);
    }
    return inset;
}

Polygon RoundCorners(const Polygon& points, float radius, int steps, bool closed) {
    if (radius <= 0) return points;
    Polygon rounded;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        const Vector2 corner = points[i];
        if (!closed && (i == 0 || i == n - 1)) {
            rounded.push_back(corner);
            continue;
        }
        const Vector2 back = points[(i + n - 1) % n] - corner, ahead = points[(i + 1) % n] - corner;
        // Just short of the middle of an edge, so that two curves never share a point.
        const float backShare = !closed && i == 1 ? 0.999F : 0.499F,
                    aheadShare = !closed && i == n - 2 ? 0.999F : 0.499F;
        // This is the length cut off each edge, which equals the arc's radius just at a right
        // angle. In a closed outline, a radius of 1 on edges 1.5 long is cut to about 0.75. The
        // end edges of an open path can give nearly their whole length, as their other end is not
        // rounded.
        const float reach = std::min({radius, glm::length(back) * backShare, glm::length(ahead) * aheadShare});
        const Vector2 from = Normalized(back) * reach, to = Normalized(ahead) * reach;
        // With this weight the rational curve is an arc of a circle.
        const float weight = glm::length(Normalized(back) - Normalized(ahead)) / 2;
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps), s = 1 - t;
            // A quadratic curve with the corner as its control point, from `from` at t = 0 to `to`
            // at t = 1. It adds steps + 1 points, and `steps` has to be at least 1.
            rounded.push_back(corner + (from * s * s + to * t * t) / (s * s + 2 * weight * s * t + t * t));
        }
    }
    return rounded;
}

Polygon ClipToTriangle(Polygon outline, Triangle2D triangle) {
    // Anticlockwise, the inside is to the left of each side, where the cross product is positive.
    // The outline is then cut by one side after another.
    if (SignedArea(triangle) < 0) std::swap(triangle[1], triangle[2]);
    for (size_t side = 0; side < 3 && !outline.empty(); ++side) {
        const Vector2 origin = triangle[side], along = triangle[(side + 1) % 3] - origin;
        Polygon kept;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
            const float depthA = Cross(along, a - origin), depthB = Cross(along, b - origin);
            if (depthA >= 0) kept.push_back(a);
            // The depths have different signs here, so the divisor is not zero. Depths of 3 and -1
            // cut the edge at 0.75 of its length.
            if ((depthA >= 0) != (depthB >= 0)) kept.push_back(LerpUnclamped(a, b, depthA / (depthA - depthB)));
        }
        outline = std::move(kept);
    }
    return outline;
}

Polygon RectangleOutline(Vector2 size) {
    const Vector2 half = size / 2.0F;
    return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
}

Polygon EllipseOutline(Vector2 radii, int sides) {
    Polygon outline;
    for (int i = 0; i < sides; ++i) {
        // Half a step off the bottom puts two corners level with each other there: four sides
        // start at 45 degrees.
        const float angle = 2 * kPi * (static_cast<float>(i) + 0.5F) / static_cast<float>(sides);
        outline.push_back(Vector2(std::sin(angle), -std::cos(angle)) * radii);
    }
    return outline;
}

}  // namespace paxhaven
