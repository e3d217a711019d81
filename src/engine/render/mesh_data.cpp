#include "engine/render/mesh_data.h"

#include <numeric>
#include <unordered_map>

namespace paxhaven {
namespace {

/// Unlike Normalized, copes with the tiny cross products of small triangles.
Vector3 DirectionOf(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : kUp;
}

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

void AddSquare(MeshData& mesh, Vector3 center, Vector3 normal, Vector3 up) {
    const Vector3 y = up / 2.0F;
    const Vector3 x = glm::cross(normal, y);
    mesh.AddQuad(center - x - y, center - x + y, center + x + y, center + x - y);
}

}  // namespace

MeshData MeshData::Cube() {
    MeshData mesh;
    for (const Vector3& side : {kRight, -kRight, kForward, -kForward}) AddSquare(mesh, side / 2.0F, side, kUp);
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
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromMinMax(min, max);
}

void MeshData::AddTriangle(Vector3 a, Vector3 b, Vector3 c, const MeshVertex& surface) {
    AddFan(*this, std::array{a, b, c}, glm::cross(b - a, c - a), surface);
}

void MeshData::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, const MeshVertex& surface) {
    AddFan(*this, std::array{a, b, c, d}, glm::cross(c - a, d - b), surface);
    auto vertex = vertices.end() - 4;
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) (vertex++)->uv = uv;
}

void MeshData::Append(const MeshData& other, const Matrix4& matrix) {
    if (&other == this) return Append(MeshData(other), matrix);

    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 linear(matrix);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (MeshVertex vertex : other.vertices) {
        vertex.position = MultiplyPoint(matrix, vertex.position);
        vertex.normal = DirectionOf(normalMatrix * vertex.normal);
        vertex.swingPivot = MultiplyPoint(matrix, kUp * vertex.swingPivot).y;
        vertices.push_back(vertex);
    }
    const bool mirrors = glm::determinant(linear) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        const std::uint32_t* corner = &other.indices[i];
        indices.insert(indices.end(),
                       {first + corner[0], first + corner[mirrors ? 2 : 1], first + corner[mirrors ? 1 : 2]});
    }
}

void MeshData::RecalculateNormals() {
    for (MeshVertex& vertex : vertices) vertex.normal = {};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex& a = vertices.at(indices[i]);
        MeshVertex& b = vertices.at(indices[i + 1]);
        MeshVertex& c = vertices.at(indices[i + 2]);
        const Vector3 weighted = glm::cross(b.position - a.position, c.position - a.position);
        for (MeshVertex* vertex : {&a, &b, &c}) vertex->normal += weighted;
    }
    for (MeshVertex& vertex : vertices) vertex.normal = DirectionOf(vertex.normal);
}

std::vector<bool> MeshData::ClosedTriangles() const {
    // Corners are told apart by their place alone: a box's sides have corners of their own for their normals.
    const auto hashPlace = [](Vector3 place) {
        return std::hash<float>()(place.x) * 31 ^ std::hash<float>()(place.y) * 17 ^ std::hash<float>()(place.z);
    };
    std::unordered_map<Vector3, std::uint32_t, decltype(hashPlace)> places(vertices.size(), hashPlace);
    std::vector<std::uint32_t> placeOf(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        placeOf[i] = places.try_emplace(vertices[i].position, static_cast<std::uint32_t>(places.size())).first->second;

    const std::size_t triangles = TriangleCount();
    std::vector<std::size_t> part(triangles);
    std::iota(part.begin(), part.end(), std::size_t{0});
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
            if (from == to) continue;
            const auto [low, high] = std::minmax(from, to);
            const auto [edge, isNew] = edges.try_emplace(std::uint64_t{low} << 32 | high, Edge{0, t});
            edge->second.balance += from < to ? 1 : -1;
            if (!isNew) part[root(t)] = root(edge->second.triangle);
        }
    }
    std::vector<bool> openPart(triangles, false);
    for (const auto& [key, edge] : edges) {
        if (edge.balance != 0) openPart[root(edge.triangle)] = true;
    }
    std::vector<bool> closed(triangles);
    for (std::size_t t = 0; t < triangles; ++t) closed[t] = !openPart[root(t)];
    return closed;
}

}  // namespace paxhaven
