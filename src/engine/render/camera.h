#pragma once

#include <vector>

#include "engine/render/view.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class RenderTexture;
struct ShotBuffers;

/// Shows the world from its object, on the screen or in a texture. It needs no context.
///
/// Screen points are in pixels and viewport points run from 0 to 1, both from the bottom left. The z of either is the
/// distance in front of the camera.
class Camera final : public Behaviour {
    REFLECTED(Camera, Behaviour);

public:
    Camera();
    ~Camera() override;

    /// The enabled main camera of the highest order, or the latest of them to be enabled. Empty if there is none.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float HorizontalFieldOfView() const;
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    /// Half the height of an orthographic view; 0 for perspective.
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask layers) { _cullingMask = layers; }
    /// Nothing for the sky. Earlier cameras show through a colour that is not opaque.
    const std::optional<Color>& Background() const { return _background; }
    void SetBackground(std::optional<Color> color) { _background = color; }
    const Ref<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(Ref<RenderTexture> texture) { _targetTexture = std::move(texture); }

    /// Of its texture, or else of the screen.
    Vector2Int PixelSize() const;
    float Aspect() const;
    View GetView() const;

    Ray ViewportPointToRay(Vector2 point) const { return GetView().RayThrough(point); }
    Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(point / Vector2(PixelSize())); }
    Vector3 WorldToViewportPoint(Vector3 point) const { return GetView().WorldToViewport(point); }
    Vector3 WorldToScreenPoint(Vector3 point) const { return WorldToViewportPoint(point) * Vector3(PixelSize(), 1); }
    Vector3 ViewportToWorldPoint(Vector3 point) const { return GetView().ViewportToWorld(point); }
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(point / Vector3(PixelSize(), 1)); }

private:
    friend class Graphics;

    void OnEnable() override;
    void OnDisable() override;

    float _fieldOfView = 60;
    float _orthographicSize = 0;
    float _nearClipPlane = 1;
    float _farClipPlane = 2000;
    LayerMask _cullingMask = LayerMask::All();
    std::optional<Color> _background;
    Ref<RenderTexture> _targetTexture;
    /// A higher one draws later.
    int _order = 0;
    /// A camera that draws into a texture is never the main one.
    bool _main = true;
    std::unique_ptr<ShotBuffers> _buffers;
};

}  // namespace paxhaven
