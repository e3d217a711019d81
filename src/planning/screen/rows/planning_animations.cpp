#include "planning/screen/rows/planning_animations.h"

#include "engine/reactive/timers.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/reactive/models/model_holder.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/rows/flight_view_model.h"
#include "ui/widgets/maskable_animation_helper.h"

namespace paxhaven {

REFLECT(AutoPlanedFlightAnimationValues, _durationMiddleAnimationInSeconds, _durationFinalAnimationInSeconds);
REFLECT(PlanningAnimationHelper, _rootFlightsAutoPlanned);
REFLECT(CustomPlanningAnimationAfterAutoPlanning, _target, _group, _targetMaskable, _finalAnimationTriggers, _values,
        METHOD(OnLastAnimationCompleted));

float AutoPlanningAnimationConstant::OffsetBetweenFlights(int count) {
    if (count < 1) return MinOffsetBetweenFlightAnimation;
    return std::min(MaxTotalDurationAnimation / static_cast<float>(count), MinOffsetBetweenFlightAnimation);
}

float AutoPlanningAnimationConstant::DelayOf(int index, int count) {
    return MinDelayStartingAnimationInSeconds + static_cast<float>(index) * OffsetBetweenFlights(count);
}

void CustomPlanningAnimationAfterAutoPlanning::OnEnable() {
    GetModelObservableNotNull<FlightViewModel>(this)
        .Subscribe([this](const Ptr<FlightViewModel>& card) {
            if (card->Trigger == PlanningAnimationTrigger::AutoPlannedFlights) {
                Start(card->AnimationDelayInSeconds, card->Position.x);
            } else if (_animationOnGoing) {
                ResetCard();
            }
        })
        .AddToOnDisable(this);
}

void CustomPlanningAnimationAfterAutoPlanning::OnDisable() {
    ResetCard();
}

void CustomPlanningAnimationAfterAutoPlanning::Start(float delay, float horizontalPosition) {
    ResetCard();
    _animationOnGoing = true;
    const Ref<PlanningBinder>& planning = PlanningBinder::Instance();
    const Ref<PlanningAnimationHelper> helper = planning ? planning->AnimationHelper() : Ref<PlanningAnimationHelper>();
    if (helper && helper->RootFlightsAutoPlanned()) {
        const RectTransform& root = *helper->RootFlightsAutoPlanned();
        _target->SetPosition(root.Position());
        _target->SetLocalScale(root.LocalScale());
    }
    // A card of the day's first half leans one way, one of its second half the other.
    _target->SetLocalEulerAngles({0, 0, horizontalPosition < static_cast<float>(Screen::Width()) / 2 ? 8.0F : -8.0F});
    _group->SetAlpha(0);
    SetClipped(false);
    SetInFront(true);
    _waiting = DelaySeconds(delay).Subscribe([this] { FlyIn(); });
}

void CustomPlanningAnimationAfterAutoPlanning::FlyIn() {
    const float duration = _values ? _values->DurationMiddleAnimationInSeconds() : 0.31F;
    const Ref<CanvasGroup> group = _group;
    const Ref<RectTransform> target = _target;
    _running.push_back(Tween::Value(this, 0, 1, duration, [group](float alpha) { group->SetAlpha(alpha); }));
    _running.push_back(Tween::To(
        this, [target] { return target->AnchoredPosition(); },
        [target](Vector2 position) { target->SetAnchoredPosition(position); }, Vector2(0, 0), duration));
    const Vector3 tilt = target->LocalEulerAngles();
    _running.push_back(Tween::Value(this, 1, 0, duration, [target, tilt](float left) {
        target->SetLocalEulerAngles({0, 0, (tilt.z > 180 ? tilt.z - 360 : tilt.z) * left});
    }));
    _running.push_back(Tween::To(
                           this, [target] { return target->LocalScale(); },
                           [target](Vector3 scale) { target->SetLocalScale(scale); }, Vector3(1.35F), duration)
                           .OnComplete([this] { _waiting = TimerFrame(1).Subscribe([this] { Settle(); }); }));
}

void CustomPlanningAnimationAfterAutoPlanning::Settle() {
    const float duration = _values ? _values->DurationFinalAnimationInSeconds() : 0.2F;
    for (const Ref<PlanningTweenAnimationPlayOnTrigger>& trigger : _finalAnimationTriggers) trigger->Play();
    const Ref<RectTransform> target = _target;
    const auto scale = [this, target](float to, float seconds) {
        return Tween::To(
            this, [target] { return target->LocalScale(); }, [target](Vector3 value) { target->SetLocalScale(value); },
            Vector3(to), seconds);
    };
    _running.push_back(scale(0.9F, 0.1F).OnComplete([this, scale, duration] {
        _running.push_back(scale(1, std::max(0.0F, duration - 0.1F)).OnComplete([this] {
            _waiting = TimerFrame(1).Subscribe([this] { ResetCard(); });
        }));
    }));
}

void CustomPlanningAnimationAfterAutoPlanning::ResetCard() {
    _waiting = {};
    for (const Tween& tween : std::exchange(_running, {})) tween.Kill();
    if (_group) _group->SetAlpha(1);
    if (_target) {
        _target->SetLocalScale(Vector3(1));
        _target->SetLocalEulerAngles({0, 0, 0});
        _target->SetAnchoredPosition({0, 0});
    }
    SetClipped(true);
    SetInFront(false);
    _animationOnGoing = false;
}

void CustomPlanningAnimationAfterAutoPlanning::OnLastAnimationCompleted() {
    SetClipped(true);
}

void CustomPlanningAnimationAfterAutoPlanning::SetInFront(bool inFront) {
    if (!_target) return;
    if (!_canvas && !inFront) return;
    SceneObject& card = _target->GetSceneObject();
    if (!_canvas) _canvas = card.GetComponent<Canvas>() ? card.GetComponent<Canvas>() : card.AddComponent<Canvas>();
    const Canvas* above = card.Parent() ? Canvas::Of(card.Parent()) : nullptr;
    _canvas->SetSortingOrder(above ? above->Root().SortingOrder() : 0);
    _canvas->SetOverrideSorting(inFront);
}

void CustomPlanningAnimationAfterAutoPlanning::SetClipped(bool clipped) {
    if (_targetMaskable) _targetMaskable->SetMaskable(clipped);
}

}  // namespace paxhaven
