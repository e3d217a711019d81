/*
 * Hands a mesh to the draw list with its material, world matrix and animation phase, whole or in
 * tiles; without a mesh it adds nothing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/pipeline/draw_list.h"

namespace paxhaven {
namespace {

/// Spreads consecutive ids evenly over 0..1.
float PhaseOf(std::uint64_t id) {
    constexpr double kGoldenRatio = 0.6180339887498949;
    // Ids 1, 2 and 3 give 0.618, 0.236 and 0.854. In a float, a large id would leave no digits for
    // the fraction.
    const double turns = static_cast<double>(id) * kGoldenRatio;
    return static_cast<float>(turns - std::floor(turns));
}

}  // namespace

REFLECT(MeshRenderer, OPTIONAL(_mesh), _castsShadow);

MeshRenderer::MeshRenderer() : _phase(PhaseOf(InstanceId())) {}

Bounds MeshRenderer::GetBounds() const {
    return (_mesh ? _mesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list, const View&) {
    if (!_mesh) return;
    Material& material = MaterialOr("engine/materials/lit");
    const Matrix4& matrix = GetTransform().LocalToWorld();
    // Tiles go in one by one, so that each is culled by its own bounds.
    if (_mesh->Tiles().empty()) return list.Add(*_mesh, material, Values(), matrix, _castsShadow, _phase);
    list.AddTiles(*_mesh, material, Values(), matrix, _castsShadow, _phase);
}

}  // namespace paxhaven
