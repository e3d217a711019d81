// What a tap or a hold on the airport means.
#include "airport/builder/buildable_placer.h"
#include "airport/camera/scene_object_focuser.h"
#include "airport/grid/grid_manager.h"
#include "airport/passengers/passenger.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/builder_config.h"
#include "app/startup/airport.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "liveops/event_aircraft/event_aircraft.h"
#include "progression/tutorial/game_interactions.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/shell/ui_manager.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {
namespace {

constexpr float kRaycastMaxDistance = 2000;

Static<Function<Ref<Passenger>(Vector2)>> thoughtSeenAt;

bool IsInteriorView() {
    return UIManager::GetCameraView() == CameraView::Interior;
}

bool IsInHygieneMode() {
    return UIManager::Instance()->CurrentHomepageMode().Value() != HomepageMode::Default;
}

/// On the side in view: the one whose footprint the ray enters, else the one whose body it meets.
Ref<Buildable> BuildableUnder(const Ray& ray) {
    if (const Ref<Buildable> standing = GridManager::GetGrid(IsInteriorView())->RayCastInsideBuildable(ray))
        return standing;
    const auto hit = Physics::Raycast(ray, 2 * kRaycastMaxDistance, {"Equipment"});
    const Ref<Buildable> met = hit ? hit->collider->GetComponentInParent<Buildable>() : nullptr;
    return met && met->IsOnGrid() && met->IsInterior() == IsInteriorView() ? met : nullptr;
}

/// A passenger's thought that walked on from under the tap, or ended, just before it, where a loaded machine's picture
/// still showed it, is still tapped: as while it shows there, its passenger comes before the building under it, as the
/// seats that it sits on or the gate that it walks through.
bool CheckForThoughtDrawnThere(Vector2 point) {
    const Ref<Passenger> passenger = *thoughtSeenAt ? (*thoughtSeenAt)(point) : nullptr;
    if (!passenger || !passenger->Selectable()->IsSelectable().Value()) return false;
    SceneObjectFocuser::SetObjectSelected(passenger->Selectable());
    return true;
}

}  // namespace

void BuildablePlacer::SetThoughtSeenAt(Function<Ref<Passenger>(Vector2)> find) {
    *thoughtSeenAt = std::move(find);
}

void BuildablePlacer::PlayerTouchTap(const Ray& ray, Vector2 point) {
    if (BuildableBeingPlaced() || IsInHygieneMode() || CheckForAlwaysOnTop(ray)) return;
    const bool consumed = IsInteriorView() ? CheckForThoughtDrawnThere(point) || CheckForBuildableSelected(ray) ||
                                                 CheckForObjectSelected(ray, point)
                                           : CheckForObjectSelected(ray, point) || CheckForBuildableSelected(ray);
    if (consumed || !GameInteractions::EquipmentDeselectionAuthorized()) return;
    UIManager::Instance()->CloseAllUiPopups();
    UnselectAll();
}

bool BuildablePlacer::CheckForAlwaysOnTop(const Ray& ray) const {
    const auto hit = Physics::Raycast(ray, kRaycastMaxDistance, _alwaysOnTopLayer);
    if (!hit) return false;
    const auto handler = hit->collider->GetComponentInParent<IRaycastCollisionHandler>();
    handler ? handler->OnRaycastClick() : Log::Error("No IRaycastCollisionHandler found on a always on top selectable");
    return static_cast<bool>(handler);
}

bool BuildablePlacer::CheckForObjectSelected(const Ray& ray, Vector2 point) const {
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray, kRaycastMaxDistance, _layerSelectable);
    // The event aircraft's game takes every tap while it runs; its own view hears them.
    const Ref<EventAircraftManager>& eventAircraft = EventAircraftManager::Instance();
    if (eventAircraft && eventAircraft->IsRunning()) return true;
    const int seen = static_cast<int>(std::min(hits.size(), DetectClickOnEventAircraft::BufferHits().size()));
    if (IEventAircraft* aircraft = DetectClickOnEventAircraft::Find(hits, seen); aircraft && eventAircraft) {
        eventAircraft->StartMiniGameIfNecessary();
        aircraft->OnSelection();
        return true;
    }
    // What is under the pointer now, else a moving one that was drawn there a moment ago, as a loaded machine's
    // picture lags behind the game, or that a mouse just missed.
    const Ref<FocusableSceneObject> selectable = SceneObjectFocuser::FindClicked(hits, point, _layerSelectable);
    if (!selectable) return false;
    const auto handler = selectable->GetComponentInParent<IWorldSelectable>();
    if (handler ? !handler->TrySelectByTap(IsInteriorView()) : !IsInteriorView()) return false;
    Instance()->UnselectAll();
    SceneObjectFocuser::SetObjectSelected(selectable);
    return true;
}

bool BuildablePlacer::CheckForBuildableSelected(const Ray& ray) {
    const Ref<Buildable> buildable = BuildableUnder(ray);
    if (!buildable) return false;
    SceneObjectFocuser::ClearSelection();
    SelectBuildable(buildable);
    return true;
}

void BuildablePlacer::SelectBuildable(const Ref<Buildable>& buildable) {
    if (BuildableBeingPlaced() || !GameInteractions::BuildableSelectionAuthorized() || !PassesRestriction(buildable))
        return;
    if (_selected.Value() != buildable) UnselectAll();
    _selected.SetValue(buildable);
    buildable->Select();
}

bool BuildablePlacer::PassesRestriction(const Ref<Buildable>& buildable) const {
    if (!_conditionOnRestrictedEquipment) return true;
    std::vector<Ref<Buildable>> candidates = GameEngine::BuildableManager().GetOwnedBuildables();
    std::erase_if(candidates, [this](const Ref<Buildable>& each) { return !_conditionOnRestrictedEquipment(*each); });
    if (std::ranges::count(candidates, buildable) == 0) return false;
    return !_restrictedEquipmentMustBeLastConstructed ||
           buildable == std::ranges::max(candidates, {},
                                         [](const Ref<Buildable>& each) { return each->ConstructionIrlStartTime(); });
}

void BuildablePlacer::RestrictBuildableSelection(Function<bool(const Buildable&)> condition, bool isLastConstructed) {
    _conditionOnRestrictedEquipment = std::move(condition);
    _restrictedEquipmentMustBeLastConstructed = isLastConstructed;
}

void BuildablePlacer::UnselectAll() {
    if (const Ref<Buildable> selected = _selected.Value()) selected->UnselectBuildable();
    _selected.SetValue(nullptr);
}

void BuildablePlacer::PlayerTouchHold(const Ray& ray) {
    const Ref<EventAircraftManager>& eventAircraft = EventAircraftManager::Instance();
    if ((eventAircraft && eventAircraft->IsRunning()) || BuildableBeingPlaced() ||
        !GameInteractions::BuildableSelectionAuthorized() || _conditionOnRestrictedEquipment || IsInHygieneMode())
        return;
    const Ref<Buildable> buildable = BuildableUnder(ray);
    if (!buildable) return ResetHoveredEquipment();
    const BuilderStatus status = buildable->CurrentBuilderStatus().Value();
    if (buildable->Configuration()->Uneditable() || status == BuilderStatus::BeingConstructed ||
        status == BuilderStatus::ReadyToActivate)
        return;
    SceneObjectFocuser::ClearSelection();
    // Neighbours of one kind share a hold: a finger that slides from one to the next keeps counting.
    if (buildable->BuildableName() != _hoveredBuildableId) {
        ResetHoveredEquipment();
        _hoveredBuildableId = buildable->BuildableName();
        return;
    }
    // One that refused has said why, and is not asked again in the same hold.
    const float delay = Airport::Current()->GetBuilderConfig()->HoveredDelayBeforeInfrastructureEdit();
    if (_hoveredTimer > 0 && _hoveredTimer >= delay) return;
    _hoveredTimer += Time::DeltaTime();
    UIElementDisplayer& displayer = *UIElementDisplayer::Instance();
    displayer.ShowBuildableHoldCircle(_hoveredTimer < delay);
    displayer.UpdateBuildableHoldCircle(buildable->GetTransform().Position(), _hoveredTimer / delay);
    if (_hoveredTimer >= delay && buildable->IsMovable()) TriggerEditBuildableMode(buildable);
}

void BuildablePlacer::ResetHoveredEquipment() {
    UIElementDisplayer::Instance()->ShowBuildableHoldCircle(false);
    _hoveredBuildableId.clear();
    _hoveredTimer = 0;
}

bool BuildablePlacer::PlayerCursorOverEquipment(const Ray& ray) const {
    if (!BuildableBeingPlaced()) return false;
    const Buildable& held = Held();
    const auto reach = static_cast<float>(std::max(held.BuildableWidth(), held.BuildableDepth()));
    return glm::distance(held.GetTransform().Position(), PointAtHeight(ray, held.HeightPlacement())) <= reach;
}

}  // namespace paxhaven
