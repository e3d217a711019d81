#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

struct RaycastHit;

/// Lets a tap select an aircraft, a vehicle or a passenger, and tells the camera how to frame it.
class FocusableSceneObject final : public Behaviour {
    REFLECTED(FocusableSceneObject, Behaviour);

public:
    Vector2 ViewportPosition() const { return _viewportPosition; }
    float TargetZoomDistance() const { return _targetZoomDistance; }
    const ReadOnlyReactiveProperty<bool>& IsSelectable() const { return _isSelectable; }
    void SetIsSelectable(bool selectable) { _isSelectable.SetValue(selectable); }
    void ShowSelectionMesh(bool show);

    /// Once it fades away, the camera that follows it slows to a stop.
    const ReadOnlyReactiveProperty<bool>& FadingFollowSelectable() const { return _fadingFollowSelectable; }
    void FadeSelectable();

private:
    void OnDisable() override { _fadingFollowSelectable.SetValue(false); }

    Ref<SceneObject> _selectionMesh;
    Vector2 _viewportPosition{0.5F};
    float _targetZoomDistance = 100;
    ReactiveProperty<bool> _isSelectable, _fadingFollowSelectable;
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

private:
    void OnStart() override;
};

}  // namespace paxhaven
