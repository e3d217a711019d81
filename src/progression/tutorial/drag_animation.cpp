/*
 * Moves a pointer along a drag gesture, timed by a handle that holds the progress and the running
 * flag. The controller shows or hides its target as that flag changes, and stops the handle when
 * no funnel is in progress. While shown, the drawing component advances the handle in its own
 * Update, then places itself from the eased time.
 */
#include "progression/tutorial/drag_animation.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/rect_transform.h"
#include "progression/tutorial/funnel_manager.h"

namespace paxhaven {

REFLECT(FTUEAnimationHandle, duration, cooldownDuration, animationCurve);
REFLECT(FTUEDragAnimationController, animationTarget, handle);
REFLECT(DragAnimationComponent, startAnimation, endAnimation, view);

void FTUEAnimationHandle::StartAnimation(bool repeatIt, bool hideDuringInputs) {
    IsInCooldown = false;
    progress01 = 0;
    Time01 = 0;
    isRunning.SetValue(true);
    repeat = repeatIt;
    HideDuringInputs = hideDuringInputs;
}

void FTUEAnimationHandle::GoInCooldown() {
    progress01 = 0;
    IsInCooldown = true;
    Time01 = 0;
}

// Without keys the motion is linear. Otherwise progress is stretched over the curve's length: with
// an EndTime of 2, progress 0.5 samples it at 1.
float FTUEAnimationHandle::GetCurveTime01(float time) const {
    if (animationCurve.Keys().empty()) return time;
    return animationCurve.Evaluate(animationCurve.EndTime() * progress01);
}

void FTUEAnimationHandle::ActualizeTime() {
    Time01 = IsInCooldown ? progress01 : GetCurveTime01(progress01);
}

void FTUEAnimationHandle::ProgressAnimation() {
    const bool cooling = IsInCooldown;
    progress01 += Time::DeltaTime() / (cooling ? cooldownDuration : duration);
    if (progress01 < 1) return ActualizeTime();
    progress01 = 1;
    Time01 = cooling ? 1 : GetCurveTime01(1);
    if (!repeat) return StopAnimation();
    if (cooling)
        StartAnimation(true, HideDuringInputs);
    else
        GoInCooldown();
}

void FTUEDragAnimationController::OnStart() {
    handle->IsRunning().Subscribe([this](bool running) { animationTarget->SetActive(running); }).AddTo(this);
}

void FTUEDragAnimationController::OnEnable() {
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    if (!funnels) return;
    funnels->AFunnelIsInProgress()
        .WhereFalse()
        .Subscribe([this](bool) { handle->StopAnimation(); })
        .AddToOnDisable(this);
}

void DragAnimationComponent::OnStart() {
    controller = GetComponentInParent<FTUEDragAnimationController>();
}

void DragAnimationComponent::OnEnable() {
    // Until the next Update, a pointer shown again would otherwise stand where it last stopped.
    GetTransform().SetPositionAndRotation(startAnimation->Position(), startAnimation->Rotation());
}

void DragAnimationComponent::Update() {
    if (!controller) return;
    const Ref<FTUEAnimationHandle>& handle = controller->Handle();
    // Each call adds a whole frame's time, so a second component drawing the same handle would
    // double its speed.
    handle->ProgressAnimation();
    if (handle->IsInCooldown) return view->SetActive(false);
    // Progress runs on during a touch, so the pointer reappears further along.
    view->SetActive(!handle->HideDuringInputs ||
                    !(Input::TouchCount() > 0 || Input::GetMouseButton(MouseButton::Left)));
    // A curve may overshoot: 1.2 is held at 1, the gesture's end.
    const float t = Clamp01(handle->Time01);
    GetTransform().SetPosition(Lerp(startAnimation->Position(), endAnimation->Position(), t));
    GetTransform().SetRotation(Slerp(startAnimation->Rotation(), endAnimation->Rotation(), t));
}

}  // namespace paxhaven
