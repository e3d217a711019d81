#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/assets/asset.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class RectTransform;

/// A pointer that shows the player a drag, shared by the tutorial's actions, its events and the scene.
class FTUEAnimationHandle final : public Asset {
    REFLECTED(FTUEAnimationHandle, Asset);

public:
    void PlayOneShot(bool hideDuringInputs) { StartAnimation(false, hideDuringInputs); }
    void PlayRepeat(bool hideDuringInputs) { StartAnimation(true, hideDuringInputs); }
    void StartAnimation(bool repeat, bool hideDuringInputs);
    void StopAnimation() { isRunning.SetValue(false); }
    /// Once a frame, by the component that draws it.
    void ProgressAnimation();
    void ActualizeTime();
    void GoInCooldown();
    float GetCurveTime01(float time) const;

    float Duration() const { return IsInCooldown ? cooldownDuration : duration; }
    const ReadOnlyReactiveProperty<bool>& IsRunning() const { return isRunning; }

    bool HideDuringInputs = false;
    bool IsInCooldown = false;
    /// The eased progress.
    float Time01 = 0;

private:
    float duration = 3, cooldownDuration = 1;
    AnimationCurve animationCurve;
    ReactiveProperty<bool> isRunning;
    float progress01 = 0;
    bool repeat = false;
};

/// Shows its gesture while its handle runs, and stops the handle when no funnel runs.
class FTUEDragAnimationController final : public Behaviour {
    REFLECTED(FTUEDragAnimationController, Behaviour);

public:
    const Ref<FTUEAnimationHandle>& Handle() const { return handle; }

private:
    void OnStart() override;
    void OnEnable() override;

    Ref<SceneObject> animationTarget;
    Ref<FTUEAnimationHandle> handle;
};

/// Moves the pointer from one end of the gesture to the other.
class DragAnimationComponent final : public Behaviour {
    REFLECTED(DragAnimationComponent, Behaviour);

    void OnStart() override;
    void OnEnable() override;
    void Update() override;

    Ref<RectTransform> startAnimation, endAnimation;
    Ref<SceneObject> view;
    Ref<FTUEDragAnimationController> controller;
};

}  // namespace paxhaven
