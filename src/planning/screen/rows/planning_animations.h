#pragma once

#include "engine/animation/tween.h"
#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "planning/screen/planning_interfaces.h"
#include "ui/framework/binding/tweens/trigger_holders.h"

namespace paxhaven {

class Canvas;
class CanvasGroup;
class MaskableAnimationHelper;
class RectTransform;

/// The tween holders of the planning's cards and header, keyed by its triggers.
using PlanningTweenAnimationPlayOnTrigger = PlayOnTriggerTweenAnimationHolder<PlanningAnimationTrigger>;
using PlanningTweenAnimationDelayedPlayOnTrigger = DelayedPlayOnTriggerTweenAnimationHolder<PlanningAnimationTrigger>;

/// How a flight written by auto-planning flies into its row.
class AutoPlanedFlightAnimationValues final : public Asset {
    REFLECTED(AutoPlanedFlightAnimationValues, Asset);

public:
    float DurationMiddleAnimationInSeconds() const { return _durationMiddleAnimationInSeconds; }
    float DurationFinalAnimationInSeconds() const { return _durationFinalAnimationInSeconds; }
    float TotalPlacementAnimationDuration() const {
        return _durationMiddleAnimationInSeconds + _durationFinalAnimationInSeconds;
    }

private:
    float _durationMiddleAnimationInSeconds = 0.31F;
    float _durationFinalAnimationInSeconds = 0.2F;
};

/// The cards fly one after another, at most 0.1 s apart and within 3 s in all.
namespace AutoPlanningAnimationConstant {

inline constexpr float MinDelayStartingAnimationInSeconds = 0.1F;
inline constexpr float MinOffsetBetweenFlightAnimation = 0.1F;
inline constexpr float MaxTotalDurationAnimation = 3.0F;

/// Between two cards, for `count` of them.
float OffsetBetweenFlights(int count);
/// Of the card at `index`, from 0.
float DelayOf(int index, int count);

}  // namespace AutoPlanningAnimationConstant

/// Where the flying cards start from.
class PlanningAnimationHelper final : public Behaviour {
    REFLECTED(PlanningAnimationHelper, Behaviour);

public:
    const Ref<RectTransform>& RootFlightsAutoPlanned() const { return _rootFlightsAutoPlanned; }

private:
    Ref<RectTransform> _rootFlightsAutoPlanned;
};

/// On a flight card: when its view model says the card was auto-planned, it starts tilted and unseen at the helper's
/// place, flies to its own while it fades in and grows, and settles with a small bounce.
class CustomPlanningAnimationAfterAutoPlanning final : public Behaviour {
    REFLECTED(CustomPlanningAnimationAfterAutoPlanning, Behaviour);

public:
    /// Clips the card's graphics by their mask again.
    void OnLastAnimationCompleted();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start(float delay, float horizontalPosition);
    void FlyIn();
    void Settle();
    void ResetCard();
    void SetClipped(bool clipped);
    /// In front of the rows that it passes over until it has landed.
    void SetInFront(bool inFront);

    Ref<RectTransform> _target;
    Ref<CanvasGroup> _group;
    Ref<MaskableAnimationHelper> _targetMaskable;
    /// Played as the card settles.
    std::vector<Ref<PlanningTweenAnimationPlayOnTrigger>> _finalAnimationTriggers;
    Ref<AutoPlanedFlightAnimationValues> _values;
    Ref<Canvas> _canvas;
    bool _animationOnGoing = false;
    std::vector<Tween> _running;
    Subscription _waiting;
};

}  // namespace paxhaven
