#pragma once

#include "app/config/aircraft/haul_type.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Camera;
class CompositeScreenElement;
class PlaneHangarCameraInfo;

/// An orbit round the aircraft on the stand: one finger turns and tilts it, two twist and pinch, and once let go it
/// drifts on the way it was turned.
class PlaneHangarCameraController final : public Behaviour {
    REFLECTED(PlaneHangarCameraController, Behaviour);

public:
    static constexpr float MaxXDirection = 8;

    /// The last one woken, even while its object is off.
    static const Ref<PlaneHangarCameraController>& Known();

    void UpdateCameraParameters(HaulType haulType);
    Transform& CameraTransform() const;
    float Zoom() const { return _zoomValue; }

private:
    void OnCreate() override;
    void Update() override;
    void HandleInput();
    void ApplyTurn(float x, float y);
    void AutoRotate();
    void Move();

    Ref<Camera> _mainCamera;
    Ref<PlaneHangarCameraInfo> _planeHangarCameraInfo;
    Ref<CompositeScreenElement> _liveryScreenComposite;

    bool _autoRotation = true;
    float _lastDirection = -1;
    HaulType _lastHaulType = HaulType::GeneralAviation;
    float _cameraBaseZoom = 0, _cameraMinZoom = 0, _cameraMaxZoom = 0;
    float _cameraMinInstaZoom = 0, _cameraMaxInstaZoom = 0;
    float _cameraLiveryOffset = 0;
    float _cameraXRotationSpeed = 0, _cameraYRotationSpeed = 0;
    float _cameraSmoothRotationSpeed = 0, _cameraSmoothZoomSpeed = 0;
    float _minXRotation = 0, _maxXRotation = 0;
    Quaternion _newRotation{1, 0, 0, 0}, _newRotationY{1, 0, 0, 0};
    Vector3 _rotationYEuler{};
    Vector3 _newZoom{};
    float _zoomValue = 0;
    Vector2 _rotateStartPosition{}, _rotateCurrentPosition{}, _difference{};
    float _xDirection = 0, _yDirection = 0;
    bool _firstMovementOverUi = false;
};

}  // namespace paxhaven
