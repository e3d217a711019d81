#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layer.h"

namespace paxhaven {

class Camera;
class Collider;
struct RaycastHit;

/// Where a moving selectable showed in one drawn frame: the middle and the reach of its hit area, in screen pixels.
struct DrawnPlace {
    double Realtime = 0;
    Vector2 Center{0};
    float Radius = 0;
};

/// How far beyond the edge of the nearest place a tap at `point`, at `now`, falls (below 0 inside it), among the
/// places drawn within the picture's lag that it reaches with `slack` pixels to spare; none if it reaches none.
std::optional<float> NearestDrawnPlace(std::span<const DrawnPlace> places, Vector2 point, double now, float slack);

/// Lets a tap select an aircraft, a vehicle or a passenger, and tells the camera how to frame it.
class FocusableSceneObject final : public Behaviour {
    REFLECTED(FocusableSceneObject, Behaviour);

public:
    /// How long a loaded machine's picture may lag behind the game: a tap reaches a moving object wherever it was
    /// drawn in that time, since that is where the player saw it.
    static constexpr double PictureLagSeconds = 2.5;
    /// What a mouse may miss a moving object by, as a share of the screen's height: at the far zoom it is a few
    /// pixels wide.
    static constexpr float SlackShareOfHeight = 0.03F;

    Vector2 ViewportPosition() const { return _viewportPosition; }
    float TargetZoomDistance() const { return _targetZoomDistance; }
    const ReadOnlyReactiveProperty<bool>& IsSelectable() const { return _isSelectable; }
    void SetIsSelectable(bool selectable) { _isSelectable.SetValue(selectable); }
    void ShowSelectionMesh(bool show);

    /// Once it fades away, the camera that follows it slows to a stop.
    const ReadOnlyReactiveProperty<bool>& FadingFollowSelectable() const { return _fadingFollowSelectable; }
    void FadeSelectable();

    /// Where it was drawn while it moved and could be selected, oldest first, within the picture's lag.
    std::span<const DrawnPlace> DrawnPlaces() const { return _drawnPlaces; }

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Keeps where its hit area is drawn in this frame by `view`, if it has moved, and forgets what is older than the
    /// lag.
    void RecordDrawnPlace(const Camera* view, double now);

    Ref<SceneObject> _selectionMesh;
    Vector2 _viewportPosition{0.5F};
    float _targetZoomDistance = 100;
    ReactiveProperty<bool> _isSelectable, _fadingFollowSelectable;
    /// Whether a tap reaches it where it was drawn a moment ago, or just beside it: for what moves fast on the screen,
    /// as aircraft and vehicles. A walker moves a step in a picture's lag, and a terminal holds hundreds of them.
    bool _reachedWhereDrawn = false;
    std::vector<DrawnPlace> _drawnPlaces;
    std::optional<Vector3> _lastPosition;
    std::vector<Ref<Collider>> _colliders;
};

/// The one selected object. The component clears it whenever the player turns to something else.
class SceneObjectFocuser final : public Behaviour {
    REFLECTED(SceneObjectFocuser, Behaviour);

public:
    static const ReadOnlyReactiveProperty<Ref<FocusableSceneObject>>& ObjectSelected();
    /// Selects nothing during a tutorial, or if the object is not selectable. Selecting it again notifies again.
    static void SetObjectSelected(Ref<FocusableSceneObject> object);
    static void ClearSelection(bool forceNotify = false);
    static Ref<FocusableSceneObject> FindClosestSelectableToClick(std::span<const RaycastHit> hits);
    /// The selectable moving object on one of `layers` whose drawn place a tap at `point` reaches: what the player saw
    /// there, though it has moved on since. An aircraft before a vehicle, then the nearest.
    static Ref<FocusableSceneObject> FindDrawnUnder(Vector2 point, LayerMask layers);
    /// What a tap at `point`, whose ray met `hits`, selects: the nearest that the ray meets, but a moving aircraft
    /// drawn there before the vehicle at work on it, as its tug; else what was drawn there.
    static Ref<FocusableSceneObject> FindClicked(std::span<const RaycastHit> hits, Vector2 point, LayerMask layers);

private:
    void OnStart() override;
};

}  // namespace paxhaven
