/*
 * Fills shared mesh arrays with rotated quads. Quad `index` owns four vertices and UVs from 4 *
 * index and six triangle entries from 6 * index, so the arrays must be sized for the highest index
 * first.
 */
#include "foundation/helpers/geometry/mesh_utils.h"

namespace paxhaven::MeshUtils {

MeshArrays CreateEmptyMeshArrays(int quadCount) {
    const auto quads = static_cast<std::size_t>(quadCount);
    return {std::vector<Vector3>(4 * quads), std::vector<Vector2>(4 * quads), std::vector<std::uint32_t>(6 * quads),
            std::vector<Vector3>(4 * quads)};
}

void AddToMeshArrays(MeshArrays& mesh, int index, Vector3 position, float degrees, Vector3 baseSize, Vector2 uv00,
                     Vector2 uv11) {
    // Goes first: at() throws for a quad outside the arrays before any UV or triangle is written.
    UpdateMeshVertices(mesh.Vertices, index, position, degrees, baseSize);
    UpdateMeshUvs(index, mesh.Uvs, uv00, uv11);
    // Two triangles share the edge between corners 3 and 1. Quad 1 writes 4, 7, 5, 5, 7, 6 to
    // entries 6 to 11.
    for (int entry = 6 * index; const int corner : {0, 3, 1, 1, 3, 2}) mesh.Triangles.at(entry++) = 4 * index + corner;
}

void UpdateMeshVertices(std::vector<Vector3>& vertices, int index, Vector3 position, float degrees, Vector3 baseSize) {
    const Vector3 half = baseSize * 0.5F;
    int vertex = 4 * index;
    // A square's corners are quarter turns of one corner: at 0 degrees, half (1, 1) with turn 270
    // gives (-1, 1). The order matches the other branch, as UVs and triangles rely on it.
    if (half.x == half.y) {
        for (const float turn : {270.0F, 180.0F, 90.0F, 0.0F}) {
            vertices.at(vertex++) = position + GetQuaternionEuler(degrees - turn) * half;
        }
        return;
    }
    const Quaternion rotation = GetQuaternionEuler(degrees);
    for (const Vector3& corner : {Vector3(-half.x, half.y, 0), {-half.x, -half.y, 0}, {half.x, -half.y, 0}, half}) {
        vertices.at(vertex++) = position + rotation * corner;
    }
}

void UpdateMeshUvs(int index, std::vector<Vector2>& uvs, Vector2 uv00, Vector2 uv11) {
    // An index outside the array leaves the UVs as they are.
    if (index < 0 || index >= std::ssize(uvs) / 4) return;
    for (int vertex = 4 * index; const Vector2& uv : {{uv00.x, uv11.y}, uv00, {uv11.x, uv00.y}, uv11})
        uvs[vertex++] = uv;
}

Quaternion GetQuaternionEuler(float degrees) {
    // Built once, on the first call.
    static const auto table = [] {
        std::array<Quaternion, 360> rotations;
        for (int angle = 0; angle < 360; ++angle) rotations[angle] = AngleAxis(static_cast<float>(angle), kForward);
        return rotations;
    }();
    // Rounds to whole degrees and wraps negatives: -90 becomes 270, and -360 becomes 0.
    return table[(RoundToInt(degrees) % 360 + 360) % 360];
}

}  // namespace paxhaven::MeshUtils
