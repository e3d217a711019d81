#include "airport/camera/camera_controls.h"

#include "airport/buildables/buildable.h"
#include "airport/builder/buildable_placer.h"
#include "airport/camera/camera_rig.h"
#include "airport/camera/player_camera.h"
#include "airport/camera/scene_object_focuser.h"
#include "app/config/settings/camera_info.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "foundation/helpers/input/inputs.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

/// The speeds of gestures are for frames of this length. A gesture moves the camera as far at any frame rate.
constexpr float kGestureFrame = 1.0F / 60;
/// In pixels a frame. Less is the tremble of a resting finger.
constexpr float kLeastPan = 2;
/// A finger that strays more pixels, or stays longer, is no tap.
constexpr float kTapSlop = 12, kTapSeconds = 0.2F;
constexpr float kTouchRotationMinimumAngle = 0.5F;
constexpr float kTouchRotationMaximumAngle = 45;
/// A tap on an arrow key moves the view as a hold this long does, so that a single press shows.
constexpr float kLeastKeyPress = 0.25F;

/// The player turns away from the selected building.
void Dismiss() {
    if (UIManager::Instance()->IsPopupOpened()) UIManager::Instance()->CloseAllUiPopups();
    BuildablePlacer::Instance()->UnselectAll();
}

/// The player moves the camera, so it also stops following.
void TakeOver() {
    Dismiss();
    PlayerCamera::Instance()->StopAccompanying();
    if (SceneObjectFocuser::ObjectSelected().Value()) SceneObjectFocuser::ClearSelection();
}

void DragGround(CameraRig& rig, Vector2 pixels) {
    const float speed = CameraRig::IsExterior()
                            ? rig.Config().DevicePanSpeedExterior() * Lerp(1.0F, 0.5F, rig.ZoomPercentage())
                            : rig.Config().DevicePanSpeedInterior() * Lerp(1.0F, 1.0F / 3, rig.ZoomPercentage());
    rig.Pan(-pixels * speed * kGestureFrame);
}

float KeyAxis(Key negative, Key positive) {
    return static_cast<float>(Input::GetKey(positive)) - static_cast<float>(Input::GetKey(negative));
}

/// The arrows that went down in this frame, whether they are still held or came up again within it.
Vector2 ArrowsPressed() {
    const auto axis = [](Key negative, Key positive) {
        return static_cast<float>(Input::GetKeyDown(positive)) - static_cast<float>(Input::GetKeyDown(negative));
    };
    return {axis(Key::Left, Key::Right), axis(Key::Down, Key::Up)};
}

}  // namespace

DeviceCamera::DeviceCamera(Ptr<CameraRig> rig) : _rig(std::move(rig)) {
    Log::Info("A Device Camera has been created.");
}

void DeviceCamera::DeviceCameraUpdate() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 2) _touchRotationVector.reset();
    if (touches.empty()) {
        _touchOverUi = false;
        return SpringBack();
    }
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && Inputs::IsPointerOverUiElement(touch)) _touchOverUi = true;
    }
    if (_touchOverUi) return;
    if (touches.size() == 1) OneFinger(touches[0]);
    if (touches.size() == 2) TwoFingers(touches[0], touches[1]);
}

void DeviceCamera::OneFinger(const Touch& touch) {
    BuildablePlacer& placer = *BuildablePlacer::Instance();
    const Ray ray = PlayerCamera::Instance()->MainCamera()->ScreenPointToRay(touch.position);
    if (touch.phase == TouchPhase::Began) {
        _isTap = true;
        _tapDetectionTimer = 0;
        _touchStart = touch.position;
        _touchOnBuildable = placer.PlayerCursorOverEquipment(ray);
    }
    if (glm::distance(touch.position, _touchStart) > kTapSlop) _isTap = false;
    if (!_isTap || touch.IsLifted()) placer.ResetHoveredEquipment();

    if (touch.IsLifted()) {
        if (!std::exchange(_isTap, false)) {
            // On a slow frame the whole of a quick drag arrives with the lift.
            if (touch.phase == TouchPhase::Ended && !(_touchOnBuildable && placer.BuildableBeingPlaced())) Pan(touch);
            return;
        }
        if (touch.phase != TouchPhase::Ended) return;
        if (_tapDetectionTimer < kTapSeconds) {
            placer.PlayerTouchTap(ray, touch.position);
        } else if (!placer.BuildableBeingPlaced() && placer.CurrentBuildableSelected().Value()) {
            Dismiss();
        }
    } else if (_isTap) {
        if (_tapDetectionTimer > kTapSeconds) placer.PlayerTouchHold(ray);
        // The frame that sees the press covers time from before it, and skipping game time makes no press longer:
        // on a slow machine a click would otherwise never be a tap.
        if (touch.phase != TouchPhase::Began) _tapDetectionTimer += Time::UnscaledDeltaTime();
    } else if (_touchOnBuildable && placer.BuildableBeingPlaced()) {
        placer.PlayerTouchMoveWithInfrastructure(ray);
    } else {
        Pan(touch);
    }
}

void DeviceCamera::Pan(const Touch& touch) {
    const bool moves = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended;
    if (!moves || glm::length(touch.deltaPosition) < kLeastPan) return;
    TakeOver();
    DragGround(*_rig, touch.deltaPosition);
}

void DeviceCamera::TwoFingers(const Touch& first, const Touch& second) {
    _isTap = _touchOnBuildable = false;
    BuildablePlacer::Instance()->ResetHoveredEquipment();
    const PlayerCameraInfo& config = _rig->Config();
    const Vector2 span = second.position - first.position;
    const float spread = glm::length(span) - glm::length(span - second.deltaPosition + first.deltaPosition);
    if (spread != 0) {
        TakeOver();
        const bool exterior = CameraRig::IsExterior();
        const float boost = exterior ? (spread > 0 ? 3.5F : 5) : 1;
        // About the middle of the two fingers, which stays on the same spot of the ground.
        const Vector2 middle = (first.position + second.position) / 2.0F / Vector2(_rig->GetCamera().PixelSize());
        _rig->Zoom(std::clamp(spread, -150.0F, 150.0F) * kGestureFrame * config.DeviceZoomSpeed() * boost,
                   exterior ? config.ZoomInMaxValueExteriorOnDevice() - 20 : config.ZoomInMaxValueOnDevice(), middle);
    }

    if (!_touchRotationVector) _touchRotationVector = span;
    const float angle = SignedAngle(Vector3(*_touchRotationVector, 0), Vector3(span, 0), kForward);
    if (std::abs(angle) <= kTouchRotationMinimumAngle) return;
    TakeOver();
    _rig->Rotate(std::clamp(angle, -kTouchRotationMaximumAngle, kTouchRotationMaximumAngle) * kGestureFrame *
                 config.DeviceRotateSpeed());
    _touchRotationVector = span;
}

void DeviceCamera::SpringBack() {
    const float below = _rig->ZoomThreshold() - _rig->Holder().Position().y;
    if (below <= 0) return;
    const float speed = _rig->Config().DeviceZoomSpeed() * (CameraRig::IsExterior() ? 200 : 40);
    _rig->Zoom(-std::min(speed * Time::DeltaTime(), below / std::abs(_rig->Holder().Forward().y)), 0);
}

void EditorCamera::EditorCameraUpdate() {
    const PlayerCameraInfo& config = _rig->Config();
    const bool exterior = CameraRig::IsExterior();
    Vector2 keys(KeyAxis(Key::Left, Key::Right), KeyAxis(Key::Down, Key::Up));
    const bool interfaceHasKeys =
        UIManager::Instance()->IsScreenOpened().Value() || UIManager::Instance()->IsPopupOpened();
    float seconds = Time::DeltaTime();
    if (interfaceHasKeys || !config.CanPan()) {
        _pressLeft = 0;
    } else {
        // A tap that comes up within the frame, as a quick one does on a slow frame, is never seen held: it glides
        // the way of its own key, not of the keys held before it.
        if (const Vector2 pressed = ArrowsPressed(); pressed != Vector2(0)) {
            _pressLeft = kLeastKeyPress;
            _pressKeys = pressed;
        }
        if (keys != Vector2(0)) {
            _pressKeys = keys;
        } else if (_pressLeft > 0) {
            // The key came up before a short hold's time: the view glides on for the rest of it.
            keys = _pressKeys;
            seconds = std::min(seconds, _pressLeft);
        }
        _pressLeft = std::max(0.0F, _pressLeft - Time::DeltaTime());
    }
    if (config.CanPan() && keys != Vector2(0) && !interfaceHasKeys) {
        TakeOver();
        _rig->Pan(keys * seconds * (exterior ? config.KeyboardPanSpeedExterior() : config.KeyboardPanSpeedInterior()));
    }

    BuildablePlacer& placer = *BuildablePlacer::Instance();
    const Ref<Buildable> held = placer.CurrentBuildableBeingMoved().Value();
    if (Input::GetKeyDown(Key::R) && held && held->IsBeingMoved() && held->CanRotate())
        placer.RotateBuildableInDegrees(90);

    const float notches = Input::Wheel().y, turn = Input::RightDrag().x;
    const Vector2 drag = Input::GetMouseButton(MouseButton::Middle) ? Input::MouseDelta() : Vector2(0);
    if ((notches == 0 && turn == 0 && drag == Vector2(0)) || EventSystem::IsMouseOverUi()) return;
    TakeOver();
    if (config.CanPan()) DragGround(*_rig, drag);
    const float notchLength = exterior ? config.EditorZoomSpeedExterior() : config.EditorZoomSpeedInterior();
    // The wheel is a pinch about the pointer.
    const Vector2 pixels(_rig->GetCamera().PixelSize());
    const Vector2 pointer = Input::MousePosition().value_or(pixels / 2.0F) / pixels;
    if (config.CanZoom()) _rig->Zoom(notches * notchLength, _rig->ZoomThreshold(), pointer);
    if (config.CanRotate()) _rig->Rotate(turn * config.MouseRotateSpeed());
}

}  // namespace paxhaven
