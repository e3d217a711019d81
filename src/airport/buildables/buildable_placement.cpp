// What the placer asks of a buildable.
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/buildable_bounding_box.h"
#include "airport/buildables/views/equipment_states.h"
#include "airport/builder/builder_area.h"
#include "airport/grid/grid.h"
#include "airport/grid/grid_manager.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "simulation/passengers/path_holder.h"

namespace paxhaven {
namespace {

// Starts at height 1 whatever the corner's own height, and looks 10 units down, so it reaches
// ground as low as -9. Only the Ground layer can be hit.
std::optional<RaycastHit> GroundUnder(Vector3 corner) {
    constexpr float kAreaRayLength = 10;
    return Physics::Raycast({{corner.x, 1, corner.z}, -kUp}, kAreaRayLength, {"Ground"});
}

bool IsNear(float yaw, float degrees) {
    // The sign of the yaw is dropped, so -90 passes for 90; the tolerance absorbs rounding in the
    // angles.
    return std::abs(std::abs(yaw) - degrees) < 0.1F;
}

bool Asks(const BuildableConfiguration& configuration, PlacementExtraCondition condition) {
    return std::ranges::count(configuration.PlacementExtraConditions(), condition) > 0;
}

float Alignment(const Ref<Transform>& areaPoint, const Transform& buildable) {
    if (!areaPoint) throw std::out_of_range("The build area lacks the point that its buildables must face.");
    // The dot product of two directions is 1 when they point the same way and -1 when they are
    // opposite. The entry and exit tests compare against those two values.
    return glm::dot(areaPoint->Forward(), buildable.Forward());
}

std::vector<Ptr<Grid>> GridsOf(const Buildable& buildable) {
    std::vector grids{buildable.AssociatedGrid()};
    // Adding and removing both go through this list, so a kind that occupies both grids is cleared
    // from both.
    if (buildable.Configuration()->AddToBothGrids()) grids.push_back(GridManager::GetGrid(!buildable.IsInterior()));
    return grids;
}

}  // namespace

Ptr<Grid> Buildable::AssociatedGrid() const {
    return GridManager::GetGrid(IsInterior());
}

Ref<BuilderArea> Buildable::AssociatedArea() const {
    return BuilderArea::Find(EquipmentAreaTag());
}

Ref<BuildableBoundingBox> Buildable::BoundingBox() const {
    // Inactive children are included, so the box is found even while its object is switched off.
    return GetComponentInChildren<BuildableBoundingBox>(Inactive::Include);
}

void Buildable::AddToBuilderGrid() {
    // The cells follow from the current position and rotation. Removal works them out again the
    // same way, so the transform must not change between the two calls.
    for (const Ptr<Grid>& grid : GridsOf(*this))
        grid->AddBuildableToGrid(this, GetTransform().Position(), IsPerpendicular(), BuildableWidth(),
                                 BuildableDepth());
    _isOnGrid = true;
    // The grid changes first, then the paths are dropped, and only then is accessibility updated,
    // so it does not rest on paths found across the old cells.
    PathHolder::Instance().ClearPaths();
    UpdateNearbyEquipmentAccessibility();
}

void Buildable::RemoveFromBuilderGrid() {
    // The cells under one that is being moved may be another's.
    if (!std::exchange(_isOnGrid, false)) return;
    for (const Ptr<Grid>& grid : GridsOf(*this))
        grid->RemoveBuildableFromGrid(this, GetTransform().Position(), IsPerpendicular(), BuildableWidth(),
                                      BuildableDepth());
    PathHolder::Instance().ClearPaths();
    UpdateNearbyEquipmentAccessibility();
}

float Buildable::HeightPlacement() const {
    return IsInterior() ? GridManager::kTerminalHeight : GridManager::kExteriorHeight;
}

bool Buildable::CanRotate() const {
    return _configuration->CanRotate();
}

bool Buildable::MustFaceEntryPoint() const {
    return Asks(*_configuration, PlacementExtraCondition::FaceAreaEntry);
}

bool Buildable::MustFaceExitPoint() const {
    return Asks(*_configuration, PlacementExtraCondition::FaceAreaExit);
}

bool Buildable::MustStickToWall() const {
    return Asks(*_configuration, PlacementExtraCondition::StickToWallsWithOrientation);
}

Buildable::AreaTest Buildable::IsInTheRightArea() const {
    // A corner on the very seam of two floors must not be taken for standing on the other.
    constexpr float kInset = 0.25F;
    // All four corners must hit ground with this buildable's tag, and the same ground object. One
    // miss gives an empty result, with no area.
    const Ref<BuildableBoundingBox> bounds = BoundingBox();
    if (!bounds) return {};
    Ref<Transform> area;
    for (const Vector3& corner : bounds->GetWorldCorners()) {
        const auto hit =
            GroundUnder(corner + kInset * glm::sign(GetTransform().Position() - corner) * Vector3(1, 0, 1));
        if (!hit || hit->Tag() != EquipmentAreaTag() || (area && area != &hit->GetTransform())) return {};
        area = &hit->GetTransform();
    }
    return {true, area};
}

bool Buildable::HasAnyCornerInsideBuildableZone() const {
    const Ref<BuildableBoundingBox> bounds = BoundingBox();
    if (!bounds) {
        Log::Error("_bounds from Buildable " + BuildableId() + " is null (HasAnyCornerInsideBuildableZone)");
        return false;
    }
    // Looser than IsInTheRightArea: one corner is enough, the corners are not drawn in, and they
    // may lie on different floors.
    return std::ranges::any_of(bounds->GetWorldCorners(), [this](Vector3 corner) {
        const auto hit = GroundUnder(corner);
        return hit && hit->Tag() == EquipmentAreaTag();
    });
}

bool Buildable::IsOnItsGround(Vector3 point) const {
    const auto hit = GroundUnder(point);
    return hit && hit->Tag() == EquipmentAreaTag();
}

bool Buildable::FulfillExtraPlacementConditions() const {
    const auto& conditions = _configuration->PlacementExtraConditions();
    // A kind with no extra conditions passes without any test.
    bool met = conditions.empty();
    for (const PlacementExtraCondition condition : conditions) {
        switch (condition) {
            case PlacementExtraCondition::NextToWalls: break;
            case PlacementExtraCondition::FaceAreaEntry: met = FaceAreaEntry(); break;
            case PlacementExtraCondition::FaceAreaExit: met = FaceAreaExit(); break;
            case PlacementExtraCondition::StickToWallsWithOrientation: met = true; break;
            case PlacementExtraCondition::StickToTaxiway:
                // The cast is to a reference, so it throws for any other class: this condition may
                // be configured only for a general aviation ramp.
                met = dynamic_cast<const GeneralAviationRamp&>(*this).GetCurrentTaxiwaySnapPoint().has_value();
                break;
        }
    }
    return met;
}

bool Buildable::FaceAreaEntry() const {
    // Entry means the buildable points the same way as the entry point; for the exit it must point
    // the opposite way.
    return Approximately(Alignment(AssociatedArea()->AreaEntryPoint(), GetTransform()), 1);
}

bool Buildable::FaceAreaExit() const {
    return Approximately(Alignment(AssociatedArea()->AreaExitPoint(), GetTransform()), -1);
}

std::array<Ray, 4> Buildable::GetSnapRays() const {
    const Vector3 from = GetTransform().Position();
    return {Ray{from, -kRight}, Ray{from, kRight}, Ray{from, -kForward}, Ray{from, kForward}};
}

bool Buildable::IsPerpendicular(Vector3 eulerAngles) {
    // A quarter turn can read as 90, 270 or their negatives, depending on how the angle was
    // reached.
    return IsNear(eulerAngles.y, 90) || IsNear(eulerAngles.y, 270);
}

Rect Buildable::Footprint() const {
    const Vector3 at = GetTransform().Position();
    // The size becomes a float vector before it is halved, so half of 3 is 1.5. A footprint of 4
    // by 2 centred at x 10, z 4 runs from (8, 3) to (12, 5).
    const Vector2 half = Vector2(FootprintSize(IsPerpendicular(), BuildableWidth(), BuildableDepth())) / 2.0F;
    return Rect::FromMinMax(Vector2(at.x, at.z) - half, Vector2(at.x, at.z) + half);
}

bool Buildable::IsInverted() const {
    return IsNear(GetTransform().EulerAngles().y, 180);
}

bool Buildable::IsMovable() {
    // An uneditable buildable is simply not movable, while one still under construction goes
    // through Refuse with a message key.
    return IsConstructionFinished() ? !_configuration->Uneditable() : Refuse("FloatingText/Equipment/InConstruction");
}

void Buildable::InitializeForPlacement() {
    ShowBuildableSelectionBounds(false);
    SetBuilderStatus(BuilderStatus::BeingPlaced, false);
    SetGroundPreview(true);
}

void Buildable::OnBeingMoved() {
    GetTransform().SetLocalScale(Vector3(1));
    InitializeForPlacement();
    // Must run before the buildable is dragged anywhere, because the cells to free are worked out
    // from where it stands now. Listeners to _pickedUp then find it already off the grid.
    RemoveFromBuilderGrid();
    _pickedUp.Trigger();
}

void Buildable::OnPlacementCancelled() {
    _placementCancelled.Trigger();
    SetGroundPreview(false);
}

void Buildable::PlaceBuildable() {
    ShowBuildableSelectionBounds(false);
    // Not every buildable has a state manager, so it is tested first. _placed fires last, once the
    // preview is gone.
    if (const auto state = GetEquipmentStateManager()) state->Construct(*this);
    SetGroundPreview(false);
    _placed.Trigger();
}

}  // namespace paxhaven
