/*
 * Builds triangle meshes in memory, measures them and works out which triangles belong to closed
 * surfaces. The shapes, AddTriangle and AddQuad end in AddFan, which gives each face vertices of
 * its own and so flat shading. The clockwise order of corners carries the meaning of front and
 * back: face normals, mirrored copies and the test for closedness rest on it. ClosedTriangles
 * leaves the mesh as it is; it judges whole connected parts first, then hands the result to
 * MarkPainted, which changes only triangles found open.
 */
#include "engine/render/mesh_data.h"

#include <map>
#include <numeric>
#include <unordered_map>

namespace paxhaven {
namespace {

/// Unlike Normalized, copes with the tiny cross products of small triangles.
Vector3 DirectionOf(Vector3 vector) {
    const float length = glm::length(vector);
    // A triangle without area has a zero cross product; it gets the up direction, where dividing
    // would give NaN.
    return length > 0 ? vector / length : kUp;
}

// Each triangle joins the first corner to two neighbouring ones, so the corners must outline a
// convex face: four give (0, 1, 2) and (0, 2, 3). The vertex comes by value, since it may be one
// of this mesh's own, which move when the list grows.
void AddFan(MeshData& mesh, std::span<const Vector3> corners, Vector3 normal, MeshVertex vertex) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    vertex.normal = DirectionOf(normal);
    for (const Vector3& corner : corners) {
        vertex.position = corner;
        mesh.vertices.push_back(vertex);
    }
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

// The normal and up must be unit vectors at right angles. With normal -Z and up +Y, x becomes
// (0.5, 0, 0), and the corners start at the bottom left as seen from the front, which is where
// AddQuad puts UV (0, 0).
void AddSquare(MeshData& mesh, Vector3 center, Vector3 normal, Vector3 up) {
    const Vector3 y = up / 2.0F;
    const Vector3 x = glm::cross(normal, y);
    mesh.AddQuad(center - x - y, center - x + y, center + x + y, center + x - y);
}

}  // namespace

MeshData MeshData::Cube() {
    MeshData mesh;
    for (const Vector3& side : {kRight, -kRight, kForward, -kForward}) AddSquare(mesh, side / 2.0F, side, kUp);
    // The top and bottom need another up direction: with kUp the cross product in AddSquare would
    // be zero and the square would shrink to a line.
    for (const Vector3& side : {kUp, -kUp}) AddSquare(mesh, side / 2.0F, side, kForward);
    return mesh;
}

MeshData MeshData::Quad() {
    MeshData mesh;
    AddSquare(mesh, {}, -kForward, kUp);
    return mesh;
}

MeshData MeshData::Plane() {
    MeshData mesh;
    AddSquare(mesh, {}, kUp, kForward);
    return mesh;
}

Bounds MeshData::CalculateBounds() const {
    if (vertices.empty()) return {};
    // Starting from a vertex and not from zero keeps the origin out of the box of a mesh that lies
    // away from it.
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromMinMax(min, max);
}

void VertexExtent::Add(const MeshVertex& vertex) {
    _min = _any ? glm::min(_min, vertex.position) : vertex.position;
    _max = _any ? glm::max(_max, vertex.position) : vertex.position;
    _any = true;
    // A lowest pivot of 0 stands for none yet. Vertices that do not swing are passed over, or
    // their pivot of 0 would count as a limb's.
    if (vertex.swing != 0 && (_lowest == 0 || vertex.swingPivot < _lowest)) _lowest = vertex.swingPivot;
}

Bounds VertexExtent::Box() const {
    return _any ? Bounds::FromMinMax(_min, _max) : Bounds();
}

void MeshData::AddTriangle(Vector3 a, Vector3 b, Vector3 c, const MeshVertex& surface) {
    AddFan(*this, std::array{a, b, c}, glm::cross(b - a, c - a), surface);
}

void MeshData::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, const MeshVertex& surface) {
    // The cross product of the diagonals takes in all four corners, so a quad that is slightly
    // bent gets one normal between those of its two triangles.
    AddFan(*this, std::array{a, b, c, d}, glm::cross(c - a, d - b), surface);
    auto vertex = vertices.end() - 4;
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) (vertex++)->uv = uv;
}

void MeshData::Append(const MeshData& other, const Matrix4& matrix) {
    // The loop below grows the list that it would be reading, so a mesh added to itself is copied
    // first.
    if (&other == this) return Append(MeshData(other), matrix);

    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly:
    // doubling X turns the direction (1, 1, 0) into (0.5, 1, 0) before it is normalized. The
    // matrix must have an inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (MeshVertex vertex : other.vertices) {
        vertex.position = MultiplyPoint(matrix, vertex.position);
        vertex.normal = DirectionOf(normalMatrix * vertex.normal);
        // The pivot is a height alone, so it is carried as a point on the Y axis: 0.9 under a
        // scale of 2 and a lift of 1 becomes 2.8.
        vertex.swingPivot = MultiplyPoint(matrix, kUp * vertex.swingPivot).y;
        vertices.push_back(vertex);
    }
    // Mirroring turns clockwise corners anticlockwise, so the last two change places: 0, 1, 2
    // added after four vertices become 4, 6, 5.
    const bool mirrors = glm::determinant(linear) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        const std::uint32_t* corner = &other.indices[i];
        indices.insert(indices.end(),
                       {first + corner[0], first + corner[mirrors ? 2 : 1], first + corner[mirrors ? 1 : 2]});
    }
}

void MeshData::RecalculateNormals() {
    // The sums must start from zero, or the old normals would weigh in the new ones.
    for (MeshVertex& vertex : vertices) vertex.normal = {};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex& a = vertices.at(indices[i]);
        MeshVertex& b = vertices.at(indices[i + 1]);
        MeshVertex& c = vertices.at(indices[i + 2]);
        // The length of the cross product is twice the triangle's area, so large triangles count
        // for more. Only corners that share an index are smoothed together; vertices that merely
        // lie in the same place keep a hard edge.
        const Vector3 weighted = glm::cross(b.position - a.position, c.position - a.position);
        for (MeshVertex* vertex : {&a, &b, &c}) vertex->normal += weighted;
    }
    for (MeshVertex& vertex : vertices) vertex.normal = DirectionOf(vertex.normal);
}

namespace {

/// Gives the triangles of open surfaces that are painted on others their closure (see MeshData::Closure).
void MarkPainted(const MeshData& mesh, std::vector<MeshData::Closure>& closed) {
    // A marking lies in a layer some millimetres above what it is painted on; and one open surface above another, so
    // that two markings cannot each be the other's ground.
    constexpr float kPaint = MeshData::kPaintedHeight;
    constexpr float kAbove = 1e-4F;
    constexpr float kPlace = 1e-3F;
    constexpr int kCells = 128;
    struct Flat {
        std::size_t triangle;
        float height;
        Vector2 a, b, c;
    };
    std::vector<Flat> flats;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const Vector3 a = mesh.vertices[mesh.indices[t * 3]].position,
                      b = mesh.vertices[mesh.indices[t * 3 + 1]].position,
                      c = mesh.vertices[mesh.indices[t * 3 + 2]].position;
        // Keeps triangles that are level to within a millimetre and face up. Those without area
        // drop out too, as their cross product is zero.
        if (std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}) > kPlace || glm::cross(b - a, c - a).y <= 0) continue;
        flats.push_back({t, a.y, {a.x, a.z}, {b.x, b.z}, {c.x, c.z}});
    }
    if (flats.empty()) return;

    // The flat triangles by the cells of a grid over the mesh that they cross.
    const Bounds bounds = mesh.CalculateBounds();
    const Vector2 corner(bounds.Min().x, bounds.Min().z);
    // The longer side is cut into 128 square cells, so 64 units give cells of 0.5. The lower limit
    // avoids dividing by zero when the mesh has no width.
    const float cell = std::max({bounds.Size().x, bounds.Size().z, kPlace}) / kCells;
    const auto cellOf = [&](Vector2 point) {
        // A point on the far edge would fall in cell 128, so it is brought back to 127.
        return glm::clamp(glm::ivec2(glm::floor((point - corner) / cell)), 0, kCells - 1);
    };
    std::vector<std::vector<std::uint32_t>> cells(kCells * kCells);
    for (std::uint32_t f = 0; f < flats.size(); ++f) {
        // The triangle goes into each cell that its box touches, widened by the tolerance that
        // `inside` allows. A corner just over an edge then still finds it by looking in its own
        // cell alone.
        const glm::ivec2 low = cellOf(glm::min(flats[f].a, glm::min(flats[f].b, flats[f].c)) - kPlace);
        const glm::ivec2 high = cellOf(glm::max(flats[f].a, glm::max(flats[f].b, flats[f].c)) + kPlace);
        for (int x = low.x; x <= high.x; ++x)
            for (int y = low.y; y <= high.y; ++y) cells[y * kCells + x].push_back(f);
    }
    const auto inside = [](Vector2 point, const Flat& flat) {
        const auto side = [&](Vector2 from, Vector2 to) {
            const Vector2 edge = to - from;
            const float length = glm::length(edge);
            // The signed distance from the edge's line, positive outside. For the edge from (0, 0)
            // to (0, 1), the point (0.5, 0.8) gives -0.5 and is within, while (-0.5, 0.8) gives
            // 0.5 and is not. An edge without length shuts nothing out.
            return length <= 0 || (edge.x * (point.y - from.y) - edge.y * (point.x - from.x)) / length <= kPlace;
        };
        // The corners of a triangle that faces up run clockwise in (x, z).
        return side(flat.a, flat.b) && side(flat.b, flat.c) && side(flat.c, flat.a);
    };
    for (const Flat& flat : flats) {
        if (closed[flat.triangle] != MeshData::Closure::Open) continue;
        // Each corner may find a ground of its own, so a marking may lie across the seam between
        // two triangles.
        const bool lies = std::ranges::all_of(std::array{flat.a, flat.b, flat.c}, [&](Vector2 point) {
            const glm::ivec2 at = cellOf(point);
            return std::ranges::any_of(cells[at.y * kCells + at.x], [&](std::uint32_t other) {
                const Flat& under = flats[other];
                const float depth = flat.height - under.height;
                // Triangles marked earlier in this loop still count as open, so the outcome does
                // not hang on their order.
                const bool open = closed[under.triangle] == MeshData::Closure::Open ||
                                  closed[under.triangle] == MeshData::Closure::Painted;
                // A stripe at 0.02 over an open road at 0 has a depth of 0.02 and passes; the road
                // over the stripe has -0.02 and fails. Ground of a closed surface is never marked
                // itself, so there a level or slightly sunken marking passes too.
                const bool below = open ? depth >= kAbove : depth >= -kPlace;
                return under.triangle != flat.triangle && below && depth <= kPaint && inside(point, under);
            });
        });
        if (lies) closed[flat.triangle] = MeshData::Closure::Painted;
    }
}

}  // namespace

std::vector<MeshData::Closure> MeshData::ClosedTriangles() const {
    // Corners are told apart by their place alone, to the millimetre: a box's sides have corners of their own for
    // their normals, and parts placed side by side meet within a rounding.
    constexpr float kPlace = 1e-3F;
    const auto keyOf = [](Vector3 place) {
        // Both 1.0004 and 0.9996 round to step 1000, and so are one place.
        const glm::i64vec3 steps = glm::round(place / kPlace);
        return std::tuple(steps.x, steps.y, steps.z);
    };
    const auto hashKey = [](const std::tuple<std::int64_t, std::int64_t, std::int64_t>& key) {
        const auto [x, y, z] = key;
        return std::hash<std::int64_t>()(x) * 31 ^ std::hash<std::int64_t>()(y) * 17 ^ std::hash<std::int64_t>()(z);
    };
    std::unordered_map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, std::uint32_t, decltype(hashKey)> places(
        vertices.size(), hashKey);
    std::vector<std::uint32_t> placeOf(vertices.size());
    std::vector<Vector3> placed;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The next free number is the count of places so far, which keeps it equal to the place's
        // index in `placed`.
        const auto [known, isNew] =
            places.try_emplace(keyOf(vertices[i].position), static_cast<std::uint32_t>(places.size()));
        if (isNew) placed.push_back(vertices[i].position);
        placeOf[i] = known->second;
    }

    const std::size_t triangles = TriangleCount();
    std::vector<std::size_t> part(triangles);
    std::iota(part.begin(), part.end(), std::size_t{0});
    // Follows the links to the triangle that stands for the whole part, and shortens them on the
    // way so that later searches are quick.
    const auto root = [&](std::size_t triangle) {
        while (part[triangle] != triangle) triangle = part[triangle] = part[part[triangle]];
        return triangle;
    };
    // Each edge, from one place to another, counts +1 one way and -1 the other; the first triangle on it joins the
    // others to its part.
    struct Edge {
        int balance = 0;
        std::size_t triangle = 0;
    };
    std::unordered_map<std::uint64_t, Edge> edges;
    for (std::size_t t = 0; t < triangles; ++t) {
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t from = placeOf[indices[t * 3 + corner]];
            const std::uint32_t to = placeOf[indices[t * 3 + (corner + 1) % 3]];
            // The edge has shrunk to a point. The triangle's other two then run the same way there
            // and back, and cancel out by themselves.
            if (from == to) continue;
            const auto [low, high] = std::minmax(from, to);
            // The lower place fills the upper half of the key, so both directions share one entry:
            // 2 to 5 adds 1, 5 to 2 takes 1 away, and the sum of 0 means that the edge is met.
            const auto [edge, isNew] = edges.try_emplace(std::uint64_t{low} << 32 | high, Edge{0, t});
            edge->second.balance += from < to ? 1 : -1;
            if (!isNew) part[root(t)] = root(edge->second.triangle);
        }
    }

    // An edge may be met by several shorter ones along the same line, where a face is split and its neighbour is not.
    // Along each line the edges left over must cancel out everywhere, each stretch as often one way as the other.
    struct Stretch {
        // Distances along the line's direction, `from` being the smaller.
        float from, to;
        int balance;
        std::uint64_t edge;
    };
    const auto lineOf = [&](Vector3 a, Vector3 b) {
        Vector3 along = glm::normalize(b - a);
        // The first component that is clearly not zero is made positive, so that edges running
        // opposite ways give the same line. The threshold keeps rounding noise from deciding the
        // sign.
        const int first = std::abs(along.x) > 1e-4F ? 0 : std::abs(along.y) > 1e-4F ? 1 : 2;
        if (along[first] < 0) along = -along;
        // The point of the line nearest the origin is the same for each edge along it, and with
        // the direction it names the line.
        const Vector3 nearest = a - along * glm::dot(a, along);
        const glm::i64vec3 direction = glm::round(along * 1e4F);
        const glm::i64vec3 offset = glm::round(nearest / kPlace);
        return std::pair(std::array{direction.x, direction.y, direction.z, offset.x, offset.y, offset.z}, along);
    };
    std::map<std::array<std::int64_t, 6>, std::vector<Stretch>> lines;
    for (const auto& [key, edge] : edges) {
        if (edge.balance == 0) continue;
        const Vector3 low = placed[key >> 32], high = placed[key & 0xFFFFFFFFU];
        const auto [line, along] = lineOf(low, high);
        const float from = glm::dot(low, along), to = glm::dot(high, along);
        // The balance counts from the lower place to the higher. Where that runs against the line,
        // the ends are swapped and the sign with them.
        lines[line].push_back(from < to ? Stretch{from, to, edge.balance, key} : Stretch{to, from, -edge.balance, key});
    }
    std::unordered_map<std::uint64_t, bool> metAlong;
    for (auto& [line, stretches] : lines) {
        if (stretches.size() < 2) continue;
        std::vector<std::pair<float, int>> changes;
        for (const Stretch& stretch : stretches) {
            changes.emplace_back(stretch.from, stretch.balance);
            changes.emplace_back(stretch.to, -stretch.balance);
        }
        std::ranges::sort(changes);
        int balance = 0;
        bool cancels = true;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            // The running sum is the surplus between this change and the next. An edge from 0 to 2
            // with +1, met by two with -1 from 0 to 1 and 1 to 2, is off zero only between changes
            // at the same spot, which the tolerance lets pass.
            balance += changes[i].second;
            const bool last = i + 1 == changes.size();
            if (balance != 0 && (last || changes[i + 1].first - changes[i].first > kPlace)) cancels = false;
        }
        // One stretch that does not cancel leaves all the edges of this line open.
        if (!cancels) continue;
        for (const Stretch& stretch : stretches) {
            metAlong[stretch.edge] = true;
            // Surfaces that meet along the line become one part, so an opening in either counts
            // for both.
            part[root(edges[stretch.edge].triangle)] = root(edges[stretches.front().edge].triangle);
        }
    }

    // What is left open; and whether all of a part's open edges lie along its lowest height.
    std::vector<float> lowest(triangles, std::numeric_limits<float>::infinity());
    std::vector<float> highest(triangles, -std::numeric_limits<float>::infinity());
    for (std::size_t t = 0; t < triangles; ++t) {
        for (int corner = 0; corner < 3; ++corner) {
            const float height = vertices[indices[t * 3 + corner]].position.y;
            // Heights are kept under the part's root, so this must come after the last joining of
            // parts.
            lowest[root(t)] = std::min(lowest[root(t)], height);
            highest[root(t)] = std::max(highest[root(t)], height);
        }
    }
    std::vector<Closure> ofPart(triangles, Closure::Closed);
    for (const auto& [key, edge] : edges) {
        if (edge.balance == 0 || metAlong.contains(key)) continue;
        const std::size_t own = root(edge.triangle);
        // Both ends must lie at the part's lowest height, and the part must rise above it. A flat
        // sheet has all its edges at its lowest height, and without the last condition would pass
        // for a box without a bottom.
        const bool below = std::abs(placed[key >> 32].y - lowest[own]) <= kPlace &&
                           std::abs(placed[key & 0xFFFFFFFFU].y - lowest[own]) <= kPlace &&
                           highest[own] - lowest[own] > kPlace;
        // Open outweighs OpenBelow whatever the order of the edges, which an unordered map does
        // not fix.
        if (!below)
            ofPart[own] = Closure::Open;
        else if (ofPart[own] == Closure::Closed)
            ofPart[own] = Closure::OpenBelow;
    }
    std::vector<Closure> closed(triangles);
    for (std::size_t t = 0; t < triangles; ++t) closed[t] = ofPart[root(t)];
    // This comes last because it needs to know of each triangle, and of the ground under it,
    // whether it is open.
    MarkPainted(*this, closed);
    return closed;
}

}  // namespace paxhaven
