/*
 * Dresses the aircraft on the hangar turntable in the chosen livery, both when a new aircraft
 * arrives and when the livery changes while one stands there. Both paths end in
 * SetDisplayModelSkin.
 */
#include "airlines/hangar/scene/plane_hangar_display_model_controller.h"

#include "airlines/liveries/livery.h"
#include "airport/aircraft/model/aircraft_animator_manager.h"
#include "airport/aircraft/model/aircraft_model_view.h"
#include "airport/aircraft/model/aircraft_visual.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene_object.h"
#include "simulation/aircraft/aircraft_status.h"

namespace paxhaven {

REFLECT(PlaneHangarDisplayModelController, _selectedLivery);

void PlaneHangarDisplayModelController::OnCreate() {
    // Livery changes before the first aircraft are dropped here; SetDisplayModel reads the current
    // livery itself, so none is missed.
    _selectedLivery->Property()
        .Where([this](const Ref<Livery>&) { return static_cast<bool>(_aircraftVisual); })
        .Subscribe([this](const Ref<Livery>& livery) { SetDisplayModelSkin(livery); })
        .AddTo(this);
}

void PlaneHangarDisplayModelController::SetDisplayModel(const Ref<SceneObject>& aircraft) {
    const Ref<AircraftModelView> view = aircraft->GetComponent<AircraftModelView>();
    // Without an AircraftModelView the visual is looked up among the children, and there is no
    // animator to set still.
    _aircraftVisual = view ? view->GetAircraftVisual() : aircraft->GetComponentInChildren<AircraftVisual>();
    _animator = view ? view->AnimatorManager() : Ref<AircraftAnimatorManager>();
    if (_animator) _animator->SetNewConfigurationAnimation(AircraftStatus::None);
    SetDisplayModelSkin(_selectedLivery->Value());
}

void PlaneHangarDisplayModelController::SetDisplayModelSkin(const Ref<Livery>& livery) const {
    if (!_aircraftVisual || !livery) return;
    _aircraftVisual->SetLivery(livery);
    _aircraftVisual->SetSunColor(1);
    _aircraftVisual->SetEmissive(0);
}

}  // namespace paxhaven
