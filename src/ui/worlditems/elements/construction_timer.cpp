/*
 * Shows a building's remaining construction time on a gauge, then swaps it for a button that
 * activates the building. RefreshContent picks between the two from the builder status, and the
 * placement methods follow that choice by looking at whether the button is active. A second gauge
 * can briefly stand in for the first to animate a jump in time.
 */
#include "ui/worlditems/elements/construction_timer.h"

#include "airport/builder/buildable_placer.h"
#include "engine/animation/ui_tweens.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(UIElementBuildableConstructionTimer, gaugeImage, _adGauge, timerText, _gauge, _validateButton,
        METHOD(OnValidateButton));

void UIElementBuildableConstructionTimer::Initialize() {
    BuildableElement::Initialize();
    // A tween left from an earlier use would go on writing the fill, so it is stopped before the
    // gauges are reset.
    Tween::KillAll(_adGauge);
    EndAdGaugeAnimation();
}

bool UIElementBuildableConstructionTimer::RefreshContent() {
    const Buildable& buildable = *AssociatedBuildable();
    const BuilderStatus status = buildable.CurrentBuilderStatus().Value();
    // Out of sight both parts are hidden, yet the element stays. Only a status outside the two
    // shown ends it.
    const bool isInSight = buildable.EnableUiFeedback();
    _gauge->SetActive(isInSight && status == BuilderStatus::BeingConstructed);
    _validateButton->GetSceneObject().SetActive(isInSight && status == BuilderStatus::ReadyToActivate);
    timerText->SetText(buildable.ConstructionTimeLeftAsString());
    gaugeImage->SetFillAmount(buildable.ConstructionTimeLeftAsFill());
    return IsShownIn(status);
}

// Holds the state set by the last RefreshContent, which the base class runs before placing the
// element. While true, the element hides whenever placement controls are shown; otherwise it first
// tries to move clear of them.
bool UIElementBuildableConstructionTimer::LooksLikePlacementControl() const {
    return _validateButton->GetSceneObject().ActiveSelf();
}

// Zero while the time counts, as the hidden button's bounce must claim no room.
Vector2 UIElementBuildableConstructionTimer::BounceReach() const {
    const Ref<BouncingIcon> bounce = _validateButton->GetComponent<BouncingIcon>();
    if (!LooksLikePlacementControl() || !bounce || !canvas) return Vector2(0);
    return bounce->Reach() * canvas->ScaleFactor();
}

float UIElementBuildableConstructionTimer::PlacementControlsMargin() const {
    // Closer, it crowds them, and seems to hang from the cancel button.
    constexpr float kAir = 40;
    return LooksLikePlacementControl() ? BuildableElement::PlacementControlsMargin() : kAir;
}

void UIElementBuildableConstructionTimer::OnValidateButton() {
    if (AssociatedBuildable()) AssociatedBuildable()->Activate();
}

void UIElementBuildableConstructionTimer::PlayAdGaugeAnimation(float startingValue, float endValue) {
    // An earlier run must not end this one through its own completion.
    Tween::KillAll(_adGauge);
    // Only the drawing stops: RefreshContent keeps setting this gauge's fill, so it shows the
    // current time when it returns.
    gaugeImage->SetEnabled(false);
    _adGauge->SetFillAmount(startingValue);
    TweenFillAmount(_adGauge, endValue, 1).SetEase(Ease::OutQuint).OnComplete([this] { EndAdGaugeAnimation(); });
}

void UIElementBuildableConstructionTimer::EndAdGaugeAnimation() {
    gaugeImage->SetEnabled(true);
    _adGauge->SetFillAmount(0);
}

void UIElementBuildableConstructionTimer::OnPointerClick(PointerEvent& /*event*/) {
    // Clicks select a building only in the default homepage mode and outside edit mode.
    if (UIManager::Instance()->CurrentHomepageMode().Value() != HomepageMode::Default ||
        BuildablePlacer::Instance()->EditModeOn().Value())
        return;
    // The building is captured at the click, since by the end of the frame the element may have
    // been given back or refilled.
    EndOfFrame()
        .Subscribe([buildable = AssociatedBuildable()] {
            if (buildable) BuildablePlacer::Instance()->SelectBuildable(buildable);
        })
        .AddTo(this);
}

}  // namespace paxhaven
