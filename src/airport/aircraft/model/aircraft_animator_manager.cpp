/*
 * Turns an aircraft's status into animator triggers and light groups. SetNewConfigurationAnimation
 * picks a stage method, which fires triggers and ends by choosing a light level. The departure
 * stages are built on each other, so a later step overrides an earlier one in the same call; this
 * works because SetOpen withdraws the opposite trigger before it sets its own. An absent animator
 * or light group is passed over.
 */
#include "airport/aircraft/model/aircraft_animator_manager.h"

#include "engine/animation/clip_animator.h"
#include "engine/scene/scene_object.h"

namespace paxhaven {

REFLECT(AircraftLightManager, OPTIONAL(_landingLights), OPTIONAL(_taxiLights), OPTIONAL(_positionLights),
        OPTIONAL(_anticollisionLights), OPTIONAL(_strobeLights));
REFLECT(AircraftAnimatorManager, OPTIONAL(_mainDoorAnimator), OPTIONAL(_spoilerAnimator), OPTIONAL(_reverserAnimator),
        OPTIONAL(_serviceDoorsAnimator), OPTIONAL(_cargoDoorsAnimator), OPTIONAL(_flapsAnimator),
        OPTIONAL(_engineAnimator), OPTIONAL(_aircraftAnimator), OPTIONAL(_afterburnerAnimator),
        OPTIONAL(_aircraftLightManager));

namespace {

constexpr char kOpen[] = "Open", kClose[] = "Close", kTakeOff[] = "TakeOff", kLanding[] = "Landing", kIdle[] = "Idle";

// A trigger waits until the animator uses it, so one that is superseded is withdrawn first;
// otherwise both could be pending and the older could still play.
void Trigger(const Ref<ClipAnimator>& animator, const char* trigger, const char* superseded = nullptr) {
    if (!animator) return;
    if (superseded) animator->ResetTrigger(superseded);
    animator->SetTrigger(trigger);
}

/// For an engine, open is running.
void SetOpen(const Ref<ClipAnimator>& animator, bool open) {
    // Opening resets Close and closing resets Open, so only the latest wish is left pending.
    Trigger(animator, open ? kOpen : kClose, open ? kClose : kOpen);
}

void Clear(const Ref<ClipAnimator>& animator, std::initializer_list<const char*> triggers) {
    if (!animator) return;
    for (const char* trigger : triggers) animator->ResetTrigger(trigger);
}

}  // namespace

void AircraftLightManager::Switch(const Ref<SceneObject>& group, bool on) {
    if (group) group->SetActive(on);
}

void AircraftAnimatorManager::SetNewConfigurationAnimation(AircraftStatus aircraftStatus) const {
    using enum AircraftStatus;
    switch (aircraftStatus) {
        case None:
        case Gone: return SetLights(Lights::Off);
        case Approaching:
        case Parking:
        case WaitingForDisembarkation:
        case WaitingForBoarding: return;
        case FinalApproaching: return Landing();
        case LandingOnRunway: return Touchdown();
        case TaxiwayIn: return TaxiIn();
        case Disembarking:
        case BeingInspected:
        case Waiting:
        case Boarding: return AtGate(true);
        case WaitingForPushback:
        case Pushback: return AtGate(false);
        case TaxiwayOut: return TaxiOut();
        case TakingOff: return TakeOffOnRunway();
        // TakeOffOnRunway does not touch _aircraftAnimator, so the climb adds that trigger itself.
        case Climbing: TakeOffOnRunway(); return Trigger(_aircraftAnimator, kTakeOff, kIdle);
    }
    // Each case returns, so only a value outside the enum gets here.
    throw std::out_of_range("aircraftStatus");
}

void AircraftAnimatorManager::ResetAnimators() const {
    for (const Ref<ClipAnimator>& animator : {_flapsAnimator, _engineAnimator, _spoilerAnimator, _reverserAnimator,
                                              _mainDoorAnimator, _cargoDoorsAnimator, _serviceDoorsAnimator})
        Clear(animator, {kOpen, kClose});
    Clear(_aircraftAnimator, {kTakeOff, kLanding, kIdle});
}

void AircraftAnimatorManager::Landing() const {
    SetOpen(_afterburnerAnimator, false);
    Trigger(_flapsAnimator, kLanding);
    SetOpen(_engineAnimator, true);
    Trigger(_aircraftAnimator, kLanding, kIdle);
    SetLights(Lights::Runway);
}

void AircraftAnimatorManager::Touchdown() const {
    SetOpen(_afterburnerAnimator, false);
    SetOpen(_engineAnimator, true);
    Trigger(_spoilerAnimator, kOpen);
    Trigger(_reverserAnimator, kOpen);
    Trigger(_aircraftAnimator, kIdle, kLanding);
    SetLights(Lights::Runway);
}

void AircraftAnimatorManager::TaxiIn() const {
    SetOpen(_afterburnerAnimator, false);
    Trigger(_flapsAnimator, "NormalFromLanding");
    Trigger(_spoilerAnimator, kClose);
    Trigger(_reverserAnimator, kClose);
    SetOpen(_engineAnimator, true);
    SetLights(Lights::Taxi);
}

void AircraftAnimatorManager::AtGate(bool doorsOpen) const {
    SetOpen(_afterburnerAnimator, false);
    for (const Ref<ClipAnimator>& door : {_mainDoorAnimator, _cargoDoorsAnimator, _serviceDoorsAnimator})
        SetOpen(door, doorsOpen);
    // With the doors closing, the engines are left as they are: WaitingForPushback and Pushback do
    // not start them, and TaxiOut does so after this call.
    if (doorsOpen) SetOpen(_engineAnimator, false);
    SetLights(doorsOpen ? Lights::Off : Lights::Pushback);
}

// An aircraft may first be shown at any status, so each stage of a departure repeats those before it.
void AircraftAnimatorManager::TaxiOut() const {
    AtGate(false);
    SetOpen(_engineAnimator, true);
    Trigger(_flapsAnimator, kTakeOff);
    SetLights(Lights::Taxi);
}

void AircraftAnimatorManager::TakeOffOnRunway() const {
    // Through this call AtGate first tells the afterburner to close, and the next line opens it;
    // the lights go from Pushback to Taxi to Runway. The last call wins, so this order must stay.
    TaxiOut();
    SetOpen(_afterburnerAnimator, true);
    SetLights(Lights::Runway);
}

void AircraftAnimatorManager::SetLights(Lights lights) const {
    if (!_aircraftLightManager) return;
    // The levels are compared by their order in the enum. Taxi, for example, is above Pushback and
    // below Runway, so position, anti-collision and taxi lights go on, while landing lights and
    // strobes go off.
    _aircraftLightManager->SetPositionLights(lights >= Lights::Pushback);
    _aircraftLightManager->SetAnticollisionLights(lights >= Lights::Pushback);
    _aircraftLightManager->SetTaxiLights(lights >= Lights::Taxi);
    _aircraftLightManager->SetLandingLights(lights == Lights::Runway);
    _aircraftLightManager->SetStrobeLights(lights == Lights::Runway);
}

}  // namespace paxhaven
