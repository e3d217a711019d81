#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

/// Meshes of textured quads in the xy plane. Quad i owns the vertices 4i to 4i + 3, from its top-left corner
/// anticlockwise, and the triangle entries 6i to 6i + 5.
namespace paxhaven::MeshUtils {

struct MeshArrays {
    std::vector<Vector3> Vertices;
    std::vector<Vector2> Uvs;
    std::vector<std::uint32_t> Triangles;
    /// Left at zero.
    std::vector<Vector3> Normals;
};

MeshArrays CreateEmptyMeshArrays(int quadCount);
/// Both throw std::out_of_range for a quad that the arrays have no room for.
void AddToMeshArrays(MeshArrays& mesh, int index, Vector3 position, float degrees, Vector3 baseSize, Vector2 uv00,
                     Vector2 uv11);
void UpdateMeshVertices(std::vector<Vector3>& vertices, int index, Vector3 position, float degrees, Vector3 baseSize);
/// Ignores a quad that `uvs` has no room for.
void UpdateMeshUvs(int index, std::vector<Vector2>& uvs, Vector2 uv00, Vector2 uv11);

/// The rotation about z by the nearest whole degree, from a table.
Quaternion GetQuaternionEuler(float degrees);

}  // namespace paxhaven::MeshUtils
