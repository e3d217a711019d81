/*
 * Two fittings that react to what is near them. A wall shows either its full or its cut object, by
 * where the camera stands; a door's animator is told to open or close from a running count of
 * passengers in its trigger.
 */
#include "airport/grounds/terminal_fittings.h"

#include "engine/animation/clip_animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

constexpr float kDistanceThreshold = 150;
/// A cosine.
constexpr float kAngleThreshold = 0.25F;

}  // namespace

REFLECT(CameraWallFade, _wall, _wallHidden);
REFLECT(DoorOpener, _doorAnimator);

void CameraWallFade::Initialize(Ref<SceneObject> wall, Ref<SceneObject> wallHidden) {
    _wall = std::move(wall);
    _wallHidden = std::move(wallHidden);
    SetObjectState(false);
}

void CameraWallFade::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !UIManager::Instance()) return;
    const Vector3 toCamera = camera->GetTransform().Position() - GetTransform().Position();
    // Minus the forward axis points outside, so the wall is cut for a camera within 150 of it and
    // at most about 75.5 degrees off that axis, the angle whose cosine is 0.25.
    SetObjectState(UIManager::GetCameraView() == CameraView::Interior && glm::length(toCamera) <= kDistanceThreshold &&
                   glm::dot(Normalized(toCamera), -GetTransform().Forward()) >= kAngleThreshold);
}

void CameraWallFade::SetObjectState(bool hidden) {
    _wall->SetActive(!hidden);
    _wallHidden->SetActive(hidden);
}

void DoorOpener::OnCreate() {
    Collider& trigger = *GetComponent<Collider>();
    trigger.OnTriggerEnter()
        .Subscribe([this](const Ref<Collider>& other) { Count(other->GetSceneObject(), 1); })
        .AddTo(this);
    trigger.OnTriggerExit()
        .Subscribe([this](const Ref<Collider>& other) { Count(other->GetSceneObject(), -1); })
        .AddTo(this);
}

void DoorOpener::Count(const SceneObject& visitor, int change) {
    if (visitor.GetLayer() != Layer("Passengers")) return;
    // With two inside, one leaving gives 1 and the door stays open; the second gives 0 and shuts
    // it.
    _passengerCount += change;
    _doorAnimator->SetBool("Open", _passengerCount > 0);
}

}  // namespace paxhaven
