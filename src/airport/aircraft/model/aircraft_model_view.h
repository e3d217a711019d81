#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class AircraftAnimatorManager;
class AircraftVisual;

/// The root of an aircraft model's prefab: its paint, its moving parts and its anchors.
class AircraftModelView final : public Component {
    REFLECTED(AircraftModelView, Component);

public:
    const Ref<AircraftVisual>& GetAircraftVisual() const { return _aircraftVisual; }
    /// At the sill of the passenger door.
    const Ref<Transform>& Door() const { return _door; }
    const Ref<Transform>& CateringTruckPosition() const { return _cateringTruckPosition; }
    const Ref<Transform>& StairTruckTransform() const { return _stairTruckTransform; }
    /// It may be empty.
    const Ref<AircraftAnimatorManager>& AnimatorManager() const { return _animatorManager; }
    /// Lowers its own steps from the door to the ground, or stows them.
    void ShowSteps(bool shown) const;

private:
    Ref<AircraftVisual> _aircraftVisual;
    /// Modelled for a door that is `_stepsHeight` above the ground.
    Ref<Transform> _steps;
    float _stepsHeight = 1;
    Ref<Transform> _door, _cateringTruckPosition, _stairTruckTransform;
    Ref<AircraftAnimatorManager> _animatorManager;
};

/// Keeps some children level while the aircraft pitches and rolls.
class AircraftGroundMeshHandler final : public Behaviour {
    REFLECTED(AircraftGroundMeshHandler, Behaviour);

    void Update() override;

    std::vector<Ref<Transform>> _groundMeshTransforms;
};

}  // namespace paxhaven
