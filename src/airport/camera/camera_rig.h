#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "foundation/reactive/variables/reactive_variable.h"

namespace paxhaven {

class AirportLayout;
class Camera;
class PlayerCameraInfo;
class Transform;

/// The moves that fingers, mouse and keyboard make with the camera, within the limits of the view that is shown.
class CameraRig {
public:
    static constexpr Vector2 kViewportCenter{0.5F};

    /// The boxes that the scene publishes, read as the camera pans: the terminal's, its origin and the terrain's.
    struct PanLimits {
        Ref<BoxColliderReactiveVariable> terminal;
        Ref<TransformReactiveVariable> terminalOrigin;
        Ref<BoxColliderReactiveVariable> terrain;
    };

    CameraRig(Ref<Camera> camera, Ref<PlayerCameraInfo> config, Ref<AirportLayout> layout, PanLimits limits = {})
        : _camera(std::move(camera)),
          _config(std::move(config)),
          _layout(std::move(layout)),
          _limits(std::move(limits)) {}

    const PlayerCameraInfo& Config() const { return *_config; }
    const Camera& GetCamera() const { return *_camera; }
    Transform& Holder() const;
    static bool IsExterior();

    /// On the level of the terminal's floor.
    Vector3 GroundPointAt(Vector2 viewportPoint) const;
    /// Where the camera would have to be to see that point in the middle, from the same height and angle.
    Vector3 PositionToCenter(Vector3 target) const;
    /// Where it would have to be to see that point at a place in the view and from that distance.
    Vector3 PositionToFocus(Vector3 target, float distance, Vector2 viewportPoint) const;
    /// Moved so that the view ends within the scenery.
    Vector3 ClampIntoBounds(Vector3 position) const;

    /// The lowest height at which the camera rests. A pinch may go below it for a while.
    float ZoomThreshold() const;
    float ZoomOutLimit() const;
    /// From 0, far out, to 1.
    float ZoomPercentage() const;

    /// In metres to the right and ahead. Once the middle of the view has left the box of the view that shows (the
    /// terminal's inside, the terrain's outside), it only moves back. With no box published it is not held.
    void Pan(Vector2 move);
    /// Towards the ground under a point of the view, which stays under that point, but not below `lowest` nor above
    /// the limit. `distance` is counted along the line of sight.
    void Zoom(float distance, float lowest, Vector2 viewportPoint = kViewportCenter);
    /// About the ground in the middle of the view.
    void Rotate(float degrees);
    /// False, without moving, near the limit.
    bool ForcedZoomOut(float distance);

private:
    Ref<Camera> _camera;
    Ref<PlayerCameraInfo> _config;
    Ref<AirportLayout> _layout;
    PanLimits _limits;
};

}  // namespace paxhaven
