/*
 * Keeps the floors and the buildable zones of one region of the airport, and answers the placer's
 * questions about them. Enabled areas stand in one shared list, which the lookups by tag walk in
 * the order of enabling. The zone queries filter on the zone's type, its extension, what it allows
 * and, for most of them, whether a desk slot is occupied on the terminal grid. Showing or hiding
 * zones switches their scene objects, and snapping reads that active state back, so the last show
 * or hide decides where a held buildable can snap.
 */
#include "airport/builder/builder_area.h"

#include "airport/buildables/buildable.h"
#include "airport/grid/grid.h"
#include "airport/grid/grid_manager.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/content/airport_extension_manager.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/helpers/geometry/ground_geometry.h"

namespace paxhaven {
namespace {

constexpr float kSnapRayLength = 4;

/// Those of the loaded airport, so that the placer need not search the scene at every move of a finger.
Static<std::vector<Ref<BuilderArea>>> enabledAreas;

// Both tests must pass, and an empty one restricts nothing. A zone that names a configuration
// refuses a component that is not a Buildable.
bool Allows(const BuildableZone& zone, const Component& buildable) {
    if (!zone.AllowedBuildables.empty() && std::ranges::count(zone.AllowedBuildables, buildable.GetType().Name()) == 0)
        return false;
    if (zone.AllowedConfigurationId.empty()) return true;
    const auto* held = dynamic_cast<const Buildable*>(&buildable);
    return held && held->BuildableId() == zone.AllowedConfigurationId;
}

// Only a desk slot can be taken; other zones count as free whatever stands on them. The one cell
// under SnapPoint decides, so that point must be set first.
bool IsTaken(const BuildableZone& zone) {
    return zone.BoardingDeskSlot && GridManager::TerminalGrid()->CellIsOccupied(zone.SnapPoint);
}

}  // namespace

REFLECT(BuilderArea);

// Must run before SetSlotPoints, which measures from the point and bounds set here. Without a
// renderer the bounds keep their earlier value.
void BuildableZone::SetSnapPoint() {
    if (const auto renderer = BuildableZoneObject->GetComponent<MeshRenderer>())
        BuildableZoneBounds = renderer->GetBounds();
    SnapPoint = BuildableZoneObject->GetTransform().Position();
}

void BuildableZone::SetSlotPoints(float slotWidth, int count) {
    // Slots are laid out along X only: a zone along Z keeps the slots it has rather than get them across its line.
    if (SnapOnAxisZ) return Log::Error("Trying to set slot points for Z axis, but Not Implemented Yet!");
    SlotPoints.clear();
    // The half step centres each slot in its own width, counted from the zone's low X edge: with
    // extents.x 6, a width of 4 and 3 slots, the offsets from SnapPoint are -4, 0 and 4.
    for (int slot = 0; slot < count; ++slot) {
        SlotPoints.push_back(SnapPoint +
                             kRight * (slotWidth * (static_cast<float>(slot) + 0.5F) - BuildableZoneBounds.extents.x));
    }
}

Ref<BuilderArea> BuilderArea::Find(std::string_view areaTag) {
    for (const Ref<BuilderArea>& area : *enabledAreas) {
        if (area->AreaTag() == areaTag) return area;
    }
    return {};
}

// Enabling appends to the list, so the last match is the area enabled most recently, where Find
// gives the earliest.
Ref<BuilderArea> BuilderArea::FindLatest(std::string_view areaTag) {
    Ref<BuilderArea> latest;
    for (const Ref<BuilderArea>& area : *enabledAreas) {
        if (area->AreaTag() == areaTag) latest = area;
    }
    return latest;
}

void BuilderArea::OnEnable() {
    enabledAreas->emplace_back(this);
}

void BuilderArea::OnDisable() {
    std::erase(*enabledAreas, Ref(this));
}

// Zones are taken as they come: no snap or slot points are computed here.
void BuilderArea::Initialize(Ref<Transform> entryPoint, Ref<Transform> exitPoint,
                             std::vector<BuilderAreaGroundObject> grounds, std::vector<BuildableZone> zones) {
    _areaEntryPoint = std::move(entryPoint);
    _areaExitPoint = std::move(exitPoint);
    _grounds = std::move(grounds);
    _buildableZones = std::move(zones);
}

// Starts as a point, so with no unlocked floor the bounds shrink to the centre. The box also spans
// any gap between floors, so a position inside it may lie on none of them; HoldsOnOneFloor is the
// stricter test.
Bounds BuilderArea::AreaBounds() const {
    Bounds bounds{CenterPoint().Position(), Vector3(0)};
    for (const BuilderAreaGroundObject& ground : _grounds) {
        if (IsUnlocked(ground.RequiredExtension)) bounds.Encapsulate(ground.Extent);
    }
    return bounds;
}

bool BuilderArea::HoldsOnOneFloor(const Rect& ground) const {
    // A ground that ends on a floor's very edge lies on it.
    constexpr float kEdge = 0.01F;
    // One floor must hold the whole ground, so one that straddles two adjoining floors is refused.
    // The rectangle's y is compared with the world's z.
    return std::ranges::any_of(_grounds, [&](const BuilderAreaGroundObject& floor) {
        const Vector3 min = floor.Extent.Min(), max = floor.Extent.Max();
        return IsUnlocked(floor.RequiredExtension) && ground.Min().x >= min.x - kEdge &&
               ground.Min().y >= min.z - kEdge && ground.Max().x <= max.x + kEdge && ground.Max().y <= max.z + kEdge;
    });
}

// None means nothing to wait for: an open floor, or no floors at all. When all are locked, the
// first floor's extension speaks for the area.
GameEngineExtensionEnum BuilderArea::AwaitedExtension() const {
    if (_grounds.empty() || std::ranges::any_of(_grounds, [](const BuilderAreaGroundObject& floor) {
            return IsUnlocked(floor.RequiredExtension);
        }))
        return GameEngineExtensionEnum::None;
    return _grounds.front().RequiredExtension;
}

void BuilderArea::AddBoardingDeskZone(const Ref<SceneObject>& zoneObject, const BuildableConfiguration& desk) {
    // Adding the same zone object again changes nothing.
    if (std::ranges::count(_buildableZones, zoneObject, &BuildableZone::BuildableZoneObject) > 0) return;
    BuildableZone& zone = _buildableZones.emplace_back();
    zone.BuildableZoneObject = zoneObject;
    zone.AllowedBuildables = {"BoardingDesk"};
    zone.AllowedConfigurationId = desk.Id();
    zone.BoardingDeskSlot = true;
    zone.SetSnapPoint();
    // The single slot falls on SnapPoint when the zone is as wide as the desk: width 4 and
    // extents.x 2 give 4 * 0.5 - 2 = 0.
    zone.SetSlotPoints(static_cast<float>(desk.Width()), 1);
}

void BuilderArea::RemoveBuildableZones(const std::vector<Ref<SceneObject>>& zoneObjects) {
    std::erase_if(_buildableZones, [&](const BuildableZone& zone) {
        return std::ranges::count(zoneObjects, zone.BuildableZoneObject) > 0;
    });
}

void BuilderArea::ShowBuildableZones(BuildableZoneType zoneType, const Component& buildable, bool drawn) {
    try {
        for (const BuildableZone& zone : _buildableZones) {
            if (zone.Type != zoneType) continue;
            // Set either way, so a zone shown earlier goes dark once it is taken or does not suit
            // this buildable. Zones of other types keep their state.
            zone.BuildableZoneObject->SetActive(IsUnlocked(zone.RequiredExtension) && Allows(zone, buildable) &&
                                                !IsTaken(zone));
            // Only the drawing is switched off here; the object stays active, so SnapInArea still
            // finds the zone.
            if (const auto renderer = zone.BuildableZoneObject->GetComponentInChildren<MeshRenderer>())
                renderer->SetEnabled(drawn);
            // Over a floor painted with its hygiene, its edge still shows where the buildable may stand.
            if (const auto outline = zone.BuildableZoneObject->Find(BuildableZone::kOutline))
                outline->SetActive(!drawn);
        }
    } catch (...) {
        // The area's scene data is at fault, and the player's placement with it: support is told which.
        const auto* held = dynamic_cast<const Buildable*>(&buildable);
        DebugUtils::Report<SetBuildableZoneVisibilityCustomException>(
            fmt::format("Exception on SetBuildableZoneVisibility with buildable {} on zone type {}",
                        held ? held->UID() : buildable.GetSceneObject().Name(), ToString(zoneType)),
            std::current_exception());
        // The caller still sees the failure, and zones after the faulty one keep the state they
        // had.
        throw;
    }
}

bool BuilderArea::HasFreeZoneFor(BuildableZoneType zoneType, const Component& buildable) const {
    return std::ranges::any_of(_buildableZones, [&](const BuildableZone& zone) {
        return zone.Type == zoneType && IsUnlocked(zone.RequiredExtension) && Allows(zone, buildable) && !IsTaken(zone);
    });
}

Ref<Buildable> BuilderArea::BuildingOnAZoneFor(BuildableZoneType zoneType, const Component& buildable) const {
    const Ptr<Grid>& grid = GridManager::TerminalGrid();
    for (const BuildableZone& zone : _buildableZones) {
        if (zone.Type != zoneType || !IsUnlocked(zone.RequiredExtension) || !Allows(zone, buildable) || !IsTaken(zone))
            continue;
        const Ref<Buildable> there = grid->GetBuildableAtCell(grid->GetEngineGrid().GetXZ(zone.SnapPoint));
        // A building of the held one's own type is not an obstacle to name: for a desk, that gate
        // simply has its desk already, and the search goes on.
        if (there && there->GetType().Name() != buildable.GetType().Name()) return there;
    }
    return nullptr;
}

std::string BuilderArea::FreeZoneKeptForAnother(BuildableZoneType zoneType, const Component& buildable) const {
    for (const BuildableZone& zone : _buildableZones) {
        if (zone.Type != zoneType || !IsUnlocked(zone.RequiredExtension) || IsTaken(zone) ||
            zone.AllowedConfigurationId.empty() || Allows(zone, buildable))
            continue;
        // Allows has failed by type or by configuration. Passing the type test here leaves the
        // configuration as the cause, so the id returned is that of another variant of the same
        // type.
        if (zone.AllowedBuildables.empty() ||
            std::ranges::count(zone.AllowedBuildables, buildable.GetType().Name()) > 0)
            return zone.AllowedConfigurationId;
    }
    return {};
}

// Slots of taken zones are included, as occupancy is not asked.
std::vector<Vector3> BuilderArea::SlotsFor(const Component& buildable) const {
    std::vector<Vector3> slots;
    for (const BuildableZone& zone : _buildableZones) {
        if (zone.Type == BuildableZoneType::EquipmentOfTheArea && IsUnlocked(zone.RequiredExtension) &&
            Allows(zone, buildable))
            std::ranges::copy(zone.SlotPoints, std::back_inserter(slots));
    }
    return slots;
}

void BuilderArea::HideBuildableZones(BuildableZoneType zoneType) {
    for (const BuildableZone& zone : _buildableZones) {
        if (zone.Type == zoneType) zone.BuildableZoneObject->SetActive(false);
    }
}

// The first active zone that a ray crosses wins, in zone order and then ray order, not the
// nearest.
std::optional<BuilderArea::Snap> BuilderArea::SnapInArea(std::span<const Ray> snapRays) const {
    for (const BuildableZone& zone : _buildableZones) {
        if (zone.Type != BuildableZoneType::EquipmentOfTheArea || !zone.BuildableZoneObject->ActiveSelf()) continue;
        // The axis masks the extents down to the zone's line: (3, 1, 0.5) along X becomes (3, 0,
        // 0), a segment from 3 before SnapPoint to 3 after it.
        const Vector3 reach = zone.BuildableZoneBounds.extents * (zone.SnapOnAxisZ ? kForward : kRight);
        for (const Ray& ray : snapRays) {
            const auto crossing = Utils::LineSegmentsIntersection(zone.SnapPoint - reach, zone.SnapPoint + reach,
                                                                  ray.origin, ray.GetPoint(kSnapRayLength));
            if (crossing)
                return Snap{GetClosestSlotPosition(zone, *crossing), GetWallOrientation(zone.WallOrientation)};
        }
    }
    return std::nullopt;
}

Vector3 BuilderArea::GetClosestSlotPosition(const BuildableZone& zone, Vector3 point) {
    // Without slots the crossing itself is kept, so the buildable can slide along the line. With
    // slots at x -4, 0 and 4, a crossing at 1.5 goes to 0 and one at 3 goes to 4.
    if (zone.SlotPoints.empty()) return point;
    return std::ranges::min(zone.SlotPoints, {}, [point](Vector3 slot) { return glm::distance(slot, point); });
}

Vector3 BuilderArea::GetWallOrientation(BuildableZoneWallOrientation orientation) {
    switch (orientation) {
        case BuildableZoneWallOrientation::Back: return {0, 180, 0};
        case BuildableZoneWallOrientation::Left: return {0, 90, 0};
        case BuildableZoneWallOrientation::Right: return {0, -90, 0};
        default: return Vector3(0);
    }
}

bool BuilderArea::IsUnlocked(GameEngineExtensionEnum extension) {
    // None is tested first, so ground or zones that need no extension are open without a lookup.
    return extension == GameEngineExtensionEnum::None ||
           AirportExtensionManager::Instance()->GetExtension(extension).Unlocked().Value();
}

}  // namespace paxhaven
