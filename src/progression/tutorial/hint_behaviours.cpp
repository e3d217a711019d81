/*
 * Puts a tutorial's hint on a screen element and takes it away again. A static table maps each
 * kind of hint to the component that shows it and the options it uses. Bind copies the options
 * into the component and must come before Trigger, which reads the delay, waits for the element to
 * show and then lets the subclass ask the shared overlay for its highlight, arrow or waves. Kill
 * ends the wait or the hint, whichever is current. The overlay is looked up at each use and
 * skipped when there is none.
 */
#include "progression/tutorial/hint_behaviours.h"

#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/added_at_run_time.h"
#include "engine/ui/canvas.h"
#include "progression/tutorial/funnel_ui_components.h"

namespace paxhaven {
namespace {

// The target is dereferenced unchecked, so callers need a non-null one.
Ref<RectTransform> RectOf(const Ref<FunnelUIComponent>& target) {
    return Ref<RectTransform>(RectTransform::Of(target->GetSceneObject()));
}

}  // namespace

REFLECT(FTUEShowHintBehaviour);
REFLECT(FTUEShowHintHighlightBehaviour);
REFLECT(FTUEShowHintArrowBehaviour);
REFLECT(FTUEShowHintRadarWaveBehaviour);

const BehaviourMetaData& FTUEBehaviourUtils::GetInfo(ShowHintBehaviourType type) {
    // The three flags stand in the order direction, animate, focus: the arrow's true, true, false
    // means that it points and animates but takes no focus.
    static const std::array<BehaviourMetaData, 4> table{{
        {ShowHintBehaviourType::None, nullptr, false, false, false},
        {ShowHintBehaviourType::Highlight, &AddedAtRunTime<FTUEShowHintHighlightBehaviour>(), false, true, true},
        {ShowHintBehaviourType::Arrow, &AddedAtRunTime<FTUEShowHintArrowBehaviour>(), true, true, false},
        {ShowHintBehaviourType::RadarWaves, &AddedAtRunTime<FTUEShowHintRadarWaveBehaviour>(), false, false, false},
    }};
    for (const BehaviourMetaData& info : table)
        if (info.behaviour == type) return info;
    // A kind without a row gets the first one, so None has to stay at the front: no component and
    // no options.
    return table.front();
}

const BehaviourMetaData& ActionBehaviourInfo::GetMetadata() const {
    return FTUEBehaviourUtils::GetInfo(type);
}

bool ActionBehaviourInfo::CanAnimate() const {
    return GetMetadata().canAnimate;
}

bool ActionBehaviourInfo::CanFocus() const {
    return GetMetadata().canFocus;
}

bool ActionBehaviourInfo::HasDirection() const {
    return GetMetadata().hasDirection;
}

void FTUEShowHintBehaviour::Bind(const ActionBehaviourInfo& info) {
    Direction = info.direction;
    Animate = info.animate;
    Focus = info.focus;
    DelayDuration = info.delayDuration;
}

void FTUEShowHintBehaviour::Trigger(const Ref<FunnelUIComponent>& target) {
    // A control that does not show yet, as a HUD button under a window that was open as the step began, gets its hint
    // once it shows, where the step pointed at nothing to its end.
    const auto shown = [target] { return !target || Canvas::Shows(&target->GetSceneObject()); };
    if (shown() && DelayDuration <= 0) return ExecuteBehaviour(target);
    // The overlay hears only of a target that is hidden now; one that shows but has a delay goes
    // straight to the timer.
    if (!shown()) AwaitTarget(target);
    // The delay counts from the moment the control shows: with a delay of 2 seconds and a control
    // that shows after 5, the hint comes at 7. A null target counts as shown, which ends the wait,
    // and the check at the end then skips the hint.
    disposable = WaitUntil(shown)
                     .SelectMany([this, delay = DelayDuration] {
                         StopAwaitingTarget();
                         return delay <= 0 ? Observable<Unit>::Return() : Timer(TimeSpan::FromSeconds(delay));
                     })
                     .Subscribe([this, target] {
                         if (target) ExecuteBehaviour(target);
                     });
    // Ties the wait to the component, so that it also ends if the component is destroyed without
    // Kill.
    disposable.Share().AddTo(this);
}

void FTUEShowHintBehaviour::AwaitTarget(const Ref<FunnelUIComponent>& target) {
    awaited = Ref<SceneObject>(&target->GetSceneObject());
    if (const Ref<FTUEController>& overlay = FTUEController::Instance()) overlay->AwaitControl(awaited);
}

void FTUEShowHintBehaviour::StopAwaitingTarget() {
    // Runs both when the wait is over and from Kill; clearing the field makes the second run do
    // nothing.
    if (!awaited) return;
    if (const Ref<FTUEController>& overlay = FTUEController::Instance()) overlay->StopAwaiting(awaited);
    awaited = nullptr;
}

void FTUEShowHintBehaviour::Kill() {
    if (!IsAlive()) return;
    // The order matters: the pending wait is dropped before Clear, so no timer can bring the hint
    // up after it was taken away, and the destruction comes last because the earlier steps use the
    // members.
    StopAwaitingTarget();
    disposable.Dispose();
    Clear();
    DestroyImmediate(this);
}

void FTUEShowHintHighlightBehaviour::ExecuteBehaviour(const Ref<FunnelUIComponent>& target) {
    if (const Ref<FTUEController>& overlay = FTUEController::Instance())
        highlightInstance = overlay->Highlight(RectOf(target), Animate, Focus);
}

void FTUEShowHintHighlightBehaviour::Clear() {
    // Kill during the wait gets here before any highlight was made, so the overlay is then handed
    // null.
    if (const Ref<FTUEController>& overlay = FTUEController::Instance()) overlay->CloseHighlight(highlightInstance);
    highlightInstance = nullptr;
}

void FTUEShowHintArrowBehaviour::ExecuteBehaviour(const Ref<FunnelUIComponent>& target) {
    // Looked up at the first run and kept for later ones.
    if (!rectTransform) rectTransform = RectOf(target);
    if (const Ref<FTUEController>& overlay = FTUEController::Instance())
        arrowFrameInstance = overlay->ShowArrow(rectTransform, Direction);
}

void FTUEShowHintArrowBehaviour::Clear() {
    if (const Ref<FTUEController>& overlay = FTUEController::Instance()) overlay->CloseArrowFrame(arrowFrameInstance);
    arrowFrameInstance = nullptr;
}

void FTUEShowHintRadarWaveBehaviour::ExecuteBehaviour(const Ref<FunnelUIComponent>& target) {
    if (const Ref<FTUEController>& overlay = FTUEController::Instance()) overlay->StartRadarWaves(RectOf(target));
}

void FTUEShowHintRadarWaveBehaviour::Clear() {
    // Waves have no instance to hand back, so the stop names none; it is sent even if the hint
    // never came to show.
    if (const Ref<FTUEController>& overlay = FTUEController::Instance()) overlay->StopRadarWaves();
}

}  // namespace paxhaven
