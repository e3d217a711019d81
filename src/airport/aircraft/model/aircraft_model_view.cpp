/*
 * Fits a model's own steps to the height of its door, and turns chosen meshes against the
 * aircraft's tilt in each frame.
 */
#include "airport/aircraft/model/aircraft_model_view.h"

#include "airport/aircraft/model/aircraft_animator_manager.h"
#include "airport/aircraft/model/aircraft_visual.h"
#include "engine/scene/transform.h"

namespace paxhaven {

REFLECT(AircraftModelView, _aircraftVisual, _steps, _stepsHeight, _door, _cateringTruckPosition, _stairTruckTransform,
        OPTIONAL(_animatorManager));
REFLECT(AircraftGroundMeshHandler, _groundMeshTransforms);

void AircraftModelView::ShowSteps(bool shown) const {
    // A door at 3 over steps made for 1.5 gives a scale of 2. The x axis keeps 1, and _stepsHeight
    // must not be zero.
    const float scale = _door->LocalPosition().y / _stepsHeight;
    _steps->SetLocalScale({1, scale, scale});
    _steps->GetSceneObject().SetActive(shown);
}

void AircraftGroundMeshHandler::Update() {
    if (_groundMeshTransforms.empty()) return SetEnabled(false);
    const Vector3 tilt = GetTransform().EulerAngles();
    for (const Ref<Transform>& mesh : _groundMeshTransforms) {
        // One empty entry switches the whole handler off, not just that mesh.
        if (!mesh) return SetEnabled(false);
        mesh->SetLocalEulerAngles({-tilt.x, 0, -tilt.z});
    }
}

}  // namespace paxhaven
