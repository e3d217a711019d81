#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/reactive/variables/reactive_variable.h"

namespace paxhaven {

class AircraftModel;
class PlaneHangarCameraController;
class PlaneHangarDisplayModelController;

/// The model that the hangar's stand screen puts on the turntable; none while that screen is shut.
using AircraftModelReactiveVariable = ReactiveVariable<Ref<AircraftModel>>;

/// Puts the stand screen's model on the turntable, one at a time, and hands it to its painter. While it shows one, the
/// hangar screens' own aircraft steps off the turntable (`AircraftInstantiator`), so that only one stands there.
class PlaneHangarAircraftInstantiator final : public Behaviour {
    REFLECTED(PlaneHangarAircraftInstantiator, Behaviour);

public:
    /// The aircraft on the turntable, or none.
    const Ref<SceneObject>& CurrentDisplayedModel() const { return _currentDisplayedModel; }

private:
    void OnCreate() override;
    void Show(const Ref<AircraftModel>& model);

    Ref<AircraftModelReactiveVariable> _modelVariable;
    Ref<Transform> _aircraftPosition;
    Ref<PlaneHangarDisplayModelController> _displayModelController;
    Ref<PlaneHangarCameraController> _planeHangarCameraController;
    Ref<SceneObject> _currentDisplayedModel;
};

}  // namespace paxhaven
