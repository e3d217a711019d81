/*
 * Registers the camera settings for reflection and checks the zoom list of the hangar. That list
 * is read by position, not by the haul each entry names, so an entry in the wrong place would give
 * an aircraft another haul's zoom. The check therefore compares every commercial haul's position
 * with the name of the entry found there.
 */
#include "app/config/settings/camera_info.h"

#include "engine/reflect/contexts.h"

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

void PlaneHangarCameraInfo::CheckContent(ContentCheck& check) const {
    const ContentCheck entries = check.InField("_planeHangarCameraZoomInfo");
    // Extra entries are allowed; those beyond the commercial hauls are not compared.
    entries.Require(_planeHangarCameraZoomInfo.size() >= kCommercialHauls.size(),
                    "each commercial haul needs an entry");
    // The smaller size bounds the loop, so neither list is read past its end. With three hauls and
    // two entries, only positions 0 and 1 are compared.
    for (std::size_t i = 0; i < std::min(_planeHangarCameraZoomInfo.size(), kCommercialHauls.size()); ++i) {
        // Comparing names rather than enumerators gives the message its two words as well.
        const std::string expected = ToString(kCommercialHauls[i]);
        const std::string found = _planeHangarCameraZoomInfo[i].name();
        entries.Require(found == expected,
                        fmt::format("entry {} is read for {}, but it is the entry of {}", i, expected, found));
    }
}

}  // namespace paxhaven
