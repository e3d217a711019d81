#include "app/config/settings/camera_info.h"

namespace paxhaven {

REFLECT(PlayerCameraInfo, canPan, canZoom, canRotate, cameraFieldOfViewInterior, cameraFieldOfViewExterior,
        cameraClippingPlaneNearInterior, cameraClippingPlaneNearExterior, cameraClippingPlaneFarInterior,
        cameraClippingPlaneFarExterior, startingCameraPosition, interiorCameraPosition, exteriorCameraPosition,
        startingCameraRotation, interiorCameraRotation, exteriorCameraRotation, devicePanSpeedInterior,
        devicePanSpeedExterior, deviceZoomSpeedInterior, deviceRotateSpeed, zoomInMaxValueOnDevice,
        zoomOutMaxValueOnDevice, zoomInMaxValueExteriorOnDevice, zoomOutMaxValueExteriorOnDevice,
        keyboardPanSpeedInterior, mousePanSpeedInterior, keyboardPanSpeedExterior, mousePanSpeedExterior,
        editorZoomSpeedInterior, editorZoomSpeedExterior, mouseRotateSpeed);
REFLECT(PlaneHangarCameraZoomValues, _haulType, _baseZoom, _cameraInstaZoomMin, _cameraInstaZoomMax,
        _cameraLiveryOffset, _minMaxZoom);
REFLECT(PlaneHangarCameraInfo, _minMaxXRotation, _cameraSmoothXSpeed, _cameraSmoothYSpeed, _cameraSmoothSpeed,
        _cameraSmoothZoomSpeed, _allowAutorotation, _autoRotationSpeed, _allowZoom, _planeHangarCameraZoomInfo);

}  // namespace paxhaven
