/*
 * Turns a vehicle's status into what the player sees. SetVehicleAnimation reduces each status to
 * two cases, at work on an aircraft or idle, and the subclass for each kind of vehicle answers
 * with animator triggers, a line to the aircraft or the pushback movement. Idle has to undo
 * whatever the action switched on, as nothing remembers which action ran. The loads on the cart
 * trailers are separate: they change through UpdateLoadVisual, whatever the status.
 */
#include "airport/vehicles/vehicle_animators.h"

#include "airport/vehicles/pushback_animation.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/equipment/vehicle_info.h"
#include "engine/animation/clip_animator.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/vehicles/engine_vehicle.h"

namespace paxhaven {
namespace {

const ShaderProperty kTiling("_Tiling"), kMainColor("_MainColor"), kScrollSpeed("_ScrollSpeed");

// Clears the opposite trigger first, so that one still pending cannot act after the wanted one. A
// missing animator is skipped.
void Trigger(const Ref<ClipAnimator>& animator, const std::string& wanted, const std::string& opposite) {
    if (!animator) return;
    animator->ResetTrigger(opposite);
    animator->SetTrigger(wanted);
}

}  // namespace

REFLECT(TruckLineRenderer, _truckLineRendererInfo, _lineRenderer);
REFLECT(LuggageCartVisual, _luggageGroups, _luggageColors);
REFLECT(VehicleAnimatorManager);
REFLECT(BeltLoaderAnimatorManager, _beltLoaderAnimator, _beltAnimator);
REFLECT(LiftTruckAnimatorManager, _truckLineRenderer, _truckAnimator, _noDoorPosition);
REFLECT(CateringTruckAnimatorManager);
REFLECT(CabinCleaningTruckAnimatorManager);
REFLECT(FuelTruckAnimatorManager, _actionObject, _truckLineRenderer);
REFLECT(InspectionCarAnimatorManager, _truckLineRenderer);
REFLECT(LuggageCartAnimatorManager, _luggageCartAnimator, _luggageCartVisuals);
REFLECT(ChristmasCartAnimatorManager, _christmasCartAnimator, _christmasCartVisuals);
REFLECT(PushbackTruckAnimatorManager);

// Both ends are read once, so the line does not follow a vehicle that moves afterwards.
void TruckLineRenderer::Show(const CommercialEngineAircraft& aircraft, bool fromAircraft) {
    const Vector3 start = _lineRenderer->GetTransform().Position();
    // Where the aircraft will stand: a vehicle may be there before it.
    Vector3 end = EngineVehicle::ParkedPlaceOf(aircraft).Position();
    // Keeps the line level, at the height of its renderer.
    end.y = start.y;
    _lineRenderer->SetWorldSpace(true);
    // The order of the points sets the way the pattern runs: towards the aircraft by default, away
    // from it with `fromAircraft`.
    _lineRenderer->Points() = fromAircraft ? std::vector{end, start} : std::vector{start, end};
    _lineRenderer->SetMaterial(_truckLineRendererInfo->GetMaterial());
    ShaderValues& values = _lineRenderer->Values();
    // One repeat for every 2 units keeps the pattern's size the same on any line: a length of 12
    // gives a tiling of 6.
    values.SetVector(kTiling, Vector4(glm::distance(start, end) / 2, 1, 0, 0));
    values.SetColor(kMainColor, _truckLineRendererInfo->GetColor());
    values.SetFloat(kScrollSpeed, _truckLineRendererInfo->Speed());
    _lineRenderer->SetEnabled(true);
}

void TruckLineRenderer::Hide() {
    _lineRenderer->SetEnabled(false);
}

void LuggageCartVisual::SetLoad(float fraction) const {
    for (std::size_t index = 0; index < _luggageGroups.size(); ++index)
        _luggageGroups[index]->SetActive(static_cast<float>(index) / static_cast<float>(_luggageGroups.size()) <
                                         fraction);
}

void LuggageCartVisual::InitLuggageMaterials() const {
    for (const Ref<SceneObject>& group : _luggageGroups) {
        // Groups that SetLoad has switched off are included, so their bags have a colour when they
        // appear. At least one colour is needed, or `at` throws for the first bag.
        for (const Ref<MeshRenderer>& bag : group->GetComponentsInChildren<MeshRenderer>(Inactive::Include))
            bag->Values().SetPaint(1, _luggageColors.at(Random::Range(0, static_cast<int>(_luggageColors.size()))));
    }
}

// The action needs both the status and an aircraft; otherwise the vehicle goes idle. Idle may come
// several times in a row, so its overrides must bear repeating.
void VehicleAnimatorManager::SetVehicleAnimation(VehicleStatus status, const Ptr<CommercialEngineAircraft>& aircraft) {
    status == VehicleStatus::ActionAtRamp&& aircraft ? SetActionAtRampAnimation(*aircraft) : SetIdleAnimation();
}

void BeltLoaderAnimatorManager::SetIdleAnimation() {
    Trigger(_beltLoaderAnimator, "Close", "Open");
    _beltAnimator->Play("Stopped");
}

void BeltLoaderAnimatorManager::SetActionAtRampAnimation(const CommercialEngineAircraft& aircraft) {
    Trigger(_beltLoaderAnimator, "Open", "Close");
    // Up carries bags into the aircraft once it has been emptied, Down brings them out before
    // that. The choice is made when the action starts and holds until the next status.
    _beltAnimator->Play(aircraft.LuggageUnloaded() ? "Up" : "Down");
}

// Undoes both forms of the action, the line and the raised box, without asking which one was used.
void LiftTruckAnimatorManager::SetIdleAnimation() {
    _truckLineRenderer->Hide();
    Trigger(_truckAnimator, "Close", "Open");
}

void LiftTruckAnimatorManager::SetActionAtRampAnimation(const CommercialEngineAircraft& aircraft) {
    // An exact comparison: a hook point that differs even slightly from _noDoorPosition counts as
    // a door and raises the box instead of showing the line.
    HookPosition(aircraft) == _noDoorPosition ? _truckLineRenderer->Show(aircraft, false)
                                              : Trigger(_truckAnimator, "Open", "Close");
}

Vector3 CateringTruckAnimatorManager::HookPosition(const CommercialEngineAircraft& aircraft) const {
    return aircraft.GetAircraftModel().CateringTruckHookPoint().HookPosition();
}

Vector3 CabinCleaningTruckAnimatorManager::HookPosition(const CommercialEngineAircraft& aircraft) const {
    return aircraft.GetAircraftModel().CabinCleaningTruckHookPoint().HookPosition();
}

void FuelTruckAnimatorManager::SetIdleAnimation() {
    _actionObject->SetActive(false);
    _truckLineRenderer->Hide();
}

void FuelTruckAnimatorManager::SetActionAtRampAnimation(const CommercialEngineAircraft& aircraft) {
    _actionObject->SetActive(true);
    _truckLineRenderer->Show(aircraft, false);
}

namespace {

/// Each trailer takes an equal share of the target, the first ones filling first.
void FillTrailers(const std::vector<Ref<LuggageCartVisual>>& trailers, int load, int target) {
    // Whole bags only: 3 trailers and a target of 20 give 6 each, so a load of 14 fills them 6, 6
    // and 2, and they all look full from 18 on. There must be at least one trailer, as their
    // number is the divisor.
    const int capacity = target / static_cast<int>(trailers.size());
    for (const Ref<LuggageCartVisual>& trailer : trailers) {
        const int bags = std::min(load, capacity);
        // A target smaller than the number of trailers gives a share of 0; the trailers then show
        // empty instead of dividing by zero.
        trailer->SetLoad(capacity > 0 ? static_cast<float>(bags) / static_cast<float>(capacity) : 0);
        load -= bags;
    }
}

}  // namespace

void LuggageCartAnimatorManager::UpdateLoadVisual(int load, int target) const {
    FillTrailers(_luggageCartVisuals, load, target);
}

// Independent of the load: the colours stay with the bags as UpdateLoadVisual shows and hides
// their groups.
void LuggageCartAnimatorManager::InitLuggageMaterials() const {
    for (const Ref<LuggageCartVisual>& trailer : _luggageCartVisuals) trailer->InitLuggageMaterials();
}

void LuggageCartAnimatorManager::SetIdleAnimation() {
    Trigger(_luggageCartAnimator, "Idle", "ActionAtRamp");
}

void LuggageCartAnimatorManager::SetActionAtRampAnimation(const CommercialEngineAircraft&) {
    Trigger(_luggageCartAnimator, "ActionAtRamp", "Idle");
}

// Shares FillTrailers with the luggage cart, so gifts follow the same rounding.
void ChristmasCartAnimatorManager::UpdateLoadVisual(int load, int target) const {
    FillTrailers(_christmasCartVisuals, load, target);
}

void ChristmasCartAnimatorManager::InitGiftMaterials() const {
    for (const Ref<LuggageCartVisual>& trailer : _christmasCartVisuals) trailer->InitLuggageMaterials();
}

void ChristmasCartAnimatorManager::SetIdleAnimation() {
    Trigger(_christmasCartAnimator, "Idle", "ActionAtRamp");
}

void ChristmasCartAnimatorManager::SetActionAtRampAnimation(const CommercialEngineAircraft&) {
    Trigger(_christmasCartAnimator, "ActionAtRamp", "Idle");
}

// Only stops the movement: the truck's last position and rotation stay published. The
// PushbackAnimation has to be on the same object, as it is used unchecked.
void PushbackTruckAnimatorManager::SetIdleAnimation() {
    GetComponent<PushbackAnimation>()->ResetAnimation();
}

void PushbackTruckAnimatorManager::SetActionAtRampAnimation(const CommercialEngineAircraft& aircraft) {
    // Starts again from the beginning of the path and places the truck at once. The length sets
    // how far the truck is from the aircraft's middle: 40 gives 40 / 2 - 2 = 18.
    GetComponent<PushbackAnimation>()->StartPushBack(aircraft.Model().Length());
}

}  // namespace paxhaven
