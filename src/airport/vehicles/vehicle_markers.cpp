/*
 * Scene markers that tell the rest of the game where something is or when it can be selected. Two
 * of them write into the global vehicle manager once, on creation, and do nothing without a game
 * engine.
 */
#include "airport/vehicles/vehicle_markers.h"

#include "airport/camera/scene_object_focuser.h"
#include "engine/scene/transform.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_global_vehicle_manager.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(VehiclesHidingZone);
REFLECT(LuggageCartLoadPoint);
REFLECT(VehicleFocusable);

void VehiclesHidingZone::OnCreate() {
    if (GameEngine::Instance())
        GameEngine::GlobalVehicleManager().VehiclesHidingZone =
            Bounds{GetTransform().Position(), GetTransform().LocalScale() / 2.0F};
}

void LuggageCartLoadPoint::OnCreate() {
    // Keeps the address of the transform, so later moves of the point are seen; the hiding zone
    // above is copied once.
    if (GameEngine::Instance()) GameEngine::GlobalVehicleManager().LuggageCartLoadPoint = &GetTransform();
}

void VehicleFocusable::OnEnable() {
    if (!UIManager::Instance()) return;
    // Ending the subscription on disable keeps repeated enabling from piling up handlers.
    UIManager::Instance()
        ->IsExteriorView()
        .Subscribe([this](bool outside) { GetComponent<FocusableSceneObject>()->SetIsSelectable(outside); })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
