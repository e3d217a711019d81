/*
 * Turns touches and the wheel into a wanted rotation and zoom, and eases the view towards them.
 * Update reads input first, then adds the automatic drift, and calls Move last, so that it follows
 * this frame's targets. The rotation is applied to this object and the zoom to the camera's local
 * position. The speeds that input is divided by are zero until UpdateCameraParameters has loaded
 * them.
 */
#include "airport/hangar/plane_hangar_camera.h"

#include "airport/hangar/plane_hangar_scene.h"
#include "app/config/settings/camera_info.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "foundation/helpers/input/inputs.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

REFLECT(PlaneHangarCameraController, _mainCamera, _planeHangarCameraInfo, _liveryScreenComposite);

namespace {

Static<Ref<PlaneHangarCameraController>> known;

/// The desktop's pinch: a notch of the wheel counts as this many points of finger travel.
constexpr float kWheelPoints = 40;

}  // namespace

const Ref<PlaneHangarCameraController>& PlaneHangarCameraController::Known() {
    return *known;
}

void PlaneHangarCameraController::OnCreate() {
    *known = Ref<PlaneHangarCameraController>(this);
    _newRotation = GetTransform().Rotation();
    _newZoom = CameraTransform().LocalPosition();
    _zoomValue = std::abs(_newZoom.z);
}

Transform& PlaneHangarCameraController::CameraTransform() const {
    return _mainCamera->GetTransform();
}

void PlaneHangarCameraController::UpdateCameraParameters(HaulType haulType) {
    if (haulType == _lastHaulType) return;
    const PlaneHangarCameraInfo& info = *_planeHangarCameraInfo;
    _minXRotation = info.MinXRotation();
    _maxXRotation = info.MaxXRotation();
    _cameraXRotationSpeed = info.CameraSmoothXSpeed();
    _cameraYRotationSpeed = info.CameraSmoothYSpeed();
    _cameraSmoothRotationSpeed = info.CameraSmoothSpeed();
    _cameraSmoothZoomSpeed = info.CameraSmoothZoomSpeed();
    switch (haulType) {
        case HaulType::ShortHaul:
        case HaulType::MediumHaul:
        case HaulType::LongHaul: {
            const PlaneHangarCameraZoomValues& zoom = info.CameraZoomInfo().at(static_cast<int>(haulType));
            _cameraMinZoom = zoom.CameraMinZoom();
            _cameraMaxZoom = zoom.CameraMaxZoom();
            _cameraBaseZoom = zoom.BaseZoom();
            _cameraMinInstaZoom = zoom.CameraInstaZoomMin();
            _cameraMaxInstaZoom = zoom.CameraInstaZoomMax();
            _cameraLiveryOffset = zoom.CameraLiveryOffset();
            break;
        }
        // Reached only after another haul type was loaded, since _lastHaulType starts as
        // GeneralAviation and an equal type returns early. The zoom limits of that earlier type
        // stay in force.
        case HaulType::GeneralAviation: break;
        default: throw std::out_of_range("haulType");
    }
    _lastHaulType = haulType;
    // The zoom carries over between aircraft if it fits. With limits of 20 to 60 and a base of 40,
    // a zoom of 50 is kept and one of 70 becomes 40.
    if (_zoomValue < _cameraMinZoom || _zoomValue > _cameraMaxZoom) _zoomValue = _cameraBaseZoom;
}

void PlaneHangarCameraController::Update() {
    const Ref<PlaneHangarScene>& scene = PlaneHangarScene::Instance();
    if (scene && !scene->ReadyForInput()) return;
    HandleInput();
    if (_autoRotation) AutoRotate();
    Move();
}

void PlaneHangarCameraController::HandleInput() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) {
        // A pinch is held to the insta limits instead. Once no finger is down, the zoom returns to
        // the normal range here, and Move eases the camera back.
        _zoomValue = std::clamp(_zoomValue, _cameraMinZoom, _cameraMaxZoom);
        if (_planeHangarCameraInfo->AllowZoom() && Input::Wheel().y != 0 &&
            !Inputs::IsPointerOverUiElement(Input::MousePosition().value_or(Vector2(0))))
            _zoomValue = std::clamp(_zoomValue - Input::Wheel().y * kWheelPoints / _cameraSmoothZoomSpeed,
                                    _cameraMinZoom, _cameraMaxZoom);
        // Equal height and distance keep the camera on a 45 degree line: a zoom of 30 gives (0,
        // 30, -30).
        _newZoom = {0, _zoomValue, -_zoomValue};
        _firstMovementOverUi = false;
        return;
    }
    for (const Touch& touch : touches) {
        // The flag stays set until all fingers are lifted, so a drag begun on a button does not
        // turn the view after sliding off it.
        if (touch.phase == TouchPhase::Began && Inputs::IsPointerOverUiElement(touch)) _firstMovementOverUi = true;
    }
    if (Inputs::IsPointerOverUiElement(touches[0]) || _firstMovementOverUi) return;
    if (touches.size() == 1) {
        const Touch& touch = touches[0];
        switch (touch.phase) {
            case TouchPhase::Began:
                _rotateStartPosition = touch.position;
                _autoRotation = false;
                break;
            case TouchPhase::Moved:
                _rotateCurrentPosition = touch.position;
                _difference = _rotateStartPosition - _rotateCurrentPosition;
                _xDirection = -_difference.x / _cameraXRotationSpeed;
                _yDirection = _difference.y / _cameraYRotationSpeed;
                if (_difference.x != 0) _lastDirection = -_difference.x;
                // Moving the start along makes each difference cover one move only: from x 100 to
                // 110 it is -10, and the turn is 10 divided by the speed.
                _rotateStartPosition = _rotateCurrentPosition;
                break;
            case TouchPhase::Stationary:
                _xDirection = _yDirection = 0;
                _autoRotation = false;
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                _autoRotation = true;
                _lastDirection = _lastDirection < 0 ? -1 : 1;
                break;
        }
    } else if (touches.size() == 2) {
        // Taking off the deltas gives where both fingers were before, so `a` is the old line
        // between them and `b` the new one.
        const Vector2 p0 = touches[0].position - touches[0].deltaPosition;
        const Vector2 p1 = touches[1].position - touches[1].deltaPosition;
        const Vector2 a = p1 - p0, b = touches[1].position - touches[0].position;
        const float lengths = glm::length(a) * glm::length(b);
        float twist = 0;
        if (lengths >= 1e-15F) {
            // Rounding can push the quotient just past 1, where acos has no result, hence the
            // clamp. The cross product below gives the sign that acos loses: from (100, 0) to
            // (100, 10) the twist is about +5.7 degrees.
            twist = glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F)));
            if (a.x * b.y - a.y * b.x < 0) twist = -twist;
        }
        _xDirection = twist;
        if (_planeHangarCameraInfo->AllowZoom()) {
            _zoomValue = std::clamp(_zoomValue + (glm::length(a) - glm::length(b)) / _cameraSmoothZoomSpeed,
                                    _cameraMinInstaZoom, _cameraMaxInstaZoom);
            _newZoom = {0, _zoomValue, -_zoomValue};
        }
    }
    ApplyTurn(_xDirection, _yDirection);
}

// Tilt and turn are stored apart, the tilt as a clamped angle and the turn as a growing product of
// rotations, so the tilt's limits hold however far the view has circled. A turn of 20 in one call
// is cut to 8.
void PlaneHangarCameraController::ApplyTurn(float x, float y) {
    _rotationYEuler.x = std::clamp(_rotationYEuler.x + y, _minXRotation, _maxXRotation);
    _newRotationY = FromEuler(_rotationYEuler);
    _newRotation = _newRotation * AngleAxis(std::clamp(x, -MaxXDirection, MaxXDirection), kUp);
}

void PlaneHangarCameraController::AutoRotate() {
    _yDirection = 0;
    _xDirection =
        _planeHangarCameraInfo->AllowAutorotation() ? _planeHangarCameraInfo->AutoRotationSpeed() * _lastDirection : 0;
    ApplyTurn(_xDirection, _yDirection);
}

void PlaneHangarCameraController::Move() {
    const float dt = Time::UnscaledDeltaTime();
    Transform& rig = GetTransform();
    rig.SetLocalRotation(Slerp(rig.LocalRotation(), _newRotation * _newRotationY, dt * _cameraSmoothRotationSpeed));
    Vector3 target = _newZoom;
    if (_liveryScreenComposite && _liveryScreenComposite->IsVisible().Value()) target.x = _cameraLiveryOffset;
    // A long frame lands on the target instead of shooting past it: 0.3 seconds at a speed of 5
    // gives 1.5, cut to 1.
    const float t = std::clamp(dt * _cameraSmoothZoomSpeed, 0.0F, 1.0F);
    CameraTransform().SetLocalPosition(Lerp(CameraTransform().LocalPosition(), target, t));
}

}  // namespace paxhaven
