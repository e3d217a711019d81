/*
 * Describes two cameras: the one that moves about an airport and the one that circles an aircraft
 * in the hangar. The airport camera keeps separate values for interior and exterior, and separate
 * speeds for devices, mouse and keyboard, and the editor. Its values are read through getters, and
 * its zoom limits can also be changed while the game runs. The hangar camera owns a list of zoom
 * entries whose order matters, and its content check enforces that order.
 */
#pragma once

#include "app/config/aircraft/haul_type.h"
#include "app/config/server_updatable_config.h"

namespace paxhaven {

/// An airport's camera, inside the terminal and outside. Rotations are Euler angles.
class PlayerCameraInfo final : public ServerUpdatableConfig {
    REFLECTED(PlayerCameraInfo, ServerUpdatableConfig);

public:
    // Panning, zooming and rotating are switched separately; NoControlsActivated sums them up.
    bool CanPan() const { return canPan; }
    bool CanZoom() const { return canZoom; }
    bool CanRotate() const { return canRotate; }
    int CameraFieldOfViewInterior() const { return cameraFieldOfViewInterior; }
    int CameraFieldOfViewExterior() const { return cameraFieldOfViewExterior; }
    int CameraClippingPlaneNearInterior() const { return cameraClippingPlaneNearInterior; }
    int CameraClippingPlaneNearExterior() const { return cameraClippingPlaneNearExterior; }
    int CameraClippingPlaneFarInterior() const { return cameraClippingPlaneFarInterior; }
    int CameraClippingPlaneFarExterior() const { return cameraClippingPlaneFarExterior; }
    // Each of the three positions belongs with the rotation of the same prefix below. The starting
    // pose is separate, so it need not match the interior or the exterior one.
    Vector3 StartingCameraPosition() const { return startingCameraPosition; }
    Vector3 InteriorCameraPosition() const { return interiorCameraPosition; }
    Vector3 ExteriorCameraPosition() const { return exteriorCameraPosition; }
    Vector3 StartingCameraRotation() const { return startingCameraRotation; }
    Vector3 InteriorCameraRotation() const { return interiorCameraRotation; }
    Vector3 ExteriorCameraRotation() const { return exteriorCameraRotation; }
    float DevicePanSpeedInterior() const { return devicePanSpeedInterior; }
    float DevicePanSpeedExterior() const { return devicePanSpeedExterior; }
    // Returns the interior field: devices have one zoom speed here, while the editor has one for
    // each side.
    float DeviceZoomSpeed() const { return deviceZoomSpeedInterior; }
    float DeviceRotateSpeed() const { return deviceRotateSpeed; }
    float ZoomInMaxValueOnDevice() const { return zoomInMaxValueOnDevice; }
    float ZoomOutMaxValueOnDevice() const { return zoomOutMaxValueOnDevice; }
    float ZoomInMaxValueExteriorOnDevice() const { return zoomInMaxValueExteriorOnDevice; }
    float ZoomOutMaxValueExteriorOnDevice() const { return zoomOutMaxValueExteriorOnDevice; }
    /// For the debug panel, which tries other limits on the running camera.
    void SetZoomInMaxValueOnDevice(float value) { zoomInMaxValueOnDevice = value; }
    // Changes this object in place, so whoever reads the getter afterwards gets the new limit. The
    // value is stored as given and is not compared with the limit for zooming in.
    void SetZoomOutMaxValueOnDevice(float value) { zoomOutMaxValueOnDevice = value; }
    // The exterior limits are separate fields, so a change to the interior ones leaves them as
    // they were.
    void SetZoomInMaxValueExteriorOnDevice(float value) { zoomInMaxValueExteriorOnDevice = value; }
    void SetZoomOutMaxValueExteriorOnDevice(float value) { zoomOutMaxValueExteriorOnDevice = value; }
    float KeyboardPanSpeedInterior() const { return keyboardPanSpeedInterior; }
    float MousePanSpeedInterior() const { return mousePanSpeedInterior; }
    float KeyboardPanSpeedExterior() const { return keyboardPanSpeedExterior; }
    float MousePanSpeedExterior() const { return mousePanSpeedExterior; }
    float EditorZoomSpeedInterior() const { return editorZoomSpeedInterior; }
    float EditorZoomSpeedExterior() const { return editorZoomSpeedExterior; }
    float MouseRotateSpeed() const { return mouseRotateSpeed; }

    // One permitted gesture is enough to make this false.
    bool NoControlsActivated() const { return !canPan && !canZoom && !canRotate; }

private:
    // The gestures are allowed unless the asset turns them off.
    bool canPan = true;
    bool canZoom = true;
    bool canRotate = true;
    // The numbers from here on start at zero, so an asset that omits one gets zero and not a
    // usable default.
    int cameraFieldOfViewInterior = 0;
    int cameraFieldOfViewExterior = 0;
    int cameraClippingPlaneNearInterior = 0;
    int cameraClippingPlaneNearExterior = 0;
    int cameraClippingPlaneFarInterior = 0;
    int cameraClippingPlaneFarExterior = 0;
    Vector3 startingCameraPosition;
    Vector3 interiorCameraPosition;
    Vector3 exteriorCameraPosition;
    Vector3 startingCameraRotation;
    Vector3 interiorCameraRotation;
    Vector3 exteriorCameraRotation;
    float devicePanSpeedInterior = 0;
    float devicePanSpeedExterior = 0;
    float deviceZoomSpeedInterior = 0;
    float deviceRotateSpeed = 0;
    float zoomInMaxValueOnDevice = 0;
    float zoomOutMaxValueOnDevice = 0;
    float zoomInMaxValueExteriorOnDevice = 0;
    float zoomOutMaxValueExteriorOnDevice = 0;
    float keyboardPanSpeedInterior = 0;
    float mousePanSpeedInterior = 0;
    float keyboardPanSpeedExterior = 0;
    float mousePanSpeedExterior = 0;
    float editorZoomSpeedInterior = 0;
    float editorZoomSpeedExterior = 0;
    float mouseRotateSpeed = 0;
};

// The zoom of the hangar camera for one haul. The hangar chooses an entry by its position, so the
// haul type inside does not steer the choice; it lets the content check prove that the entry
// stands in the right place.
class PlaneHangarCameraZoomValues {
    REFLECTED(PlaneHangarCameraZoomValues);

public:
    HaulType GetHaulType() const { return _haulType; }
    float BaseZoom() const { return _baseZoom; }
    // By default this range runs from 15 to 65, which is 5 wider at each end than the 20 to 60 of
    // CameraMinZoom and CameraMaxZoom.
    float CameraInstaZoomMin() const { return _cameraInstaZoomMin; }
    float CameraInstaZoomMax() const { return _cameraInstaZoomMax; }
    float CameraLiveryOffset() const { return _cameraLiveryOffset; }

    // x is the near end of the pair in number, the smaller value, and y the larger.
    float CameraMinZoom() const { return _minMaxZoom.x; }
    float CameraMaxZoom() const { return _minMaxZoom.y; }
    /// The haul's name, which the list of entries shows.
    std::string name() const { return ToString(_haulType); }

private:
    // An entry whose haul is never set has the value zero, and the content check reports it
    // wherever another haul is expected.
    HaulType _haulType{};
    float _baseZoom = 0;
    float _cameraInstaZoomMin = 15;
    float _cameraInstaZoomMax = 65;
    float _cameraLiveryOffset = 1;
    Vector2 _minMaxZoom = {20, 60};
};

/// The camera that orbits the aircraft in the hangar.
class PlaneHangarCameraInfo final : public Asset {
    // Derives from Asset directly, so unlike the airport camera it has no id and FindById cannot
    // search for it.
    REFLECTED(PlaneHangarCameraInfo, Asset);

public:
    float CameraSmoothXSpeed() const { return _cameraSmoothXSpeed; }
    float CameraSmoothYSpeed() const { return _cameraSmoothYSpeed; }
    float CameraSmoothSpeed() const { return _cameraSmoothSpeed; }
    float CameraSmoothZoomSpeed() const { return _cameraSmoothZoomSpeed; }
    bool AllowAutorotation() const { return _allowAutorotation; }
    float AutoRotationSpeed() const { return _autoRotationSpeed; }
    bool AllowZoom() const { return _allowZoom; }
    /// One for each commercial haul, in order: the hangar reads the entry of a haul at the haul's number.
    const std::vector<PlaneHangarCameraZoomValues>& CameraZoomInfo() const { return _planeHangarCameraZoomInfo; }

    // The limits of the rotation about the X axis. The defaults, -44 and 40, leave a span of 84.
    float MinXRotation() const { return _minMaxXRotation.x; }
    float MaxXRotation() const { return _minMaxXRotation.y; }

private:
    // Keeps the promise made for CameraZoomInfo: enough entries, each at the position of its haul.
    void CheckContent(ContentCheck& check) const override;

    Vector2 _minMaxXRotation = {-44, 40};
    float _cameraSmoothXSpeed = 5;
    float _cameraSmoothYSpeed = 5;
    float _cameraSmoothSpeed = 5;
    float _cameraSmoothZoomSpeed = 5;
    bool _allowAutorotation = true;
    float _autoRotationSpeed = 0.05F;
    // Zooming has to be switched on by the asset, while autorotation is on by default.
    bool _allowZoom = false;
    // Empty by default, which fails the content check as long as there are commercial hauls.
    std::vector<PlaneHangarCameraZoomValues> _planeHangarCameraZoomInfo;
};

}  // namespace paxhaven
