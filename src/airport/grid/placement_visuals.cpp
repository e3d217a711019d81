/*
 * Makes the flat guides shown while something is placed: the footprint, the grid lines, the area
 * of effect and the snap points beside taxiways. Each is a child object with a plane mesh, whose
 * scale along X and Z carries its size and whose lift keeps it over the ground. GroundVisual
 * builds that object, and the derived classes choose size, lift and material, then adjust the
 * renderer.
 */
#include "airport/grid/placement_visuals.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace paxhaven {
namespace {

constexpr Color kGreen{0.172F, 0.768F, 0.117F, 0.5F};
constexpr Color kRed{1, 0.047F, 0.047F, 0.5F};

Vector2 GridVisualSize(int width, int depth) {
    using Visual = BuildableGridVisual;
    // A square from the longer side, so that it serves both rotations: 3 by 5 gives 5 + 2 = 7 each
    // way.
    return Vector2(std::clamp(static_cast<float>(std::max(width, depth)) + Visual::GridPadding,
                              Visual::BuildableMinSize, Visual::BuildableMaxSize));
}

}  // namespace

GroundVisual::GroundVisual(std::string name, SceneNode parent, Vector2 size, float lift, Ref<Material> material)
    : _lift(lift), _size(size) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->GetTransform().SetLocalPosition(kUp * lift);
    object->GetTransform().SetLocalScale({size.x, 1, size.y});
    _meshRenderer = object->AddComponent<MeshRenderer>();
    _meshRenderer->SetMesh(Mesh::Plane());
    _meshRenderer->SetMaterial(std::move(material));
}

void GroundVisual::Enable(bool show) {
    if (_meshRenderer) _meshRenderer->SetEnabled(show);
}

void GroundVisual::Shift(Vector3 offset, float scale) {
    if (!_meshRenderer) return;
    // Works from the stored lift and size, not from the present transform, so repeated calls do
    // not add up and a zero offset with scale 1 restores both.
    _meshRenderer->GetTransform().SetLocalPosition(kUp * _lift + offset);
    _meshRenderer->GetTransform().SetLocalScale({_size.x * scale, 1, _size.y * scale});
}

AreaOfEffectVisual::AreaOfEffectVisual(Vector2Int radius, SceneNode parent, std::string_view resourceName)
    : GroundVisual("# AOE Renderer", parent, radius, 0.18F, Assets::Find<Material>(resourceName)) {}

void AreaOfEffectVisual::UpdateRadius(Vector2Int radius) {
    if (!_meshRenderer) return Log::Error("Please create the AoE before updating its radius!");
    // The radius is the whole scale along each axis, not half of it.
    _meshRenderer->GetTransform().SetLocalScale(Vector3(radius.x, 1, radius.y));
}

BuildableSurfaceVisual::BuildableSurfaceVisual(int width, int depth, SceneNode parent)
    : GroundVisual(std::string(kName), parent, Vector2(width, depth), 0.2F,
                   Assets::Load<Material>("M_BuildableSurface")) {}

void BuildableSurfaceVisual::UpdatePlaceableFeedback(bool canPlace) {
    _meshRenderer->Values().SetColor("_Color", canPlace ? kGreen : kRed);
}

BuildableGridVisual::BuildableGridVisual(bool isInterior, int buildingWidth, int buildingDepth, SceneNode parent)
    : GroundVisual("# Grid Renderer", parent, GridVisualSize(buildingWidth, buildingDepth), 0.2F,
                   Assets::Load<Material>("M_BuildableGrid")) {
    // Only a warning: the object is already made, and the smallest size of 2 keeps its scale
    // positive.
    if (buildingWidth < 1 || buildingDepth < 1)
        Log::Warning(fmt::format("[Initialize] Invalid dimensions: width={}, depth={}. Values must be > 0.",
                                 buildingWidth, buildingDepth));
    // The exterior's 0.25 lines in a metre put a line every 4 m, which is one drag step of two 2 m
    // cells.
    _meshRenderer->Values().SetFloat("_GridScale", isInterior ? InteriorGridScale : ExteriorGridScale);
    const Vector2 offset = GridOffset(isInterior);
    _meshRenderer->Values().SetVector("_Offset", {offset.x, offset.y, 0, 0});
}

Vector2 BuildableGridVisual::GridOffset(bool isInterior) {
    const Ref<AirportData> airport = Airport::Current();
    // Without a loaded airport the offset is zero. Half a line outside is 2 m, as the lines are 4
    // m apart.
    return !isInterior && airport && airport->Id() == FaroAirport ? ExteriorGridOffset : InteriorGridOffset;
}

GeneralAviationSnapPointVisual::GeneralAviationSnapPointVisual(Vector3 position, Vector2Int size, SceneNode parent,
                                                               Ref<Material> material)
    : GroundVisual("# GA slot visual Renderer", parent, size, 0, std::move(material)) {
    // A world position, which replaces the local one set by the base. Shift would measure from the
    // parent's point again.
    _meshRenderer->GetTransform().SetPosition(position + kUp * 0.02F);
}

}  // namespace paxhaven
