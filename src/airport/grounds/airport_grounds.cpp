/*
 * Builds the airport's surroundings from its layout: the two grids, the ground and walkable slabs,
 * the builder areas with their zones, the walls and the boxes that limit the camera. OnCreate does
 * all of this, OnStart ties the roof to the view, and OnDestroy drops the grids. The layout is
 * flat, so its y becomes Z, and heights come from the constants of GridManager. Each floor feeds
 * several steps: its cells in a grid, a ground and a zone in its builder area and, when inside, a
 * slab to walk on and an ornament zone.
 */
#include "airport/grounds/airport_grounds.h"

#include "airport/grid/grid_manager.h"
#include "airport/grounds/airport_layout.h"
#include "airport/grounds/scene_publishers.h"
#include "airport/grounds/terminal_fittings.h"
#include "engine/art/model.h"
#include "engine/art/model_view.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

constexpr char kOrnamentTag[] = "AllAreas";

float HeightOf(const LayoutArea& area) {
    return area.inside ? GridManager::kTerminalHeight : GridManager::kExteriorHeight;
}

// Serves for sizes as well as for points. The height is then the thickness.
Vector3 At(Vector2 point, float height) {
    return {point.x, height, point.y};
}

// The bounds are flat, so their extents have no height, which AddBuilderArea relies on to keep
// entry and exit level with the floor.
Bounds BoundsOf(const Rect& extent, float height) {
    return Bounds::FromMinMax(At(extent.Min(), height), At(extent.Max(), height));
}

Ref<SceneObject> Place(std::string name, SceneNode parent, Vector3 position) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->GetTransform().SetPosition(position);
    return object;
}

Ref<SceneObject> Show(Ref<SceneObject> object, const Ref<Model>& model, ModelParameters with) {
    const Ref<ModelView> view = object->AddComponent<ModelView>();
    view->SetParameters(std::move(with));
    view->SetModel(model);
    return object;
}

void AddSlab(std::string name, SceneNode parent, const Rect& extent, float top, float thickness = 1) {
    // `top` is the surface, so the centre lies half the thickness lower: a floor at 0 with
    // thickness 1 is centred at -0.5.
    const Ref<SceneObject> slab = Place(std::move(name), parent, At(extent.Center(), top - thickness / 2));
    slab->SetLayer(Layer("WorldGround"));
    slab->AddComponent<BoxCollider>()->SetSize(At(extent.Size(), thickness));
}

/// At the middle of the first floor. Its entry and exit are turned as its buildables are.
void AddBuilderArea(SceneNode parent, const std::string& tag, BuildableZoneWallOrientation facing,
                    std::vector<BuilderAreaGroundObject> grounds, std::vector<BuildableZone> zones) {
    // There must be at least one ground. This is a copy, because `grounds` is moved away in the
    // same call that still reads these bounds.
    const Bounds first = grounds.front().Extent;
    const Ref<SceneObject> object = Place(tag, parent, first.center);
    object->SetTag(tag);
    object->GetTransform().SetEulerAngles(BuilderArea::GetWallOrientation(facing));
    // Multiplied axis by axis, this reaches the middle of an edge: facing along X on a floor of 20
    // by 10, it is (10, 0, 0). The exit lies opposite.
    const Vector3 toEntry = object->GetTransform().Forward() * first.extents;
    object->AddComponent<BuilderArea>()->Initialize(&Place("Entry", object, first.center + toEntry)->GetTransform(),
                                                    &Place("Exit", object, first.center - toEntry)->GetTransform(),
                                                    std::move(grounds), std::move(zones));
}

}  // namespace

REFLECT(AirportGrounds, _layout, _zoneMaterial, _zoneOutlineMaterial, _roof, _terminalCollider, _terminalOrigin,
        _terrainCollider);

void AirportGrounds::OnCreate() {
    BuildGrids();
    AddSlab("Terrain", this, _layout->cameraBounds, GridManager::kExteriorHeight);
    BuildWalkableFloor();
    for (const LayoutArea& area : _layout->areas) BuildArea(area);
    BuildOrnamentArea();
    for (const LayoutWall& wall : _layout->walls) BuildWall(wall);
    PlaceCameraLimits();
}

void AirportGrounds::OnStart() {
    // Without a UI the roof stays as it is.
    if (!UIManager::Instance()) return;
    UIManager::Instance()
        ->IsExteriorView()
        .Subscribe([this](bool exterior) { _roof->SetActive(exterior); })
        .AddTo(this);
}

void AirportGrounds::OnDestroy() {
    // The grids are static and would otherwise outlive the airport.
    GridManager::Drop();
}

void AirportGrounds::BuildGrids() const {
    // The whole terrain comes first as apron, and the outside areas follow. Cells under both
    // therefore get two points, the apron's first.
    std::vector<GridArea> terminal, exterior{{_layout->terrain, AreaType::Apron}};
    for (const LayoutArea& area : _layout->areas) {
        for (const LayoutFloor& floor : area.floors)
            (area.inside ? terminal : exterior).push_back({floor.extent, area.type});
    }
    GridManager::CreateGrids(terminal, exterior);
}

void AirportGrounds::PlaceCameraLimits() const {
    // The boxes exist already and are only moved. Each is 1 m thick and centred on its level, so
    // it reaches half a metre above it, unlike a slab. A centre of zero removes any offset within
    // the object.
    const auto place = [](BoxCollider& box, const Rect& extent, float level) {
        box.GetTransform().SetPosition(At(extent.Center(), level));
        box.SetCenter(Vector3(0));
        box.SetSize(At(extent.Size(), 1));
    };
    const Rect terminal = _layout->TerminalExtent();
    place(*_terminalCollider->Collider(), terminal, GridManager::kTerminalHeight);
    place(*_terrainCollider->Collider(), _layout->terrain, GridManager::kExteriorHeight);
    _terminalOrigin->GetTransform().SetPosition(At(terminal.Center(), GridManager::kTerminalHeight));
}

void AirportGrounds::BuildWalkableFloor() {
    constexpr float kLevel = GridManager::kTerminalHeight, kPartitionHeight = 2;
    const Ref<SceneObject> walkable = SceneObject::Create("Walkable", this);
    for (const LayoutArea& area : _layout->areas) {
        if (!area.inside) continue;
        for (const LayoutFloor& floor : area.floors) AddSlab("Floor", walkable, floor.extent, kLevel);
    }
    for (const Rect& pavement : _layout->pavements) AddSlab("Pavement", walkable, pavement, kLevel);
    for (const Rect& partition : _layout->partitions) {
        // With its top at 2 and a thickness of 2, a partition stands on the floor, from 0 to 2.
        AddSlab("Partition", walkable, partition, kLevel + kPartitionHeight, kPartitionHeight);
    }
    // Added last, when the slabs are already children of the same object.
    walkable->AddComponent<NavMeshSurface>();
}

void AirportGrounds::BuildArea(const LayoutArea& area) {
    const float height = HeightOf(area);
    std::vector<BuilderAreaGroundObject> grounds;
    std::vector<BuildableZone> zones;
    for (const LayoutFloor& floor : area.floors) {
        // Each floor adds one ground and one zone, so both lists have the same order.
        grounds.push_back({floor.extension, BoundsOf(floor.extent, height)});
        if (area.model) {
            // A copy for each floor, so that the area's own parameters stay unchanged. The
            // extent's height is the depth along Z.
            ModelParameters with = area.with;
            with["width"] = fmt::to_string(floor.extent.width);
            with["depth"] = fmt::to_string(floor.extent.height);
            Show(Place("Floor", this, At(floor.extent.Center(), height)), area.model, std::move(with));
        }
        // The reference holds only until the next floor grows the list, so it must not be kept
        // beyond this pass.
        BuildableZone& zone = zones.emplace_back(BuildZone(area.tag, floor, height));
        zone.AllowedBuildables = area.allows;
        zone.WallOrientation = area.facing;
        if (!area.snaps) continue;
        zone.BuildableZoneBounds = grounds.back().Extent;
        zone.SnapPoint = zone.BuildableZoneBounds.center;
        // Slots are counted along X: a floor 48 wide with slots of 12 has 4. The test also
        // prevents a division by zero.
        if (area.slotWidth > 0) zone.SetSlotPoints(area.slotWidth, ToInt(floor.extent.width / area.slotWidth));
    }
    AddBuilderArea(this, area.tag, area.facing, std::move(grounds), std::move(zones));
}

// One more builder area, which spans the floors of all inside areas, besides the area that each
// already has. AddBuilderArea reads the first ground, so there must be an inside floor.
void AirportGrounds::BuildOrnamentArea() {
    std::vector<BuilderAreaGroundObject> grounds;
    std::vector<BuildableZone> zones;
    for (const LayoutArea& area : _layout->areas) {
        if (!area.inside) continue;
        for (const LayoutFloor& floor : area.floors) {
            grounds.push_back({floor.extension, BoundsOf(floor.extent, HeightOf(area))});
            zones.emplace_back(BuildZone(kOrnamentTag, floor, HeightOf(area))).Type = BuildableZoneType::Ornament;
        }
    }
    AddBuilderArea(this, kOrnamentTag, BuildableZoneWallOrientation::Forward, std::move(grounds), std::move(zones));
}

BuildableZone AirportGrounds::BuildZone(const std::string& tag, const LayoutFloor& floor, float height) {
    // It is a little larger than its floor, so that a corner on the very edge still counts as inside.
    constexpr float kLift = 0.1F, kMargin = 0.2F;
    const Ref<SceneObject> object = Place(tag + "Zone", this, At(floor.extent.Center(), height + kLift));
    // Starts hidden, and nothing in this class shows it.
    object->SetActive(false);
    object->SetTag(tag);
    object->SetLayer(Layer("Ground"));
    // A floor of 10 by 4 gives 10.2 by 4.2, so 0.1 beyond each edge. The collider's size of 1 is
    // stretched by this scale to match.
    object->GetTransform().SetLocalScale(At(floor.extent.Size() + kMargin, 1));
    object->AddComponent<BoxCollider>()->SetSize({1, 0.02F, 1});
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(Mesh::Plane());
    renderer->SetMaterial(_zoneMaterial);
    // Must get the same size as the scale above, which it undoes, and must follow SetLayer, as the
    // edges copy the zone's layer.
    AddOutline(object, floor.extent.Size() + kMargin);

    BuildableZone zone;
    zone.BuildableZoneObject = object;
    zone.RequiredExtension = floor.extension;
    return zone;
}

void AirportGrounds::AddOutline(const Ref<SceneObject>& zoneObject, Vector2 size) const {
    // A band inside the zone's edge, a little over its surface. The zone is scaled to its floor: the bands are
    // scaled back to their width.
    constexpr float kBand = 0.5F, kAbove = 0.02F;
    const Ref<SceneObject> outline = SceneObject::Create(std::string(BuildableZone::kOutline), zoneObject);
    outline->SetActive(false);
    // In the zone's own units: on a side of 10 the band is 0.05, which the zone's scale turns back
    // into 0.5 m.
    const Vector2 band = kBand / size;
    for (const float side : {-1.0F, 1.0F}) {
        const std::array<std::pair<Vector3, Vector3>, 2> edges{{
            {{0, kAbove, side * (0.5F - band.y / 2)}, {1, 1, band.y}},
            {{side * (0.5F - band.x / 2), kAbove, 0}, {band.x, 1, 1}},
        }};
        for (const auto& [at, scale] : edges) {
            const Ref<SceneObject> edge = SceneObject::Create("Edge", outline);
            edge->SetLayer(zoneObject->GetLayer());
            edge->GetTransform().SetLocalPosition(at);
            edge->GetTransform().SetLocalScale(scale);
            const Ref<MeshRenderer> renderer = edge->AddComponent<MeshRenderer>();
            renderer->SetMesh(Mesh::Plane());
            renderer->SetMaterial(_zoneOutlineMaterial);
        }
    }
}

void AirportGrounds::BuildWall(const LayoutWall& wall) {
    const Vector2 along = Normalized(wall.to - wall.from);
    ModelParameters cut = wall.with;
    cut["cut"] = "1";
    // Only whole bays are built: a wall of 2.4 bay lengths gets 2, and one of 2.6 gets 3, the last
    // reaching past `to`. A wall without length gets none.
    const int bays = RoundToInt(glm::distance(wall.from, wall.to) / LayoutWall::kBayLength);
    for (int index = 0; index < bays; ++index) {
        // The added half gives the middle of the bay, so the first one starts exactly at `from`.
        const Vector2 middle = wall.from + along * LayoutWall::kBayLength * (static_cast<float>(index) + 0.5F);
        const Ref<SceneObject> bay = Place("Wall", this, At(middle, GridManager::kTerminalHeight));
        // A quarter turn from the wall's direction: a wall that runs along +X faces +Z. Swapping
        // `from` and `to` turns it to the other side.
        bay->GetTransform().SetRotation(LookRotation({-along.y, 0, along.x}));
        // Both forms stand in the same place under the bay, and CameraWallFade is handed the two.
        bay->AddComponent<CameraWallFade>()->Initialize(Show(SceneObject::Create("Whole", bay), wall.model, wall.with),
                                                        Show(SceneObject::Create("Cut", bay), wall.model, cut));
    }
}

}  // namespace paxhaven
