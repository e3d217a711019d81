// How the placer moves what it holds, and judges where it is.
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/services/fuel.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/buildables/views/grey_scale_renderer.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/builder_area.h"
#include "airport/builder/worksite.h"
#include "airport/grid/grid.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/builder_config.h"
#include "app/config/equipment/terminal_infos.h"
#include "app/startup/airport.h"
#include "engine/core/time.h"
#include "foundation/helpers/numbers/numbers.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/shell/assets/game_asset_cache.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {

namespace {

/// The worksite whose clearing opens that extension's ground, while it stands.
Ref<Buildable> WorksiteOpening(GameEngineExtensionEnum extension) {
    for (const Ref<Buildable>& owned : GameEngine::BuildableManager().GetOwnedBuildables()) {
        const auto site = owned.As<Worksite>();
        if (site && site->WorksiteInfo().ExtensionType() == extension) return owned;
    }
    return nullptr;
}

}  // namespace

Ref<Buildable> BuildablePlacer::WorksiteBeforeItsGround(const Buildable& buildable) {
    const Ref<BuilderArea> area = buildable.AssociatedArea();
    const auto awaited = area ? area->AwaitedExtension() : GameEngineExtensionEnum::None;
    return awaited != GameEngineExtensionEnum::None ? WorksiteOpening(awaited) : nullptr;
}

Vector3 BuildablePlacer::ClampPositionInAreaBounds(Vector3 position, const Bounds& buildableBounds,
                                                   const Bounds& areaBounds) {
    const Vector3 low = areaBounds.Min() + buildableBounds.extents, high = areaBounds.Max() - buildableBounds.extents;
    return {Numbers::Clamp(position.x, low.x, high.x), position.y, Numbers::Clamp(position.z, low.z, high.z)};
}

Vector3 BuildablePlacer::ClampIntoArea(Vector3 position) const {
    const Buildable& held = Held();
    const Vector2 half =
        Vector2(FootprintSize(held.IsPerpendicular(), held.BuildableWidth(), held.BuildableDepth())) / 2.0F;
    if (!StandsAnywhere())
        position =
            ClampPositionInAreaBounds(position, {position, {half.x, 0, half.y}}, held.AssociatedArea()->AreaBounds());
    return held.AssociatedGrid()->ClampBuildableToGrid(position, held.IsPerpendicular(), held.BuildableWidth(),
                                                       held.BuildableDepth());
}

Vector3 BuildablePlacer::SnapToSteps(Vector3 position) const {
    const Buildable& held = Held();
    const Grid& grid = *held.AssociatedGrid();
    // Outside, every edge of a footprint meets the drawn lines of the steps; inside, its centre keeps to a cell.
    if (held.IsInterior()) return grid.GetNearestCellOnGrid(position);
    return grid.SnapFootprintToSteps(position, held.IsPerpendicular(), held.BuildableWidth(), held.BuildableDepth());
}

void BuildablePlacer::SetPosition(Vector3 position) {
    position.y = Held().HeightPlacement();
    Held().GetTransform().SetPosition(position);
    _position.SetValueAndForceNotify(position);
}

void BuildablePlacer::PlayerTouchMoveWithInfrastructure(const Ray& ray) {
    constexpr float kExteriorSpeedFactor = 5;
    if (!BuildableBeingPlaced() || !Held().IsBeingMoved() || ray.direction.y >= 0) return;
    const float speed = Airport::Current()->GetBuilderConfig()->InfrastructureMoveTowardsFingerSpeed() *
                        (Held().IsInterior() ? 1 : kExteriorSpeedFactor);
    Settle(MoveTowards(_dragPosition, PointAtHeight(ray, Held().HeightPlacement()), speed * Time::DeltaTime()));
}

void BuildablePlacer::Settle(Vector3 position) {
    const Grid& grid = *Held().AssociatedGrid();
    _dragPosition = ClampIntoArea(position);
    if (const auto ramp = _beingMoved.Value().As<GeneralAviationRamp>()) {
        SetPosition(ramp->NextToTaxiway(_dragPosition) ? *ramp->SnapToTaxiway(grid) : _dragPosition);
    } else {
        SetPosition(ClampIntoArea(SnapToSteps(_dragPosition)));
        if (Held().HasAnyCornerInsideBuildableZone()) Snap();
    }
    UpdateCanPlace();
}

void BuildablePlacer::Snap() {
    const auto snap = Held().AssociatedArea()->SnapInArea(Held().GetSnapRays());
    if (!snap) return;
    if (Held().MustStickToWall()) Held().GetTransform().SetEulerAngles(snap->EulerAngles);
    SetPosition(ClampIntoArea(snap->Position));
}

void BuildablePlacer::RotateBuildableInDegrees(float degrees) {
    if (!RequireHeld("RotateBuildableInDegrees") || !Held().CanRotate()) return;
    if (_beingMoved.Value().Is<GeneralAviationRamp>() && !Held().IsPerpendicular())
        Held().GetTransform().SetEulerAngles({});
    RotateBuildableFromFTUE(degrees);
    SetBuildablePlacePosition(ClampIntoArea(Held().GetTransform().Position()));
    Held().OnRotate();
}

void BuildablePlacer::RotateBuildableFromFTUE(float degrees) {
    Transform& place = Held().GetTransform();
    // Whole degrees keep many turns from drifting off the grid's axes.
    place.SetEulerAngles(kUp * std::round(place.EulerAngles().y + degrees));
    _lastBuildableRotation = place.Rotation();
}

void BuildablePlacer::SetBuildablePlacePosition(Vector3 position) {
    if (!BuildableBeingPlaced()) return;
    _dragPosition = position;
    SetPosition(position);
    UpdateCanPlace();
}

void BuildablePlacer::UpdateCanPlace() {
    Buildable& held = Held();
    held.ShowPlacementSurfaceVisual();
    if (held.Configuration()->HasAoe()) held.ShowAreaOfEffect();
    const auto [inArea, area] = held.IsInTheRightArea();
    PlacementRefusal refusal = PlacementRefusal::None;
    Ref<Buildable> obstacle;
    Ref<BuildableConfiguration> keptFor;
    if (!inArea) {
        // With every gate taken, or the new ramp's not open yet, no zone is drawn to keep the desk inside. A ramp
        // whose works are over waits for the tap on its tick, which may be out of sight: the player is told of it.
        const bool noGate = _beingMoved.Value().Is<BoardingDesk>() &&
                            !held.AssociatedArea()->HasFreeZoneFor(BuildableZoneType::EquipmentOfTheArea, held);
        const auto toOpen = [](const Ref<Buildable>& buildable) {
            return buildable.Is<Ramp>() && buildable->CurrentBuilderStatus().Value() == BuilderStatus::ReadyToActivate;
        };
        // A gate that has no desk yet may still be hidden by a building that stands on its desk's place.
        if (noGate) obstacle = held.AssociatedArea()->BuildingOnAZoneFor(BuildableZoneType::EquipmentOfTheArea, held);
        // A ramp's second gate may be kept for the double desk: short of a new ramp to open, the player is told which
        // desk it takes.
        if (noGate && !obstacle) {
            const std::string other =
                held.AssociatedArea()->FreeZoneKeptForAnother(BuildableZoneType::EquipmentOfTheArea, held);
            if (!other.empty()) keptFor = GameAssetCache::GetBuildableConfiguration(other);
        }
        // An area whose every floor waits for an extension has no zone to draw: the worksite to clear is named.
        const Ref<Buildable> site = WorksiteBeforeItsGround(held);
        if (site) obstacle = site;
        refusal = site       ? PlacementRefusal::GroundToClear
                  : !noGate  ? PlacementRefusal::OutsideZone
                  : obstacle ? PlacementRefusal::GateTaken
                  : std::ranges::any_of(GameEngine::BuildableManager().InactiveBuildables(), toOpen)
                      ? PlacementRefusal::RampToOpen
                  : keptFor ? PlacementRefusal::GateForAnotherDesk
                            : PlacementRefusal::NoFreeGate;
    } else if (!held.AssociatedGrid()->BuildableIsPlaceable(held.GetTransform().Position(), held.IsPerpendicular(),
                                                            held.BuildableWidth(), held.BuildableDepth())) {
        refusal = PlacementRefusal::Blocked;
        obstacle = held.AssociatedGrid()->ObstacleOnFootprint(held.GetTransform().Position(), held.IsPerpendicular(),
                                                              held.BuildableWidth(), held.BuildableDepth());
    } else if (!held.FulfillExtraPlacementConditions()) {
        refusal = _beingMoved.Value().Is<GeneralAviationRamp>() ? PlacementRefusal::AwayFromTaxiway
                                                                : PlacementRefusal::WrongWay;
    } else if (_beingMoved.Value().Is<BoardingDesk>() && !area->GetComponentInParent<Ramp>()) {
        refusal = PlacementRefusal::AwayFromRamp;
    }
    const bool canPlace = refusal == PlacementRefusal::None;
    _areaObject = canPlace ? area : nullptr;
    ShowVerdict(canPlace);
    // A fuel station may stand out of every tank's range: it is put down there if the player wants, who is told
    // first that it would pump no fuel.
    // A tank that stands by but is not open yet is named, as the player may take it for one that works.
    const bool outOfRange =
        canPlace && _beingMoved.Value().Is<FuelStation>() && !DrawsOnAFuelTank(held.GetTransform().Position());
    _unopenedFuelTankInRange.SetValue(outOfRange ? UnopenedTankReaching(held.GetTransform().Position()) : nullptr);
    _outOfFuelTankRange.SetValue(outOfRange);
    // The name first, so that a refusal that comes with it reads it.
    _obstacle = obstacle;
    _obstacleName.SetValue(obstacle ? obstacle->BuildableName() : std::string());
    _deskTheGateIsKeptFor = keptFor;
    _refusal.SetValue(refusal);
    _canPlace.SetValue(canPlace);
    UIElementDisplayer::Instance()->UpdateBuildableInteractiveMenu(canPlace);
}

void BuildablePlacer::ShowVerdict(bool canPlace) const {
    Held().UpdateSurfaceVisual(canPlace);
    if (const auto tint = Held().GetGreyScaleRenderer()) tint->SetCanPlaceBuildableEffect(canPlace);
}

}  // namespace paxhaven
