#include "airport/camera/camera_rig.h"

#include "airport/camera/camera_bounds.h"
#include "airport/grid/grid_manager.h"
#include "airport/grounds/airport_layout.h"
#include "app/config/settings/camera_info.h"
#include "engine/render/camera.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

Vector3 ClampInto(const Rect& rect, Vector3 point) {
    const Vector2 inside = glm::clamp(Vector2(point.x, point.z), rect.Min(), rect.Max());
    return {inside.x, point.y, inside.y};
}

}  // namespace

Transform& CameraRig::Holder() const {
    return _camera->GetTransform();
}

bool CameraRig::IsExterior() {
    return UIManager::GetCameraView() == CameraView::Exterior;
}

Vector3 CameraRig::GroundPointAt(Vector2 viewportPoint) const {
    return PointAtHeight(_camera->ViewportPointToRay(viewportPoint), GridManager::kTerminalHeight);
}

Vector3 CameraRig::PositionToCenter(Vector3 target) const {
    const Vector3 position = Holder().Position();
    const Vector3 behindTarget = PointAtHeight({position, Normalized(target - position)}, GridManager::kTerminalHeight);
    return position + behindTarget - GroundPointAt(kViewportCenter);
}

Vector3 CameraRig::PositionToFocus(Vector3 target, float distance, Vector2 viewportPoint) const {
    const Vector3 center = GroundPointAt(kViewportCenter);
    const float shrink = distance / glm::distance(center, Holder().Position());
    return target + shrink * (center - GroundPointAt(viewportPoint)) - Holder().Forward() * distance;
}

Vector3 CameraRig::ClampIntoBounds(Vector3 position) const {
    return CameraBoundsExtensions::ClampPositionIntoRect(*_camera, _layout->cameraBounds, position);
}

float CameraRig::ZoomThreshold() const {
    return IsExterior() ? _config->ZoomInMaxValueExteriorOnDevice() + 30 : _config->ZoomInMaxValueOnDevice() + 7;
}

float CameraRig::ZoomOutLimit() const {
    return IsExterior() ? _config->ZoomOutMaxValueExteriorOnDevice() : _config->ZoomOutMaxValueOnDevice();
}

float CameraRig::ZoomPercentage() const {
    const float closest = IsExterior() ? _config->ZoomInMaxValueExteriorOnDevice() : _config->ZoomInMaxValueOnDevice();
    return InverseLerp(ZoomOutLimit(), closest, Holder().Position().y);
}

void CameraRig::Pan(Vector2 move) {
    const Vector3 step = AngleAxis(Holder().EulerAngles().y, kUp) * Vector3(move.x, 0, move.y);
    const Vector3 center = GroundPointAt(kViewportCenter);
    const Rect range = IsExterior() ? _layout->terrain : _layout->TerminalExtent();
    const Vector3 allowed = ClampInto(range, center + step) - ClampInto(range, center);
    // A view that starts outside the range may come back, without a jump.
    const bool comesBack = glm::dot(step, ClampInto(range, center) - center) > 0.01F;
    Holder().SetPosition(Holder().Position() + (comesBack ? step : allowed));
}

void CameraRig::Zoom(float distance, float lowest, Vector2 viewportPoint) {
    const Vector3 position = Holder().Position(), forward = Holder().Forward();
    const float height = std::clamp(position.y + forward.y * distance, std::min(lowest, position.y),
                                    std::max(ZoomOutLimit(), position.y));
    // A point near the horizon would send the camera far away: below it the line of sight stands in.
    const Vector3 toward = _camera->ViewportPointToRay(viewportPoint).direction;
    Holder().SetPosition(PointAtHeight({position, toward.y < forward.y * 0.5F ? toward : forward}, height));
}

void CameraRig::Rotate(float degrees) {
    Holder().RotateAround(GroundPointAt(kViewportCenter), kUp, degrees);
}

bool CameraRig::ForcedZoomOut(float distance) {
    const Vector3 position = Holder().Position() - Holder().Forward() * distance;
    if (position.y >= ZoomOutLimit() - 10) return false;
    Holder().SetPosition(position);
    return true;
}

}  // namespace paxhaven
