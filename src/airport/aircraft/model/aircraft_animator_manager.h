#pragma once

#include "engine/scene/component.h"
#include "simulation/aircraft/aircraft_status.h"

namespace paxhaven {

class ClipAnimator;

/// Switches an aircraft's groups of lights. A model may lack any of them.
class AircraftLightManager final : public Component {
    REFLECTED(AircraftLightManager, Component);

public:
    void SetLandingLights(bool on) const { Switch(_landingLights, on); }
    void SetTaxiLights(bool on) const { Switch(_taxiLights, on); }
    void SetPositionLights(bool on) const { Switch(_positionLights, on); }
    void SetAnticollisionLights(bool on) const { Switch(_anticollisionLights, on); }
    void SetStrobeLights(bool on) const { Switch(_strobeLights, on); }

private:
    static void Switch(const Ref<SceneObject>& group, bool on);

    Ref<SceneObject> _landingLights, _taxiLights, _positionLights, _anticollisionLights, _strobeLights;
};

/// Sets the flaps, engines, doors and lights for each stage of a visit. A model may lack any animator.
class AircraftAnimatorManager final : public Component {
    REFLECTED(AircraftAnimatorManager, Component);

public:
    /// Some statuses keep the configuration that came before.
    void SetNewConfigurationAnimation(AircraftStatus aircraftStatus) const;
    /// Drops the triggers that have not been used yet.
    void ResetAnimators() const;

private:
    /// Each adds to the one before: position and anti-collision lights; the taxi light; landing lights and strobes.
    enum class Lights { Off, Pushback, Taxi, Runway };

    void Landing() const;
    void Touchdown() const;
    void TaxiIn() const;
    void AtGate(bool doorsOpen) const;
    void TaxiOut() const;
    void TakeOffOnRunway() const;
    void SetLights(Lights lights) const;

    Ref<ClipAnimator> _mainDoorAnimator, _spoilerAnimator, _reverserAnimator, _serviceDoorsAnimator,
        _cargoDoorsAnimator, _flapsAnimator, _engineAnimator, _aircraftAnimator, _afterburnerAnimator;
    Ref<AircraftLightManager> _aircraftLightManager;
};

}  // namespace paxhaven
