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

private:
    Ref<AircraftVisual> _aircraftVisual;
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
