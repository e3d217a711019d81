#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/variables/reactive_variable.h"

namespace paxhaven {

class AirportLayout;
class Camera;
class CameraRig;
class DeviceCamera;
class EditorCamera;
class FocusableSceneObject;

/// The player's view of the airport. Its object carries the main camera.
class PlayerCamera final : public GameReadyBehaviourSingleton<PlayerCamera> {
    REFLECTED(PlayerCamera, BehaviourSingleton);

public:
    PlayerCamera();
    ~PlayerCamera() override;

    const Ref<Camera>& MainCamera() const { return _camera; }
    /// These two are there once the game is ready.
    DeviceCamera& Device() const { return *_device; }
    const CameraRig& Rig() const { return *_rig; }
    /// Where the camera may stand instead of there, so that its view keeps to the airport's bounds; the position
    /// itself until the game is ready.
    Vector3 ClampIntoBounds(Vector3 position) const;

    /// Either takes the place of a switch that is playing. Players switch with UIManager::SwitchGameView.
    Tween SwitchCameraToInteriorView(float duration, float startDelay);
    Tween SwitchCameraToExteriorView(float duration, float startDelay);
    const ReadOnlyReactiveProperty<bool>& IsSwitchingView() const { return _isSwitchingView; }

    /// Glides until the point is in the middle of the view, unless it is near the middle already.
    void MoveCameraToTarget(Vector3 target);
    /// Glides back to a view that it had: from that place, turned that way.
    void ReturnToView(Vector3 position, Quaternion rotation);
    /// Whether the whole of that ground, in metres on x and z, shows clear of the edges of the view, where the
    /// balances and hints stand.
    bool SeesWhole(const Rect& ground) const;
    /// Glides, and backs away if it must, until the whole of that ground shows; it stays where it is if it does.
    void BringIntoView(const Rect& ground);
    /// Switches the view first if it has to.
    void MoveToBuildable(Vector3 position, bool isInterior);
    /// The camera stays frozen afterwards.
    Tween MoveCameraToExpansionFocusPoint(Vector3 target, float duration);
    /// Backs away by `factor` metres a frame.
    void ZoomOutCameraBy(float factor, float duration);

    /// Glides towards `target` until the middle of the view is on ground of that tag, and calls `spawn` with the spot.
    /// With no tag it goes all the way.
    void BuilderTransitionToSpecificArea(Vector3 target, std::string areaTag, Function<void(Vector3)> spawn);
    /// Ends such a transition at once.
    void SpawnCurrentBuildableFromFTUE(Vector3 position);
    void FreezePlayerCameraActions(bool freeze);

    void SetSelectableToFollow(FocusableSceneObject& selectable, Vector2 viewportPosition, float distance);
    /// Keeps it in the middle of the view as it moves, from as far as the camera is: a follow that selects nothing,
    /// as of an airliner that the tutorial shows rolling in. It ends as the player moves the view or selects
    /// something, as a glide or a switch of view takes the camera elsewhere, or as it leaves the picture beyond the
    /// ground that the camera may show; the view then stays where it is. A window that opens meanwhile, clearing the
    /// selection, leaves it going behind the window.
    void Accompany(FocusableSceneObject& object);
    /// What it keeps in view so, if anything.
    Ref<FocusableSceneObject> Accompanied() const { return _accompanying ? _selectableToFollow : nullptr; }
    /// What it follows, selected or accompanied, if anything.
    const Ref<FocusableSceneObject>& Followed() const { return _selectableToFollow; }
    void StopAccompanying();
    /// Brings it to the middle of the view, if it is the one being followed.
    void CenterBackOnScreenIfFollowed(FocusableSceneObject& selectable);
    /// A popup covers the view from this many pixels from the left on, or nothing does: what is followed is framed in
    /// the part of the view that it leaves.
    void SetFollowCoveredFrom(std::optional<float> screenX);

private:
    struct Move {
        Vector3 Target;
        float TimeLeft, SmoothTime;
        Vector3 Velocity{0};
        /// Where it turns as it goes, if it does.
        std::optional<Quaternion> Rotation;
    };
    struct WaitingBuildable {
        Vector3 Target;
        std::string AreaTag;
        Function<void(Vector3)> Spawn;
    };

    void OnGameReady() override;
    /// As SeesWhole, with the camera at that position.
    bool SeesWholeFrom(const Rect& ground, Vector3 position) const;
    /// The game opens on the starting view and glides to the exterior one: the far levels that both need are made
    /// before the first frame of play draws them, and not a step at a time over its first frames. Only where the frames
    /// draw to a window.
    void MakeLevelsOfArrival() const;
    void Update() override;
    Tween SwitchView(bool toExterior, float duration, float startDelay);
    void Follow();
    /// The offset from what is followed to the camera, for where it should stand in the view.
    void AimFollow();
    void Glide();
    /// Whether the ground is under the middle of the view.
    bool TrySpawn();

    Ref<AirportLayout> _layout;
    Ref<Camera> _camera;
    /// What the scene publishes of its terminal and terrain, which hold the view's middle as the player pans.
    AssetReference<BoxColliderReactiveVariable> _terminalColliderAssetRef, _terrainColliderAssetRef;
    AssetReference<TransformReactiveVariable> _terminalOriginAssetRef;
    Ptr<CameraRig> _rig;
    Ptr<DeviceCamera> _device;
    Ptr<EditorCamera> _editor;
    ReactiveProperty<bool> _isSwitchingView;
    Tween _switchViewSequence;
    bool _freezeCameraUpdate = false;
    std::optional<Move> _move;
    std::optional<WaitingBuildable> _buildableToSpawn;
    float _zoomOutStep = 0, _zoomOutTimeLeft = 0;
    Ref<FocusableSceneObject> _selectableToFollow;
    /// The player's view as the following began, which comes back if what is followed goes, as an airliner that flies
    /// off: the camera is not left over empty fields.
    std::optional<std::pair<Vector3, Quaternion>> _viewBeforeFollow;
    Vector3 _targetObjectFollowOffset{0};
    Vector2 _followViewport{0.5F};
    float _followDistance = 0;
    std::optional<float> _followCoveredFrom;
    float _followFadeSeconds = 0;
    /// Whether what is followed has shown in the view since the follow began, and whether the follow ended because it
    /// left the view where the camera could not go after it.
    bool _followedSeen = false, _followedLeftView = false;
    /// The followed object is accompanied, not selected.
    bool _accompanying = false;
};

}  // namespace paxhaven
