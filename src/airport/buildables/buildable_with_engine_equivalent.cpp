#include "airport/buildables/buildable_with_engine_equivalent.h"

#include "airport/buildables/views/buildable_view.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/equipment_info.h"
#include "app/startup/game_initialization_status.h"
#include "engine/reactive/timers.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_buildable.h"

namespace paxhaven {
namespace {

constexpr char kNotClosedErrorKey[] = "FloatingText/Equipment/NotClosedError";

/// Long enough for its obstacles to carve.
const TimeSpan kSettlingTime = TimeSpan::FromMilliseconds(500);

}  // namespace

REFLECT(BuildableWithEngineEquivalent, _engineBuildable);

void BuildableWithEngineEquivalent::OnCreate() {
    SetEngineEquipmentPositionAndRotation();
    Buildable::OnCreate();
}

void BuildableWithEngineEquivalent::OnGameReady() {
    Buildable::OnGameReady();
    UpdateAccessibilityAfter(TimeSpan::FromSeconds(2));
}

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

void BuildableWithEngineEquivalent::InitializeFromSave(BuilderStatus status) {
    SetEngineEquipmentPositionAndRotation();
    Buildable::InitializeFromSave(status);
}

void BuildableWithEngineEquivalent::RestoreInfoFromSave(const BuildableRow& row) {
    Buildable::RestoreInfoFromSave(row);
    if (!IsStashed() && IsActive()) UpdateHygieneAdd(false);
}

void BuildableWithEngineEquivalent::Activate() {
    Buildable::Activate();
    UpdateHygieneAdd(true);
    ViewController().InitializeGradualFill();
    if (ConstructionTime() > 0) UpdateAccessibilityAfter(kSettlingTime);
}

void BuildableWithEngineEquivalent::AddToGameEngine() {
    Buildable::AddToGameEngine();
    SetEngineEquipmentPositionAndRotation();
    SimulationEngineData::Instance().AddNewEngineBuildable(_engineBuildable);
    // TODO(world-items): keep in _accessibilityIcon the inaccessible icon, shown while the twin is open and not
    // Accessible.
}

void BuildableWithEngineEquivalent::RemoveFromGameEngine() {
    Buildable::RemoveFromGameEngine();
    SimulationEngineData::Instance().RemoveEquipment(_engineBuildable);
}

bool BuildableWithEngineEquivalent::CleansAround() const {
    return _engineBuildable->GetEngineBuildableInfo()->HygieneValue() > 0;
}

bool BuildableWithEngineEquivalent::ShouldUpdateHygieneOnRemove() const {
    return _engineBuildable->GetEngineBuildableInfo()->HygieneEffect();
}

void BuildableWithEngineEquivalent::UpdateHygieneAdd(bool /*refresh*/) {
    // TODO(passengers): GamePaxSatisfaction's OnBuildableAdded; with `refresh`, UpdateTotals and the heat map around
    // it.
}

void BuildableWithEngineEquivalent::UpdateHygieneRemove() {
    // TODO(passengers): OnBuildableRemoved with ShouldUpdateHygieneOnRemove, UpdateTotals, and the heat map around it.
}

void BuildableWithEngineEquivalent::AddToBuilderGrid() {
    Buildable::AddToBuilderGrid();
    if (GameInitializationStatus::GameReady().Value()) UpdateAccessibilityAfter(kSettlingTime);
}

void BuildableWithEngineEquivalent::RemoveFromBuilderGrid() {
    if (!IsOnGrid()) return;
    Buildable::RemoveFromBuilderGrid();
    if (ShouldUpdateHygieneOnRemove()) UpdateHygieneRemove();
    // TODO(passengers): otherwise unblock the hygiene cells of its footprint, with UpdateBlockedHygieneCell.
    if (GameInitializationStatus::GameReady().Value()) _engineBuildable->SetAccessible(true);
}

bool BuildableWithEngineEquivalent::IsMovable() {
    return Configuration()->CloseToMove() && !IsClosed() ? Refuse(kNotClosedErrorKey) : Buildable::IsMovable();
}

void BuildableWithEngineEquivalent::InitializeForPlacement() {
    Buildable::InitializeForPlacement();
    // TODO(passengers): if it CleansAround, ToggleHygieneState on, which calls OnMoved as the placer moves it.
}

void BuildableWithEngineEquivalent::OnBeingMoved() {
    Buildable::OnBeingMoved();
    // TODO(passengers): if it CleansAround, refresh the heat map here with its value.
}

void BuildableWithEngineEquivalent::OnMoved(Vector3 /*previousPosition*/, Vector3 /*newPosition*/) {
    // TODO(passengers): refresh the heat map at the previous position with 0, then at the new one with its value.
}

void BuildableWithEngineEquivalent::OnPlacementCancelled() {
    Buildable::OnPlacementCancelled();
    // TODO(passengers): with a HygieneEffect, refresh the heat map here with 0 and hide its hygiene bubble.
}

void BuildableWithEngineEquivalent::PlaceBuildable() {
    Buildable::PlaceBuildable();
    // TODO(passengers): OnBuildableMoved, from the twin's pose to the transform's.
    SetEngineEquipmentPositionAndRotation();
    // TODO(passengers): with a HygieneEffect, ToggleHygieneState off, refresh the heat map with 0, hide its bubble.
}

bool BuildableWithEngineEquivalent::MustBeClosedToSell() const {
    return Configuration()->CloseToSell() && !IsClosed();
}

bool BuildableWithEngineEquivalent::TrySell() {
    return MustBeClosedToSell() ? Refuse(kNotClosedErrorKey) : Buildable::TrySell();
}

void BuildableWithEngineEquivalent::Sell() {
    // TODO(passengers): if it CleansAround, hide its hygiene bubble.
    Buildable::Sell();
}

void BuildableWithEngineEquivalent::Dismantle() {
    _engineBuildable->Closed.SetValue(true);
    Buildable::Dismantle();
}

void BuildableWithEngineEquivalent::Select() {
    Buildable::Select();
    // TODO(passengers): if it is active and CleansAround, ToggleHygieneState on and show its hygiene bubble.
}

void BuildableWithEngineEquivalent::UnselectBuildable() {
    Buildable::UnselectBuildable();
    // TODO(passengers): if it CleansAround and the placer holds nothing, ToggleHygieneState off.
}

}  // namespace paxhaven
