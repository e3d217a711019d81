/*
 * Works out where the camera should stand and, for pans, zooms and turns, moves it there. Most of
 * it rests on one point: where a line of sight meets the terminal's floor level. The position
 * helpers only return a place, which PlayerCamera glides or follows to, while the moves write to
 * the camera's transform at once. Whether the view is exterior is asked afresh at each call, so
 * limits change with the view. No move here applies ClampIntoBounds; PlayerCamera::Update does so
 * after the controls have run.
 */
#include "airport/camera/camera_rig.h"

#include "airport/camera/camera_bounds.h"
#include "airport/grid/grid_manager.h"
#include "airport/grounds/airport_layout.h"
#include "app/config/settings/camera_info.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

/// The nearest point to `point`, at its height, over the box, which is measured along the origin's right and forward
/// axes on the ground, or along X and Z without one.
Vector3 ClampInto(const Bounds& box, const Transform* origin, Vector3 point) {
    const auto flat = [](Vector3 axis, Vector3 otherwise) {
        // An axis that points almost straight up or down has no usable direction on the ground, so
        // the fallback replaces it.
        axis.y = 0;
        return glm::length(axis) > 0.001F ? Normalized(axis) : otherwise;
    };
    const Vector3 right = origin ? flat(origin->Right(), kRight) : kRight;
    const Vector3 forward = origin ? flat(origin->Forward(), kForward) : kForward;
    const auto reach = [&](Vector3 axis) {
        // Half the box's width as seen along a slanted axis: extents of 10 and 20 at 45 degrees
        // give about 0.71 * 10 + 0.71 * 20 = 21.2.
        return std::abs(axis.x) * box.extents.x + std::abs(axis.z) * box.extents.z;
    };
    Vector3 offset = point - box.center;
    offset.y = 0;
    const float across = std::clamp(glm::dot(offset, right), -reach(right), reach(right));
    const float along = std::clamp(glm::dot(offset, forward), -reach(forward), reach(forward));
    const Vector3 inside = box.center + right * across + forward * along;
    return {inside.x, point.y, inside.z};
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
    // Both ground points lie at floor height, so the shift is level and the camera keeps its
    // height. For a target on the floor, `behindTarget` is the target itself.
    return position + behindTarget - GroundPointAt(kViewportCenter);
}

Vector3 CameraRig::PositionToFocus(Vector3 target, float distance, Vector2 viewportPoint) const {
    const Vector3 center = GroundPointAt(kViewportCenter);
    // With the angle unchanged, ground offsets scale with distance: from 100 away to 50, a point
    // 20 off the middle needs an offset of 10.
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
    // Measured to the closest height without the margin that ZoomThreshold adds, so a camera
    // resting at that threshold has not reached 1.
    return InverseLerp(ZoomOutLimit(), closest, Holder().Position().y);
}

void CameraRig::Pan(Vector2 move) {
    // Only the heading is applied, so a tilted camera still pans level.
    const Vector3 step = AngleAxis(Holder().EulerAngles().y, kUp) * Vector3(move.x, 0, move.y);
    const Vector3 center = GroundPointAt(kViewportCenter);
    const Ref<BoxColliderReactiveVariable>& published = IsExterior() ? _limits.terrain : _limits.terminal;
    const Ref<BoxCollider> box = published ? published->Value() : nullptr;
    if (!box) return Holder().SetPosition(Holder().Position() + step);
    const Ref<Transform> origin = _limits.terminalOrigin ? _limits.terminalOrigin->Value() : nullptr;
    const Bounds& range = box->GetBounds();
    // The difference of the two clamped points is the part of the step that fits: with an edge at
    // 50 and the middle at 48, a step of 5 gives 2. Movement along the edge is kept.
    const Vector3 allowed = ClampInto(range, origin.Get(), center + step) - ClampInto(range, origin.Get(), center);
    // A view that starts outside the range may come back, without a jump.
    const bool comesBack = glm::dot(step, ClampInto(range, origin.Get(), center) - center) > 0.01F;
    Holder().SetPosition(Holder().Position() + (comesBack ? step : allowed));
}

void CameraRig::Zoom(float distance, float lowest, Vector2 viewportPoint) {
    const Vector3 position = Holder().Position(), forward = Holder().Forward();
    // Both limits stretch to include the current height, so a camera already beyond one is not
    // snapped back, and the lower bound never exceeds the upper, which std::clamp requires.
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
    // Tests the height after the step. PlayerCamera::Update ends its timed zoom on false.
    if (position.y >= ZoomOutLimit() - 10) return false;
    Holder().SetPosition(position);
    return true;
}

}  // namespace paxhaven
