/*
 * Builds shapes as a plain list of triangles, each with its corners, normals and paint, and packs
 * them into indexed meshes. AddTriangle, AddFlat, AddSolid and Append add faces; Smooth then
 * rewrites the normals of those present, so faces added later keep the normals they came with.
 * Projected cuts flat decals to the shape of the surface and returns them as new geometry. ToMesh
 * comes last and merges equal corners into shared vertices.
 */
#include "engine/art/recipe/geometry.h"

#include <bit>
#include <map>
#include <tuple>

namespace paxhaven {
namespace {

/// Equal vertices hash alike: a zero of either sign counts as the same.
std::size_t HashOf(const MeshVertex& vertex) {
    std::uint64_t hash = 0xCBF29CE484222325U;
    const auto mix = [&](float value) {
        // The two zeros compare equal but differ in their sign bit, so hashing the raw bits could
        // make ToMesh miss an equal vertex.
        hash = (hash ^ std::bit_cast<std::uint32_t>(value == 0 ? 0.0F : value)) * 0x100000001B3U;
    };
    for (int axis = 0; axis < 3; ++axis) {
        mix(vertex.position[axis]);
        mix(vertex.normal[axis]);
    }
    mix(vertex.uv.x);
    mix(vertex.uv.y);
    // Alpha is widened before its shift because 128 << 24 no longer fits a 32-bit int.
    hash = (hash ^ vertex.color.r ^ (vertex.color.g << 8U) ^ (vertex.color.b << 16U) ^
            (static_cast<std::uint64_t>(vertex.color.a) << 24U)) *
           0x100000001B3U;
    hash = (hash ^ vertex.paint ^ (vertex.emission << 8U) ^ (vertex.window << 16U) ^
            (static_cast<std::uint64_t>(vertex.gloss) << 24U)) *
           0x100000001B3U;
    mix(vertex.swing);
    mix(vertex.swingPivot);
    // Multiplying carries differences upwards, while ToMesh picks a slot by the low bits, so the
    // high bits are folded down.
    return static_cast<std::size_t>(hash ^ (hash >> 29U));
}

// Reverses the winding and keeps each normal with its corner. The directions of the normals stay
// as they were; a caller that needs them turned does so itself.
void TurnInsideOut(Geometry::Face& face) {
    std::swap(face.corners[1], face.corners[2]);
    std::swap(face.normals[1], face.normals[2]);
}

// Faces the way that the ring's own direction implies, or the opposite way.
void AddCap(Geometry& solid, const std::vector<Vector3>& ring, const Paint& paint, bool reversed) {
    Vector3 area;
    // The fan's cross products add up to twice the ring's area along its normal. Where the ring is
    // concave, triangles of opposite sign cancel out, so the direction still holds.
    for (size_t i = 2; i < ring.size(); ++i) area += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    // A ring drawn together to a point, such as a tip, needs no cap and has no normal to give.
    if (glm::length(area) < 1e-7F) return;
    const Vector3 normal = glm::normalize(reversed ? -area : area);
    // The helper axis changes for a nearly vertical normal, since a cross product with a parallel
    // axis would be zero. As `u` x `v` is `normal`, a triangle of positive area in these
    // coordinates faces along it.
    const Vector3 u = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9F ? kUp : kForward));
    const Vector3 v = glm::cross(normal, u);
    Polygon outline;
    for (const Vector3& point : ring) outline.emplace_back(glm::dot(point - ring[0], u), glm::dot(point - ring[0], v));
    const auto place = [&](Vector2 point) { return ring[0] + u * point.x + v * point.y; };
    for (Triangle2D triangle : Triangulate({&outline, 1})) {
        if (SignedArea(triangle) < 0) std::swap(triangle[1], triangle[2]);
        solid.AddTriangle(place(triangle[0]), place(triangle[1]), place(triangle[2]), paint);
    }
}

// A triangle as seen along the y axis of a view: x and z in the view's space become the 2D corners
// and the height is dropped.
struct Footprint {
    Triangle2D corners;
    Rect box;

    Footprint(const Geometry::Face& face, const Matrix4& view) {
        for (size_t i = 0; i < 3; ++i) {
            const Vector3 seen = MultiplyPoint(view, face.corners[i]);
            corners[i] = {seen.x, seen.z};
        }
        box = Rect::FromMinMax(glm::min(corners[0], glm::min(corners[1], corners[2])),
                               glm::max(corners[0], glm::max(corners[1], corners[2])));
    }

    // Carries values at the corners to a point inside by its area weights. With b = (4, 0), c =
    // (0, 2) and p = (2, 1) the weights are 4/8 and 4/8, halfway between the second and third
    // values. Cross(b, c) is zero for a triangle seen edge-on, so Projected leaves such faces out
    // first.
    Vector3 Blend(const std::array<Vector3, 3>& values, Vector2 point) const {
        const Vector2 b = corners[1] - corners[0], c = corners[2] - corners[0], p = point - corners[0];
        return values[0] +
               ((values[1] - values[0]) * Cross(p, c) + (values[2] - values[0]) * Cross(b, p)) / Cross(b, c);
    }
};

}  // namespace

void Geometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c, const Paint& paint) {
    const Vector3 area = glm::cross(b - a, c - a);
    // A sliver has no direction to normalize, so it is dropped; callers may pass collapsed quads
    // without checking.
    if (glm::length(area) < 1e-8F) return;
    const Vector3 normal = glm::normalize(area);
    faces.push_back({{a, b, c}, {normal, normal, normal}, paint});
}

void Geometry::AddFlat(std::span<const Polygon> outlines, float height, const Paint& paint) {
    const auto place = [&](Vector2 point) { return Vector3(point.x, height, point.y); };
    for (Triangle2D triangle : Triangulate(outlines)) {
        // Outline y becomes world z, which flips the winding: (0, 0), (1, 0), (0, 1) has positive
        // area but would face down. Swapping makes the sheet face up.
        if (SignedArea(triangle) > 0) std::swap(triangle[1], triangle[2]);
        AddTriangle(place(triangle[0]), place(triangle[1]), place(triangle[2]), paint);
    }
}

// Joins consecutive rings with bands of quads and closes both ends. The rings need equally many
// points, matched by index. A band takes the paint of the ring it starts from, so the last ring's
// paint shows on the end cap alone.
void Geometry::AddSolid(std::span<const Ring> rings) {
    if (rings.size() < 2) return;
    // Collected apart, so that the volume and any turning below concern this solid and not the
    // faces added before.
    Geometry solid;
    for (size_t band = 1; band < rings.size(); ++band) {
        const auto &near = rings[band - 1].points, &far = rings[band].points;
        for (size_t i = 0; i < near.size(); ++i) {
            const size_t next = (i + 1) % near.size();
            solid.AddTriangle(near[i], near[next], far[next], rings[band - 1].paint);
            solid.AddTriangle(near[i], far[next], far[i], rings[band - 1].paint);
        }
    }
    // The first cap is reversed to agree with the sides: the whole shell then faces out, or the
    // whole shell faces in, depending on which way the rings run.
    AddCap(solid, rings.front().points, rings.front().paint, true);
    AddCap(solid, rings.back().points, rings.back().paint, false);

    // Sums six times the signed volume of the tetrahedra between an origin and each face: 6 for a
    // unit cube facing out, -6 for one facing in. A negative sum turns all faces, so callers may
    // run their rings either way. An origin on the solid keeps the terms small when it lies far
    // from zero.
    float volume = 0;
    const Vector3 origin = rings.front().points.front();
    for (const Face& face : solid.faces)
        volume += glm::dot(face.corners[0] - origin, glm::cross(face.corners[1] - origin, face.corners[2] - origin));
    for (Face& face : solid.faces) {
        if (volume < 0) {
            TurnInsideOut(face);
            for (Vector3& normal : face.normals) normal = -normal;
        }
        faces.push_back(face);
    }
}

void Geometry::Append(const Geometry& other, const Matrix4& matrix) {
    // Normals need the inverse transpose to stay at right angles under uneven scale: stretched to
    // double along x, a normal along (1, 1, 0) becomes one along (0.5, 1, 0). The matrix must
    // therefore be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;
    for (Face face : other.faces) {
        for (Vector3& corner : face.corners) corner = MultiplyPoint(matrix, corner);
        for (Vector3& normal : face.normals) normal = glm::normalize(normalMatrix * normal);
        // Mirroring reverses the winding, while the normals already come out of the matrix on the
        // right side, so the order alone is turned back.
        if (mirrors) TurnInsideOut(face);
        faces.push_back(face);
    }
}

void Geometry::Smooth(float degrees) {
    // Corners meet when they round to the same step of 0.0005: 1.0001 and 1.0002 both give 2000.
    const auto key = [](Vector3 p) {
        return std::tuple(RoundToInt(p.x * 2000), RoundToInt(p.y * 2000), RoundToInt(p.z * 2000));
    };
    // Weighing by the angle at the corner makes the result independent of how quads were split.
    std::map<std::tuple<int, int, int>, std::vector<std::pair<Vector3, float>>> meeting;
    // All normals are gathered before one is changed, so the result does not depend on faces
    // smoothed earlier.
    for (const Face& face : faces) {
        for (size_t i = 0; i < 3; ++i) {
            const Vector3 corner = face.corners[i];
            const float angle = Angle(face.corners[(i + 1) % 3] - corner, face.corners[(i + 2) % 3] - corner);
            // The small addition keeps a corner with almost no angle from weighing nothing.
            meeting[key(corner)].emplace_back(face.normals[i], angle + 0.01F);
        }
    }
    const float limit = std::cos(degrees * kDegToRad);
    for (Face& face : faces) {
        for (size_t i = 0; i < 3; ++i) {
            Vector3 sum;
            for (const auto& [normal, weight] : meeting[key(face.corners[i])])
                if (glm::dot(normal, face.normals[i]) >= limit) sum += normal * weight;
            face.normals[i] = glm::normalize(sum);
        }
    }
}

Geometry Geometry::Projected(const Geometry& decals, const Matrix4& view) const {
    std::vector<Footprint> prints;
    // Decals are already laid out in the view's x and z, hence the identity. Their y is not a
    // place but a lift off the surface, taken below from the first corner.
    for (const Face& decal : decals.faces) prints.emplace_back(decal, Matrix4(1));

    Geometry result;
    for (const Face& face : faces) {
        // Leaves out faces turned away from the view or almost edge-on, where a decal would smear.
        if (MultiplyVector(view, face.Normal()).y < 0.05F) continue;
        const Footprint surface(face, view);
        for (size_t d = 0; d < prints.size(); ++d) {
            if (!surface.box.Overlaps(prints[d].box)) continue;
            const Polygon piece = ClipToTriangle({surface.corners.begin(), surface.corners.end()}, prints[d].corners);
            // Two triangles overlap in a convex piece, so a fan from its first corner covers it.
            // Fewer than three corners add nothing.
            for (size_t i = 2; i < piece.size(); ++i) {
                const Triangle2D triangle{piece[0], piece[i - 1], piece[i]};
                if (std::abs(Cross(triangle[1] - triangle[0], triangle[2] - triangle[0])) < 1e-7F) continue;
                Face painted{.paint = decals.faces[d].paint};
                for (size_t c = 0; c < 3; ++c) {
                    painted.normals[c] = glm::normalize(surface.Blend(face.normals, triangle[c]));
                    // Blending the face's original corners puts the point straight back on the
                    // surface, with no need to invert the view.
                    painted.corners[c] =
                        surface.Blend(face.corners, triangle[c]) + painted.normals[c] * decals.faces[d].corners[0].y;
                }
                result.faces.push_back(painted);
            }
        }
    }
    return result;
}

Bounds Geometry::CalculateBounds() const {
    // Starting at a real corner keeps the origin out of the box of a shape that lies away from it.
    Bounds bounds{faces.empty() ? Vector3() : faces.front().corners[0], {}};
    for (const Face& face : faces) {
        for (const Vector3& corner : face.corners) bounds.Encapsulate(corner);
    }
    return bounds;
}

// Takes the faces of one kind, translucent meaning an alpha below 1, so one call for each kind
// covers them all.
MeshData Geometry::ToMesh(bool translucent) const {
    MeshData mesh;
    std::size_t corners = 0;
    for (const Face& face : faces)
        if ((face.paint.color.a < 1) == translucent) corners += 3;
    if (corners == 0) return mesh;
    mesh.indices.reserve(corners);
    mesh.vertices.reserve(corners / 2);
    // An open table of indices into the vertices, at most half full, finds every vertex already made.
    constexpr std::uint32_t kEmpty = ~std::uint32_t{0};
    // A power of two lets the mask stand in for a remainder, and the spare slots guarantee that a
    // search ends at an empty one. A box of 36 corners needs 72 and gets 128.
    std::size_t slots = 16;
    while (slots < 2 * corners) slots *= 2;
    std::vector<std::uint32_t> table(slots, kEmpty);
    const std::size_t mask = slots - 1;
    for (const Face& face : faces) {
        const Paint& paint = face.paint;
        if ((paint.color.a < 1) != translucent) continue;
        MeshVertex vertex{.color = Color32::From(paint.color),
                          .paint = static_cast<std::uint8_t>(paint.slot),
                          .emission = Color32::ToByte(paint.glow),
                          .window = Color32::ToByte(paint.window),
                          .gloss = Color32::ToByte(paint.gloss),
                          .swing = paint.swing,
                          .swingPivot = paint.swingPivot};
        for (size_t i = 0; i < 3; ++i) {
            vertex.position = face.corners[i];
            // Rounding lets normals that differ by tiny errors share a vertex: 0.7071 becomes
            // 724/1024.
            vertex.normal = glm::round(face.normals[i] * 1024.0F) / 1024.0F;
            std::size_t slot = HashOf(vertex) & mask;
            while (table[slot] != kEmpty && !(mesh.vertices[table[slot]] == vertex)) slot = (slot + 1) & mask;
            // Slots are never freed, so reaching an empty one proves that the vertex is new.
            if (table[slot] == kEmpty) {
                table[slot] = static_cast<std::uint32_t>(mesh.vertices.size());
                mesh.vertices.push_back(vertex);
            }
            mesh.indices.push_back(table[slot]);
        }
    }
    return mesh;
}

}  // namespace paxhaven
