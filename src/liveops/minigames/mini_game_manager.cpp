/*
 * Lends the airport's view to a mini-game and puts it back afterwards. StartMiniGame saves the
 * camera's pose, freezes what would interfere and calls the game's OnStart last; Update passes
 * each frame on to the game, and Stop reverses the steps and ends with OnStop. The pointer in
 * _current ties them together: null means that no game runs, and Stop, Update and the delayed
 * opening of the screen check it first. Two camera components share one easing helper: one orbits
 * a target, the other draws its object back within bounds.
 */
#include "liveops/minigames/mini_game_manager.h"

#include "airport/camera/player_camera.h"
#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "foundation/helpers/geometry/vectors.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/analytics/velkor_analytics.h"
#include "ui/framework/navigation/relayn.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"
#include "ui/shell/ui_manager.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {

REFLECT(MiniGameManager);
REFLECT(FollowEventAircraft, _smoothSpeed, _distanceToTarget, _rotationSpeed);
REFLECT(ClampCameraIntoBounds, _smoothSpeed);

namespace {

/// Covers `smoothSpeed` of the way each second.
void MoveToward(Transform& moved, Vector3 target, float smoothSpeed) {
    // The fraction applies to the distance still left, so the steps shrink near the target. At a
    // speed of 4, a frame of 0.02 s covers 8% of the rest; one of 0.5 s would give 2 and
    // overshoot, so it is capped at 1 and lands on the target.
    const float t = std::clamp(smoothSpeed * Time::DeltaTime(), 0.0F, 1.0F);
    moved.SetPosition(moved.Position() + (target - moved.Position()) * t);
}

}  // namespace

bool MiniGameManager::StartMiniGame(IMiniGame& miniGame, const std::string& source) {
    // Refusal comes before any change, so a caller that gets false has nothing to undo.
    if (FunnelManager::IsInProgress()) return false;
    _current.SetValue(&miniGame);
    if (const auto event = miniGame.GetStartMiniGameEvent(source)) VelkorAnalytics::LogEvent(*event);
    SetWorldSignsShown(false);
    RelaynScheduler::Instance().Freeze();
    _cameraPositionWhenMiniGameStart = GetCameraFocusPoint();
    // Emptied first, so that a start without a player camera cannot leave an earlier run's view
    // for Stop to restore.
    _viewWhenMiniGameStart.reset();
    if (const auto& camera = PlayerCamera::Instance()) {
        _viewWhenMiniGameStart.emplace(camera->GetTransform().Position(), camera->GetTransform().Rotation());
        camera->FreezePlayerCameraActions(true);
    }

    UIManager& ui = *UIManager::Instance();
    ui.CloseAllUiPopups(false, false);
    ui.HideBottomHomepageButtons(kSlideSeconds);
    ui.HideTopHomepageButtons(kSlideSeconds);
    _screenDelay = DelaySeconds(kSlideSeconds).Subscribe([this] {
        // Read again when the delay ends: a Stop within the half second leaves null here, and the
        // homepage that it has just brought back must not be hidden.
        IMiniGame* current = _current.Value();
        if (!current) return;
        UIManager::Instance()->HideHomepage();
        if (const Ref<paxhaven::ScreenElement> screen = current->ScreenElement()) {
            screen->OpenInNewFlow(ScreenLayer::AlwaysOnTop, [this] {
                Stop("screen_removed");
                return true;
            });
        }
    });
    _screenDelay.AddTo(this);
    miniGame.OnStart();
    return true;
}

void MiniGameManager::Stop(const std::string& source) {
    IMiniGame* stopped = _current.Value();
    if (!stopped) return;
    if (const auto event = stopped->GetStopMiniGameEvent(source)) VelkorAnalytics::LogEvent(*event);
    SetWorldSignsShown(true);
    RelaynScheduler::Instance().Unfreeze();
    if (const Ref<paxhaven::ScreenElement> screen = stopped->ScreenElement()) {
        // Its back key is what may have brought this stop: it is not asked again.
        screen->ClearPop();
        // A stop during the opening delay can come before the screen was ever opened, with nothing
        // to close.
        if (screen->IsInStack().Value()) screen->Close();
    }
    UIManager& ui = *UIManager::Instance();
    ui.ShowBottomHomepageButtons(kSlideSeconds);
    ui.ShowTopHomepageButtons(kSlideSeconds);
    ui.DisplayHomepage();
    if (const auto& camera = PlayerCamera::Instance()) {
        camera->FreezePlayerCameraActions(false);
        // The tour turned and zoomed as it went: the ground that was in the middle comes back there, seen from where
        // the player had left the camera.
        if (_viewWhenMiniGameStart)
            camera->ReturnToView(_viewWhenMiniGameStart->first, _viewWhenMiniGameStart->second);
        else
            camera->MoveCameraToTarget(_cameraPositionWhenMiniGameStart);
    }
    // Cleared before OnStop, so a Stop called from there returns at once.
    _current.SetValue(nullptr);
    stopped->OnStop();
}

Vector3 MiniGameManager::GetCameraFocusPoint() {
    const auto& camera = PlayerCamera::Instance();
    if (!camera || !camera->MainCamera()) return Vector3(0);
    return RayExtensions::IntersectWithHorizontalPlane(camera->MainCamera()->ViewportPointToRay(Vector2(0.5F)),
                                                       kFocusPlaneHeight);
}

void MiniGameManager::Update() {
    if (IMiniGame* current = _current.Value()) current->OnUpdate();
}

void MiniGameManager::SetWorldSignsShown(bool shown) const {
    const auto& displayer = UIElementDisplayer::Instance();
    if (!displayer) return;
    // The signs' own canvas, which sits within the interface's.
    if (const Ref<Canvas> canvas = displayer->GetComponent<Canvas>()) canvas->SetEnabled(shown);
}

void FollowEventAircraft::StartFollow(const Ref<Transform>& target, float distance, float, float rotationSpeed) {
    _target = target;
    _distanceToTarget = distance;
    _rotationSpeed = rotationSpeed;
}

// Backs away from the target along the rig's own view direction: with Forward (1, 0, 0), a target
// at x = 100 and a distance of 400, the result is x = -300. It needs a target, which LateUpdate
// checks beforehand.
Vector3 FollowEventAircraft::GetTarget() const {
    return _target->Position() - GetTransform().Forward() * _distanceToTarget;
}

void FollowEventAircraft::LateUpdate() {
    if (!_target) return;
    Transform& rig = GetTransform();
    // Turned first, because GetTarget reads the Forward that this step changes.
    rig.RotateAround(_target->Position(), kUp, _rotationSpeed * Time::DeltaTime());
    Vector3 desired = GetTarget();
    if (const auto& camera = PlayerCamera::Instance()) desired = camera->ClampIntoBounds(desired);
    MoveToward(rig, desired, _smoothSpeed);
}

void ClampCameraIntoBounds::Update() {
    const auto& camera = PlayerCamera::Instance();
    if (!camera) return;
    MoveToward(GetTransform(), camera->ClampIntoBounds(GetTransform().Position()), _smoothSpeed);
}

}  // namespace paxhaven
