/*
 * Keeps a buildable and its simulation twin, _engineBuildable, in step through loading, placing,
 * activation and sale. Most overrides run the base step and then pass the change on to the twin,
 * the passenger satisfaction and the hygiene heat map. Pose is copied to the twin at set moments
 * and not continuously, so between them the twin holds the last settled pose. The twin is used
 * without a null check, so it must be set before OnCreate.
 */
#include "airport/buildables/buildable_with_engine_equivalent.h"

#include "airport/buildables/views/buildable_view.h"
#include "airport/builder/buildable_placer.h"
#include "airport/passengers/hygiene_heat_map.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/equipment_info.h"
#include "app/startup/game_initialization_status.h"
#include "engine/reactive/timers.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_buildable.h"
#include "simulation/passengers/game_pax_satisfaction.h"
#include "ui/worlditems/controllers/buildable_controllers.h"

namespace paxhaven {
namespace {

constexpr char kNotClosedErrorKey[] = "FloatingText/Equipment/NotClosedError";

/// Long enough for its obstacles to carve.
const TimeSpan kSettlingTime = TimeSpan::FromMilliseconds(500);

}  // namespace

REFLECT(BuildableWithEngineEquivalent, _engineBuildable);

// The pose is copied first, so that the base step finds the twin in place.
void BuildableWithEngineEquivalent::OnCreate() {
    SetEngineEquipmentPositionAndRotation();
    Buildable::OnCreate();
}

void BuildableWithEngineEquivalent::OnGameReady() {
    Buildable::OnGameReady();
    UpdateAccessibilityAfter(TimeSpan::FromSeconds(2));
}

// Activity is tested when the timer fires and not when it is set, as the buildable may have been
// sold or stashed meanwhile. The timer is tied to this object, so it doesn't fire on one that is
// gone.
void BuildableWithEngineEquivalent::UpdateAccessibilityAfter(TimeSpan delay) {
    Timer(delay)
        .Subscribe([this] {
            if (IsActive()) _engineBuildable->UpdateAccessibility();
        })
        .AddTo(this);
}

bool BuildableWithEngineEquivalent::IsClosed() const {
    return _engineBuildable->Closed.Value();
}

void BuildableWithEngineEquivalent::Reset() {
    _engineBuildable->Reset();
}

void BuildableWithEngineEquivalent::SetEngineEquipmentPositionAndRotation() {
    _engineBuildable->SetPosition(GetTransform().Position());
    _engineBuildable->SetRotation(GetTransform().Rotation());
}

void BuildableWithEngineEquivalent::SetUniqueID(const std::string& uid) {
    Buildable::SetUniqueID(uid);
    _engineBuildable->SetUID(uid);
}

// As in OnCreate, the twin gets the restored pose before the base step acts on the status.
void BuildableWithEngineEquivalent::InitializeFromSave(BuilderStatus status) {
    SetEngineEquipmentPositionAndRotation();
    Buildable::InitializeFromSave(status);
}

void BuildableWithEngineEquivalent::RestoreInfoFromSave(const BuildableRow& row) {
    Buildable::RestoreInfoFromSave(row);
    // Loading adds the share of this buildable without a refresh, which would otherwise recompute
    // the totals and redraw the map for each one restored.
    if (!IsStashed() && IsActive()) UpdateHygieneAdd(false);
}

void BuildableWithEngineEquivalent::Activate() {
    Buildable::Activate();
    UpdateHygieneAdd(true);
    ViewController().InitializeGradualFill();
    // ShowStatus turns its own obstacles on when it is active, so paths may change now and access
    // is checked once they have settled.
    if (ConstructionTime() > 0) UpdateAccessibilityAfter(kSettlingTime);
}

void BuildableWithEngineEquivalent::AddToGameEngine() {
    Buildable::AddToGameEngine();
    // The pose must be current before the simulation receives the twin on the next line.
    SetEngineEquipmentPositionAndRotation();
    SimulationEngineData::Instance().AddNewEngineBuildable(_engineBuildable);
    // Either value changing updates the icon, which is shown for equipment that is out of reach
    // and open. Closed equipment gets none, reachable or not.
    _accessibilityIcon = _engineBuildable->Accessible().Merge(_engineBuildable->Closed).Subscribe([this] {
        UIWorldItemInaccessibleEquipmentController::Instance()->CreateOrUpdateInaccessibleEquipmentIcon(
            this, !_engineBuildable->Accessible().Value() && !IsClosed());
    });
}

void BuildableWithEngineEquivalent::RemoveFromGameEngine() {
    Buildable::RemoveFromGameEngine();
    // The subscription ends before the icon is removed, or a later change of the twin could bring
    // the icon back.
    _accessibilityIcon.Dispose();
    UIWorldItemInaccessibleEquipmentController::Instance()->Remove(this);
    SimulationEngineData::Instance().RemoveEquipment(_engineBuildable);
}

bool BuildableWithEngineEquivalent::CleansAround() const {
    return _engineBuildable->GetEngineBuildableInfo()->HygieneValue() > 0;
}

bool BuildableWithEngineEquivalent::ShouldUpdateHygieneOnRemove() const {
    return _engineBuildable->GetEngineBuildableInfo()->HygieneEffect();
}

// A caller that passes false leaves the totals and the heat map as they were.
void BuildableWithEngineEquivalent::UpdateHygieneAdd(bool refresh) {
    GamePaxSatisfaction::OnBuildableAdded(*this);
    if (refresh) RefreshHygiene();
}

// Equipment with a hygiene effect takes that effect back. Any other has only the cells that it
// blocked updated.
void BuildableWithEngineEquivalent::UpdateHygieneRemove() {
    ShouldUpdateHygieneOnRemove() ? GamePaxSatisfaction::OnBuildableRemoved(*this)
                                  : GamePaxSatisfaction::UpdateBlockedHygieneCell(*this, true);
    RefreshHygiene();
}

// The preview value of 0 clears what placing or moving drew at this spot, leaving the map to the
// real totals.
void BuildableWithEngineEquivalent::RefreshHygiene() const {
    GamePaxSatisfaction::Instance()->UpdateTotals();
    PreviewHygiene(GetTransform().Position(), 0);
}

void BuildableWithEngineEquivalent::PreviewHygiene(Vector3 position, int value) const {
    HygieneHeatMap::Instance()->UpdateLocalHeatMapMesh(*this, position, value);
}

void BuildableWithEngineEquivalent::AddToBuilderGrid() {
    Buildable::AddToBuilderGrid();
    // While the game is still loading no check is set here, because OnGameReady sets one for each
    // buildable.
    if (GameInitializationStatus::GameReady().Value()) UpdateAccessibilityAfter(kSettlingTime);
}

void BuildableWithEngineEquivalent::RemoveFromBuilderGrid() {
    // Tested before the base call, so that hygiene is taken back only for a buildable that stood
    // on the grid.
    if (!IsOnGrid()) return;
    Buildable::RemoveFromBuilderGrid();
    UpdateHygieneRemove();
    // Off the grid it can't be out of reach, and the change lets the icon go if there is one.
    if (GameInitializationStatus::GameReady().Value()) _engineBuildable->SetAccessible(true);
}

// Open equipment that must be closed first is refused with a message. In all other cases the base
// decides.
bool BuildableWithEngineEquivalent::IsMovable() {
    return Configuration()->CloseToMove() && !IsClosed() ? Refuse(kNotClosedErrorKey) : Buildable::IsMovable();
}

void BuildableWithEngineEquivalent::InitializeForPlacement() {
    Buildable::InitializeForPlacement();
    if (CleansAround()) GameEngine::BuildableManager().ToggleHygieneState(true);
}

void BuildableWithEngineEquivalent::OnBeingMoved() {
    Buildable::OnBeingMoved();
    if (CleansAround())
        PreviewHygiene(GetTransform().Position(), _engineBuildable->GetEngineBuildableInfo()->HygieneValue());
}

// The old spot is cleared before the new one is drawn. The two may overlap after a short move, and
// clearing last could wipe part of the new preview.
void BuildableWithEngineEquivalent::OnMoved(Vector3 previousPosition, Vector3 newPosition) {
    PreviewHygiene(previousPosition, 0);
    PreviewHygiene(newPosition, _engineBuildable->GetEngineBuildableInfo()->HygieneValue());
}

void BuildableWithEngineEquivalent::OnPlacementCancelled() {
    Buildable::OnPlacementCancelled();
    PreviewHygiene(GetTransform().Position(), 0);
    UIWorldItemHygieneBubbleController::Instance()->Remove(this);
}

// The order matters: until SetEngineEquipmentPositionAndRotation runs, the twin still holds the
// pose from before the move, and OnBuildableMoved is given that one as the old place. Copying
// first would make both places the same.
void BuildableWithEngineEquivalent::PlaceBuildable() {
    Buildable::PlaceBuildable();
    GamePaxSatisfaction::OnBuildableMoved(*this, _engineBuildable->Position(), _engineBuildable->Rotation());
    SetEngineEquipmentPositionAndRotation();
    GameEngine::BuildableManager().ToggleHygieneState(false);
    RefreshHygiene();
}

bool BuildableWithEngineEquivalent::MustBeClosedToSell() const {
    return Configuration()->CloseToSell() && !IsClosed();
}

bool BuildableWithEngineEquivalent::TrySell() {
    return MustBeClosedToSell() ? Refuse(kNotClosedErrorKey) : Buildable::TrySell();
}

void BuildableWithEngineEquivalent::Sell() {
    UIWorldItemHygieneBubbleController::Instance()->Remove(this);
    Buildable::Sell();
}

void BuildableWithEngineEquivalent::Dismantle() {
    // Closed before the base step, so it is out of use by the time it is taken down.
    _engineBuildable->Closed.SetValue(true);
    Buildable::Dismantle();
}

void BuildableWithEngineEquivalent::Select() {
    Buildable::Select();
    // Activity is read after the base call, which may just have activated a finished buildable.
    if (!IsActive() || !CleansAround()) return;
    GameEngine::BuildableManager().ToggleHygieneState(true);
    UIWorldItemHygieneBubbleController::Instance()->ShowHygieneBubble(true, this);
}

void BuildableWithEngineEquivalent::UnselectBuildable() {
    Buildable::UnselectBuildable();
    // The hygiene display stays on while a buildable is being placed, as InitializeForPlacement
    // switched it on for that. PlaceBuildable switches it off.
    if (CleansAround() && !BuildablePlacer::Instance()->BuildableBeingPlaced())
        GameEngine::BuildableManager().ToggleHygieneState(false);
}

}  // namespace paxhaven
