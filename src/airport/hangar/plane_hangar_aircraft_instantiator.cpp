/*
 * Each new value of the model variable replaces the aircraft on show: the old object is destroyed,
 * then a model, if there is one, is instantiated, activated and passed to the display controller,
 * and its haul type sets the camera's limits.
 */
#include "airport/hangar/plane_hangar_aircraft_instantiator.h"

#include "airlines/hangar/scene/plane_hangar_display_model_controller.h"
#include "airport/hangar/plane_hangar_camera.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace paxhaven {

REFLECT(PlaneHangarAircraftInstantiator, _modelVariable, _aircraftPosition, _displayModelController,
        _planeHangarCameraController);
REGISTER_TYPE("AircraftModelReactiveVariable", AircraftModelReactiveVariable);

void PlaneHangarAircraftInstantiator::OnCreate() {
    _modelVariable->Property().Subscribe([this](const Ref<AircraftModel>& model) { Show(model); }).AddTo(this);
}

void PlaneHangarAircraftInstantiator::Show(const Ref<AircraftModel>& model) {
    if (_currentDisplayedModel) {
        DestroyImmediate(_currentDisplayedModel.Get());
        // Cleared before the null check below, so that an empty model leaves no reference to the
        // destroyed object in CurrentDisplayedModel.
        _currentDisplayedModel = {};
    }
    if (!model) return;
    _currentDisplayedModel = Instantiate(model->Template().Load(), _aircraftPosition);
    _currentDisplayedModel->GetTransform().SetLocalPosition({0, 0, 0});
    _currentDisplayedModel->SetActive(true);
    _displayModelController->SetDisplayModel(_currentDisplayedModel);
    _planeHangarCameraController->UpdateCameraParameters(model->GetHaulType());
}

}  // namespace paxhaven
