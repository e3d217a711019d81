/*
 * Keeps a list of the enabled cameras, which enabling and disabling edit, and tells from it which
 * camera is the main one and in what order they draw. The rest turns one camera's fields and the
 * size of its target into the View on which the header's point conversions rest.
 */
#include "engine/render/camera.h"

#include "engine/core/statics.h"
#include "engine/render/pipeline/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace paxhaven {
namespace {

// Serves as the least near distance, and as the least share by which the far plane lies beyond the
// near one.
constexpr float kThinnestSlice = 0.001F;

Static<std::vector<Ref<Camera>>> enabledCameras;

}  // namespace

REFLECT(Camera, _fieldOfView, _orthographicSize, _nearClipPlane, _farClipPlane, _cullingMask, _background,
        OPTIONAL(_targetTexture), _order, _main);

Camera::Camera() : _buffers(std::make_unique<ShotBuffers>()) {}
Camera::~Camera() = default;

void Camera::OnEnable() {
    enabledCameras->emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(*enabledCameras, Ref(this));
    *_buffers = {};
}

Ref<Camera> Camera::Main() {
    Camera* best = nullptr;
    for (const Ref<Camera>& camera : *enabledCameras) {
        // With >= an equal order goes to the camera later in the list: orders 0, 5 and 5 give the
        // third.
        if (camera->_main && !camera->_targetTexture && (!best || camera->_order >= best->_order)) best = camera.Get();
    }
    return best;
}

std::vector<Ref<Camera>> Camera::All() {
    // A copy, so that sorting leaves the order of enabling, on which ties in Main rest, as it was.
    std::vector<Ref<Camera>> cameras = *enabledCameras;
    // Textures come first, as the screen may show them.
    std::ranges::stable_sort(cameras, {},
                             [](const Ref<Camera>& c) { return std::pair(!c->_targetTexture, c->_order); });
    return cameras;
}

float Camera::HorizontalFieldOfView() const {
    // The aspect scales the tangent of the half angle, not the angle: 60 degrees at an aspect of 2
    // give about 98, not 120.
    return 2 * std::atan(std::tan(_fieldOfView * kDegToRad / 2) * Aspect()) * kRadToDeg;
}

Vector2Int Camera::PixelSize() const {
    return _targetTexture ? _targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    // Floats, as whole pixels would divide to a whole number.
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

View Camera::GetView() const {
    // The far plane is held beyond this one, so the depth range is not empty: a near of 1 with a
    // far of 0.5 gives a far of 1.001.
    const float nearClip = std::max(_nearClipPlane, kThinnestSlice);
    return {.position = GetTransform().Position(),
            .rotation = GetTransform().Rotation(),
            .fieldOfView = std::clamp(_fieldOfView, 0.1F, 179.0F),
            .orthographicSize = _orthographicSize,
            .nearClip = nearClip,
            .farClip = std::max(_farClipPlane, nearClip * (1 + kThinnestSlice)),
            .aspect = Aspect()};
}

}  // namespace paxhaven
