#include "airport/camera/player_camera.h"

#include "airport/camera/camera_controls.h"
#include "airport/camera/camera_rig.h"
#include "airport/camera/scene_object_focuser.h"
#include "airport/grid/grid.h"
#include "airport/grounds/airport_layout.h"
#include "app/config/airport_data.h"
#include "app/config/settings/camera_info.h"
#include "app/startup/airport.h"
#include "engine/animation/transform_tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/view.h"
#include "foundation/events/messenger_events.h"
#include "progression/tutorial/game_interactions.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

// The share of the way to a followed object that is made up in a second.
constexpr float kObjectFollowInsideSmoothness = 3;
constexpr float kObjectFollowOutsideSmoothness = 6;
constexpr float kFollowFadeSeconds = 2.4F;
// The share of the view's width, and of its height, at each edge that what must be seen whole keeps clear of: the
// balances above and the builder's hint below.
constexpr Vector2 kClearOfEdges{0.04F, 0.13F};

std::array<Vector3, 4> CornersOf(const Rect& ground, float height) {
    return {Vector3(ground.x, height, ground.y), Vector3(ground.Max().x, height, ground.y),
            Vector3(ground.x, height, ground.Max().y), Vector3(ground.Max().x, height, ground.Max().y)};
}

/// A critically damped spring.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / smoothTime, decay = std::exp(-omega * deltaTime);
    const Vector3 offset = current - target, pull = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    return target + (offset + pull) * decay;
}

}  // namespace

REFLECT(PlayerCamera, _layout, _camera, _terminalColliderAssetRef, _terminalOriginAssetRef, _terrainColliderAssetRef);

PlayerCamera::PlayerCamera() = default;
PlayerCamera::~PlayerCamera() = default;

void PlayerCamera::OnGameReady() {
    // Read as the camera pans, not copied now: a publisher that starts after the game is ready still counts.
    CameraRig::PanLimits limits{.terminal = _terminalColliderAssetRef.Load(),
                                .terminalOrigin = _terminalOriginAssetRef.Load(),
                                .terrain = _terrainColliderAssetRef.Load()};
    if (!limits.terminal || !limits.terminalOrigin || !limits.terrain)
        Log::Error("[PlayerCamera] The limits of the view are not all to be found: panning is not held to them");
    _rig = Make<CameraRig>(_camera, Airport::Current()->GetPlayerCameraInfo(), _layout, std::move(limits));
    _device = Make<DeviceCamera>(_rig);
    _editor = Make<EditorCamera>(_rig);
    GetTransform().SetPositionAndRotation(_rig->Config().StartingCameraPosition(),
                                          FromEuler(_rig->Config().StartingCameraRotation()));
    UIManager::ActivateGlobalGreyMode(false);
    MakeLevelsOfArrival();
    SwitchCameraToExteriorView(0.7F, 1);
    SceneObjectFocuser::ObjectSelected()
        .Subscribe([this](const Ref<FocusableSceneObject>& selected) {
            // A handler told before this one may have changed the selection already, as a tap on an event passenger
            // collects its reward and clears it: this is then told of the clearing first, and the late word of the
            // passenger would have the camera follow what is no longer selected, for good.
            if (selected != SceneObjectFocuser::ObjectSelected().Value()) return;
            // An accompaniment is no selection: the selection cleared, as a window that opens or a lesson that ends
            // clears it, leaves the camera with what it keeps in view, which is there still once the window closes.
            if (!selected && _accompanying) return;
            // What was only accompanied leaves no view to come back to, and the selection starts a follow of its own.
            const bool accompanied = std::exchange(_accompanying, false);
            const Ref<FocusableSceneObject> followed = std::exchange(_selectableToFollow, {});
            if (!selected) {
                // The followed object ended it, gone, no longer to be tapped as an airliner that takes off, or out
                // of sight where the camera may not go after it: the player gets back the view from before. A player
                // who ended it keeps the view as it is.
                const bool leftView = std::exchange(_followedLeftView, false);
                const bool left = leftView || !followed || !followed->IsSelectable().Value();
                if (left && _viewBeforeFollow) ReturnToView(_viewBeforeFollow->first, _viewBeforeFollow->second);
                _viewBeforeFollow.reset();
            } else if (!followed || accompanied) {
                // From one followed object to the next, the view to come back to stays the one before the first.
                _viewBeforeFollow.emplace(GetTransform().Position(), GetTransform().Rotation());
            }
            if (selected)
                SetSelectableToFollow(*selected, selected->ViewportPosition(), selected->TargetZoomDistance());
        })
        .AddTo(this);
}

void PlayerCamera::MakeLevelsOfArrival() const {
    // Without a window no frame draws, and a picture makes at once the stand-ins of its view: made now, they would be
    // megabytes that nothing reads.
    if (!Graphics::DrawsFrames()) return;
    const View start = _camera->GetView();
    Graphics::MakeLevelsFor(start, _camera->CullingMask());
    const PlayerCameraInfo& config = _rig->Config();
    View exterior = start;
    exterior.position = config.ExteriorCameraPosition();
    exterior.rotation = FromEuler(config.ExteriorCameraRotation());
    // Within what the camera takes from any settings, so that the view projects.
    exterior.fieldOfView = std::clamp(static_cast<float>(config.CameraFieldOfViewExterior()), 0.1F, 179.0F);
    exterior.nearClip = std::max(static_cast<float>(config.CameraClippingPlaneNearExterior()), 0.001F);
    exterior.farClip =
        std::max(static_cast<float>(config.CameraClippingPlaneFarExterior()), exterior.nearClip * 1.001F);
    Graphics::MakeLevelsFor(exterior, _camera->CullingMask());
}

Tween PlayerCamera::SwitchCameraToInteriorView(float duration, float startDelay) {
    return SwitchView(false, duration, startDelay);
}

Tween PlayerCamera::SwitchCameraToExteriorView(float duration, float startDelay) {
    return SwitchView(true, duration, startDelay);
}

Tween PlayerCamera::SwitchView(bool toExterior, float duration, float startDelay) {
    StopAccompanying();
    _move.reset();
    _freezeCameraUpdate = true;
    _switchViewSequence.Kill();
    _isSwitchingView.SetValue(true);

    const PlayerCameraInfo& config = _rig->Config();
    const auto pick = [toExterior](int exterior, int interior) {
        return static_cast<float>(toExterior ? exterior : interior);
    };
    const Vector3 fromLens(_camera->FieldOfView(), _camera->NearClipPlane(), _camera->FarClipPlane());
    const Vector3 toLens(pick(config.CameraFieldOfViewExterior(), config.CameraFieldOfViewInterior()),
                         pick(config.CameraClippingPlaneNearExterior(), config.CameraClippingPlaneNearInterior()),
                         pick(config.CameraClippingPlaneFarExterior(), config.CameraClippingPlaneFarInterior()));
    const auto setLens = [camera = _camera](Vector3 lens) {
        camera->SetFieldOfView(lens.x);
        camera->SetNearClipPlane(lens.y);
        camera->SetFarClipPlane(lens.z);
    };
    const float turnDelay = toExterior ? 0 : startDelay;
    _switchViewSequence =
        Sequence::Create(this)
            .Insert(startDelay,
                    TweenMove(this, toExterior ? config.ExteriorCameraPosition() : config.InteriorCameraPosition(),
                              duration))
            .Insert(turnDelay,
                    TweenRotate(this, toExterior ? config.ExteriorCameraRotation() : config.InteriorCameraRotation(),
                                duration))
            .Insert(turnDelay, Tween::To(
                                   this, [fromLens] { return fromLens; }, setLens, toLens, duration))
            .OnComplete([this, isArrival = toExterior && startDelay > 0] {
                _freezeCameraUpdate = false;
                // What the player opened during the arrival stays open.
                if (!isArrival)
                    Messenger::Broadcast(MessengerEvents::ViewChangedByPlayer);
                else if (const auto& ui = UIManager::Instance())
                    ui->ForceOpenHomepage(ui->IsScreenOpened().Value());
                _isSwitchingView.SetValue(false);
            });
    return _switchViewSequence;
}

void PlayerCamera::MoveCameraToTarget(Vector3 target) {
    // Aimed at something else, as a building tapped near the middle of the view, it stays there.
    StopAccompanying();
    const Vector3 seen = _camera->WorldToViewportPoint(target);
    const bool isNearMiddle = seen.z > 0 && std::min(seen.x, seen.y) >= 0.35F && std::max(seen.x, seen.y) <= 0.65F;
    if (!isNearMiddle) _move = Move{.Target = _rig->PositionToCenter(target), .TimeLeft = 0.5F, .SmoothTime = 0.2F};
}

void PlayerCamera::ReturnToView(Vector3 position, Quaternion rotation) {
    // Longer than a glide to a point: the view may be a whole tour away.
    _move = Move{.Target = position, .TimeLeft = 1, .SmoothTime = 0.2F, .Rotation = rotation};
}

bool PlayerCamera::SeesWhole(const Rect& ground) const {
    return !_rig || SeesWholeFrom(ground, _rig->Holder().Position());
}

bool PlayerCamera::SeesWholeFrom(const Rect& ground, Vector3 position) const {
    View view = _camera->GetView();
    view.position += position - _rig->Holder().Position();
    const float height = _rig->GroundPointAt(CameraRig::kViewportCenter).y;
    return std::ranges::all_of(CornersOf(ground, height), [&view](Vector3 corner) {
        const Vector3 seen = view.WorldToViewport(corner);
        return seen.z > 0 && seen.x >= kClearOfEdges.x && seen.x <= 1 - kClearOfEdges.x && seen.y >= kClearOfEdges.y &&
               seen.y <= 1 - kClearOfEdges.y;
    });
}

void PlayerCamera::BringIntoView(const Rect& ground) {
    if (!_rig || SeesWhole(ground)) return;
    const Transform& holder = _rig->Holder();
    const Vector3 middle = _rig->GroundPointAt(CameraRig::kViewportCenter);
    const Vector3 centre(ground.Center().x, middle.y, ground.Center().y);
    // From the same height and angle first; then backing away along the line of sight, a step at a time, as far as
    // the camera may go.
    Vector3 target = _rig->PositionToCenter(centre);
    float distance = glm::distance(middle, holder.Position());
    const float farthest = (_rig->ZoomOutLimit() - middle.y) / std::max(-holder.Forward().y, 0.1F);
    while (!SeesWholeFrom(ground, target) && distance < farthest) {
        distance = std::min(distance * 1.1F, farthest);
        target = centre - holder.Forward() * distance;
    }
    _move = Move{.Target = _rig->ClampIntoBounds(target), .TimeLeft = 0.5F, .SmoothTime = 0.2F};
}

void PlayerCamera::MoveToBuildable(Vector3 position, bool isInterior) {
    if (isInterior == CameraRig::IsExterior()) {
        UIManager::Instance()->SwitchGameView().OnComplete([this, position] { MoveCameraToTarget(position); });
        return;
    }
    UIManager::Instance()->QuitScreenToHomepage();
    MoveCameraToTarget(position);
}

Tween PlayerCamera::MoveCameraToExpansionFocusPoint(Vector3 target, float duration) {
    _accompanying = false;
    _selectableToFollow = {};
    _viewBeforeFollow.reset();
    _freezeCameraUpdate = true;
    _move.reset();
    return TweenMove(this, _rig->PositionToCenter(target), duration);
}

void PlayerCamera::ZoomOutCameraBy(float factor, float duration) {
    _zoomOutStep = factor;
    _zoomOutTimeLeft = duration;
}

void PlayerCamera::BuilderTransitionToSpecificArea(Vector3 target, std::string areaTag, Function<void(Vector3)> spawn) {
    _buildableToSpawn = WaitingBuildable{target, std::move(areaTag), std::move(spawn)};
    _move = Move{.Target = _rig->PositionToCenter(target), .TimeLeft = 1.5F, .SmoothTime = 0.25F};
    TrySpawn();
}

void PlayerCamera::SpawnCurrentBuildableFromFTUE(Vector3 position) {
    if (!_buildableToSpawn) return;
    _move.reset();
    std::exchange(_buildableToSpawn, std::nullopt)->Spawn(position);
}

bool PlayerCamera::TrySpawn() {
    const auto hit = Physics::Raycast(_camera->ViewportPointToRay(CameraRig::kViewportCenter), Physics::kAnyDistance,
                                      Layer("Ground"));
    const bool arrived = glm::distance(GetTransform().Position(), _move->Target) < 1;
    if (arrived || (hit && hit->Tag() == _buildableToSpawn->AreaTag))
        SpawnCurrentBuildableFromFTUE(hit ? hit->point : _buildableToSpawn->Target);
    return hit.has_value();
}

void PlayerCamera::SetSelectableToFollow(FocusableSceneObject& selectable, Vector2 viewportPosition, float distance) {
    _selectableToFollow = &selectable;
    _followFadeSeconds = 0;
    _followedSeen = false;
    _followViewport = viewportPosition;
    _followDistance = distance;
    AimFollow();
}

void PlayerCamera::Accompany(FocusableSceneObject& object) {
    if (SceneObjectFocuser::ObjectSelected().Value()) SceneObjectFocuser::ClearSelection();
    // A glide under way would take the view elsewhere.
    _move.reset();
    const float distance = glm::distance(_rig->GroundPointAt(CameraRig::kViewportCenter), GetTransform().Position());
    SetSelectableToFollow(object, CameraRig::kViewportCenter, distance);
    _accompanying = true;
}

void PlayerCamera::StopAccompanying() {
    if (std::exchange(_accompanying, false)) _selectableToFollow = {};
}

void PlayerCamera::FreezePlayerCameraActions(bool freeze) {
    // Whatever froze the camera moves it meanwhile, and the view that it gives back is the player's.
    if (freeze) StopAccompanying();
    _freezeCameraUpdate = freeze;
}

void PlayerCamera::SetFollowCoveredFrom(std::optional<float> screenX) {
    if (_followCoveredFrom == screenX) return;
    _followCoveredFrom = screenX;
    if (_selectableToFollow) AimFollow();
}

void PlayerCamera::AimFollow() {
    Vector2 viewport = _followViewport;
    const float width = static_cast<float>(_camera->PixelSize().x);
    // In the middle of what a popup at the right leaves, unless it stands further left already.
    if (_followCoveredFrom && width > 0)
        viewport.x = std::min(viewport.x, std::max(*_followCoveredFrom, 0.0F) / 2 / width);
    const Vector3 position = _selectableToFollow->GetTransform().Position();
    _targetObjectFollowOffset = _rig->PositionToFocus(position, _followDistance, viewport) - position;
}

void PlayerCamera::CenterBackOnScreenIfFollowed(FocusableSceneObject& selectable) {
    if (_selectableToFollow.Get() != &selectable) return;
    SetSelectableToFollow(selectable, CameraRig::kViewportCenter, selectable.TargetZoomDistance());
}

Vector3 PlayerCamera::ClampIntoBounds(Vector3 position) const {
    return _rig ? _rig->ClampIntoBounds(position) : position;
}

void PlayerCamera::Update() {
    if (!_rig || !UIManager::Instance()) return;
    if (_zoomOutTimeLeft > 0)
        _zoomOutTimeLeft = _rig->ForcedZoomOut(_zoomOutStep) ? _zoomOutTimeLeft - Time::DeltaTime() : 0;
    if (_freezeCameraUpdate) return;
    if (_move || !_selectableToFollow) StopAccompanying();
    if (_selectableToFollow) {
        Follow();
    } else if (_viewBeforeFollow) {
        // The followed object was destroyed without the selection being told.
        ReturnToView(_viewBeforeFollow->first, _viewBeforeFollow->second);
        _viewBeforeFollow.reset();
    }
    if (_move) {
        Glide();
    } else if (GameInteractions::CameraControlAuthorized()) {
        _device->DeviceCameraUpdate();
        _editor->EditorCameraUpdate();
        GetTransform().SetPosition(_rig->ClampIntoBounds(GetTransform().Position()));
    }
}

void PlayerCamera::Follow() {
    Vector3 wanted = _selectableToFollow->GetTransform().Position() + _targetObjectFollowOffset;
    // Backing away along the line of sight keeps the object framed.
    if (wanted.y < _rig->ZoomThreshold())
        wanted = PointAtHeight({wanted, GetTransform().Forward()}, _rig->ZoomThreshold());
    if (_selectableToFollow->FadingFollowSelectable().Value()) _followFadeSeconds += Time::DeltaTime();
    const float rate = CameraRig::IsExterior()
                           ? kObjectFollowOutsideSmoothness * (1 - Clamp01(_followFadeSeconds / kFollowFadeSeconds))
                           : kObjectFollowInsideSmoothness;
    const Vector3 allowed = _rig->ClampIntoBounds(wanted);
    GetTransform().SetPosition(Lerp(GetTransform().Position(), allowed, rate * Time::DeltaTime()));
    // The bounds may hold the camera back while what it follows goes on, as an airliner that climbs away beyond them:
    // once it has left the picture, the follow ends and the player gets the view back, not empty fields under a badge
    // that says the camera follows it.
    const Vector3 seen = _camera->WorldToViewportPoint(_selectableToFollow->GetTransform().Position());
    const bool inView = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    const bool heldBack = glm::distance(Vector2(wanted.x, wanted.z), Vector2(allowed.x, allowed.z)) > 1;
    if (inView) {
        _followedSeen = true;
    } else if (_followedSeen && heldBack) {
        if (_accompanying) return StopAccompanying();
        _followedLeftView = true;
        SceneObjectFocuser::ClearSelection();
    }
}

void PlayerCamera::Glide() {
    GetTransform().SetPosition(
        SmoothDamp(GetTransform().Position(), _move->Target, _move->Velocity, _move->SmoothTime, Time::DeltaTime()));
    _move->TimeLeft -= Time::DeltaTime();
    if (_move->Rotation) {
        const float turned = _move->TimeLeft <= 0 ? 1 : 1 - std::exp(-Time::DeltaTime() / _move->SmoothTime);
        GetTransform().SetRotation(Slerp(GetTransform().Rotation(), *_move->Rotation, turned));
    }
    // Off the ground the glide goes on however long it takes: the buildable needs a place to land on.
    if (_buildableToSpawn && (!TrySpawn() || !_move)) return;
    if (_move->TimeLeft > 0) return;
    _move.reset();
    if (!_buildableToSpawn) return;
    Log::Error("No buildable zone found on the way, shouldn't go through this code though :D");
    const WaitingBuildable waiting = *std::exchange(_buildableToSpawn, std::nullopt);
    waiting.Spawn(waiting.Target);
}

}  // namespace paxhaven
