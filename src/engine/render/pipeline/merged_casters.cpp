#include "engine/render/pipeline/merged_casters.h"

#include "engine/render/mesh.h"

namespace paxhaven {
namespace {

constexpr GlAttribute kLayout[] = {{0, 3, GlAttribute::Type::Float, 0}};

/// Where mesh.vert puts a vertex of an instance.
Vector3 Placed(Vector3 position, const std::array<Vector4, 3>& rows) {
    const Vector4 point(position, 1);
    return {glm::dot(point, rows[0]), glm::dot(point, rows[1]), glm::dot(point, rows[2])};
}

}  // namespace

std::size_t MergedCasters::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::uint64_t>()(key.data);
    for (const Vector4& row : key.rows) {
        for (int i = 0; i < 4; ++i) hash = hash * 1099511628211U ^ std::hash<float>()(row[i]);
    }
    return hash;
}

bool MergedCasters::Takes(const Mesh& mesh) {
    return !mesh.HasLimbs();
}

void MergedCasters::Add(const Mesh& mesh, std::span<const MeshInstance> instances) {
    if (mesh.Data().IsEmpty()) return;
    for (const MeshInstance& instance : instances) _added.push_back({{mesh.DataVersion(), instance.rows}, &mesh});
}

int MergedCasters::Draw() {
    _still.clear();
    _moving.clear();
    for (const Caster& caster : _added) (_before.contains(caster.key) ? _still : _moving).push_back(caster);
    _before.clear();
    for (const Caster& caster : _added) _before.insert(caster.key);
    _added.clear();

    int draws = 0;
    for (auto [part, casters, keep] :
         {std::tuple(&_stillPart, &_still, true), std::tuple(&_movingPart, &_moving, false)}) {
        if (!Fill(*part, *casters, keep)) continue;
        part->geometry.Draw(0, part->indexCount);
        ++draws;
    }
    return draws;
}

bool MergedCasters::Fill(Part& part, std::span<const Caster> casters, bool keep) {
    if (casters.empty()) return false;
    const bool same =
        keep && part.geometry.IsUploaded() && std::ranges::equal(part.keys, casters, {}, {}, &Caster::key);
    if (same) return part.indexCount > 0;

    part.keys.clear();
    std::vector<Vector3> positions;
    std::vector<std::uint32_t> indices;
    for (const auto& [key, mesh] : casters) {
        if (keep) part.keys.push_back(key);
        const auto first = static_cast<std::uint32_t>(positions.size());
        for (const MeshVertex& vertex : mesh->Data().vertices) positions.push_back(Placed(vertex.position, key.rows));
        for (const std::uint32_t index : mesh->Data().indices) indices.push_back(first + index);
    }
    part.geometry.Upload<Vector3>(positions, indices, kLayout);
    part.indexCount = indices.size();
    return part.indexCount > 0;
}

}  // namespace paxhaven
