#include "engine/render/pipeline/merged_casters.h"

#include <algorithm>

#include "engine/render/mesh.h"

namespace paxhaven {
namespace {

constexpr GlAttribute kLayout[] = {{0, 3, GlAttribute::Type::Float, 0}};
/// A triangle of a closed surface is left out where it turns away from the sun by more than 2 degrees...
const float kTurnedAway = std::sin(glm::radians(2.0F));
/// ...so the triangles that stand still are sent again once the sun has moved by 1 degree.
const float kSunStill = std::cos(glm::radians(1.0F));

/// How nearly a mesh's up must point up for what is painted on it to lie flat.
const float kUpright = std::cos(glm::radians(1.0F));

/// Where mesh.vert puts a vertex of an instance.
Vector3 Placed(Vector3 position, const std::array<Vector4, 3>& rows) {
    const Vector4 point(position, 1);
    return {glm::dot(point, rows[0]), glm::dot(point, rows[1]), glm::dot(point, rows[2])};
}

/// Where the instance puts an axis of its mesh.
Vector3 Column(const std::array<Vector4, 3>& rows, int axis) {
    return {rows[0][axis], rows[1][axis], rows[2][axis]};
}

/// Whether the instance turns its mesh inside out, so that its triangles run the other way.
bool Mirrors(const std::array<Vector4, 3>& rows) {
    return glm::dot(Vector3(rows[0]), glm::cross(Vector3(rows[1]), Vector3(rows[2]))) < 0;
}

/// Whether paint lies lower on its surface than the surface looks its shadow up.
bool UnderLookups(const ShadowReceivers& receivers) {
    return receivers.rise >= MeshData::kPaintedHeight;
}

/// Whether the triangles kept for `kept` hold every one that `wanted` needs: where the view may now show shadows lies
/// within where it might then, and no lower.
bool Covers(const std::optional<ShadowReceivers>& kept, const std::optional<ShadowReceivers>& wanted) {
    if (!kept || !wanted) return !kept && !wanted;
    return wanted->lowest >= kept->lowest && wanted->margin <= kept->margin &&
           UnderLookups(*kept) == UnderLookups(*wanted) && std::ranges::all_of(wanted->corners, [&](Vector3 corner) {
               return kept->seen.Holds(corner, kept->margin - wanted->margin);
           });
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

void MergedCasters::Add(const Mesh& mesh, std::span<const MeshInstance> instances, bool doubleSided) {
    if (mesh.Data().IsEmpty()) return;
    for (const MeshInstance& instance : instances)
        _added.push_back({{mesh.DataVersion(), instance.rows, doubleSided}, &mesh});
}

int MergedCasters::Draw(Vector3 sunDirection, const std::optional<ShadowReceivers>& receivers, float slack) {
    _still.clear();
    _moving.clear();
    for (const Caster& caster : _added) (_before.contains(caster.key) ? _still : _moving).push_back(caster);
    _before.clear();
    for (const Caster& caster : _added) _before.insert(caster.key);
    _added.clear();

    int draws = 0;
    for (auto [part, casters, keep] :
         {std::tuple(&_stillPart, &_still, true), std::tuple(&_movingPart, &_moving, false)}) {
        if (!Fill(*part, *casters, sunDirection, receivers, keep ? slack : 0, keep)) continue;
        part->geometry.Draw(0, part->indexCount);
        ++draws;
    }
    return draws;
}

bool MergedCasters::Fill(Part& part, std::span<const Caster> casters, Vector3 sunDirection,
                         const std::optional<ShadowReceivers>& receivers, float slack, bool keep) {
    if (casters.empty()) return false;
    const bool same = keep && part.geometry.IsUploaded() && glm::dot(part.sunDirection, sunDirection) >= kSunStill &&
                      Covers(part.receivers, receivers) && std::ranges::equal(part.keys, casters, {}, {}, &Caster::key);
    if (same) return part.indexCount > 0;

    part.keys.clear();
    part.sunDirection = sunDirection;
    part.receivers = receivers;
    if (part.receivers) part.receivers->margin += slack;
    const bool paintUnseen = receivers && UnderLookups(*receivers);
    const auto unknown = [](const Caster& caster) {
        return !caster.key.doubleSided && !caster.mesh->KnowsClosedTriangles();
    };
    if (std::ranges::any_of(casters, unknown)) {
        std::vector<const Mesh*> meshes;
        for (const Caster& caster : casters)
            if (unknown(caster)) meshes.push_back(caster.mesh);
        Mesh::WorkOutClosedTriangles(meshes);
    }
    std::vector<Vector3> positions;
    std::vector<std::uint32_t> indices;
    for (const auto& [key, mesh] : casters) {
        if (keep) part.keys.push_back(key);
        const auto first = static_cast<std::uint32_t>(positions.size());
        for (const MeshVertex& vertex : mesh->Data().vertices) positions.push_back(Placed(vertex.position, key.rows));
        const std::vector<std::uint32_t>& own = mesh->Data().indices;
        const std::vector<MeshData::Closure>* closed = key.doubleSided ? nullptr : &mesh->ClosedTriangles();
        const float outwards = Mirrors(key.rows) ? -1 : 1;
        // A surface open below is as one closed by a floor across its opening, while that floor faces away from the
        // sun: no sunlight then comes in through it.
        const Vector3 up = glm::cross(Column(key.rows, 2), Column(key.rows, 0)) * outwards;
        const bool shutBelow = glm::dot(up, sunDirection) < 0;
        // What is painted on a surface stays flat on it only while the mesh stands upright, and casts no shadow on it
        // while the surface looks its shadow up above the paint.
        const bool upright = up.y > kUpright * glm::length(up);
        for (std::size_t triangle = 0; triangle < own.size() / 3; ++triangle) {
            const std::uint32_t a = first + own[triangle * 3], b = first + own[triangle * 3 + 1],
                                c = first + own[triangle * 3 + 2];
            const MeshData::Closure closure = closed ? (*closed)[triangle] : MeshData::Closure::Open;
            if (closure == MeshData::Closure::Painted && upright && paintUnseen) continue;
            if (part.receivers) {
                const Vector3 low = glm::min(positions[a], glm::min(positions[b], positions[c]));
                const Vector3 high = glm::max(positions[a], glm::max(positions[b], positions[c]));
                if (!part.receivers->Shade(Bounds::FromMinMax(low, high), sunDirection)) continue;
            }
            if (closure == MeshData::Closure::Closed || (closure == MeshData::Closure::OpenBelow && shutBelow)) {
                const Vector3 outward = glm::cross(positions[b] - positions[a], positions[c] - positions[a]) * outwards;
                if (glm::dot(outward, sunDirection) > kTurnedAway * glm::length(outward)) continue;
            }
            indices.insert(indices.end(), {a, b, c});
        }
    }
    part.geometry.Upload<Vector3>(positions, indices, kLayout);
    part.indexCount = indices.size();
    return part.indexCount > 0;
}

}  // namespace paxhaven
