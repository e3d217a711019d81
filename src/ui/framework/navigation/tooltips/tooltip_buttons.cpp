/*
 * Connects buttons with the tooltip manager. A click asks the subclass for a tooltip and shows it
 * with its source and bounds; disabling the button closes that tooltip if it is still the active
 * one. The subclasses differ in where the tooltip comes from: built for a fixed element, taken
 * from the model of the nearest holder, or taken from there and given the button's own placement.
 */
#include "ui/framework/navigation/tooltips/tooltip_buttons.h"

#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"

namespace paxhaven {

REFLECT(ABaseTooltipButton);
REFLECT(ShowGenericTooltipButton, OPTIONAL(_boundingRect), _margin, _hideOutsideBounds, OPTIONAL(_anchor), _alignment);
REFLECT(ShowTooltipButton);
REFLECT(ShowOverrideTooltipButton, OPTIONAL(_boundingRect), _margin, _hideOutsideBounds, OPTIONAL(_anchor), _alignment);

Ptr<ITooltip> TooltipPlacementSettings::AppliedTo(const ITooltip& tooltip) const {
    TooltipBuilder builder = TooltipBuilder::Create(tooltip);
    builder.SetHideIfOutsideBounds(_hideOutsideBounds).SetMargin(_margin);
    if (_alignment != TooltipAlignment::None) builder.SetAlignment(_alignment);
    // Measured when the tooltip is built, that is at the click.
    if (_boundingRect) builder.SetBoundingRect(_boundingRect->WorldRect());
    return builder.Build();
}

void ABaseTooltipButton::OnClick() {
    const Ptr<ITooltip> tooltip = CreateTooltip();
    if (!tooltip) return;
    _shown = tooltip;
    TooltipManager::Instance().Show(tooltip, Source(), this, Bounds());
}

void ABaseTooltipButton::OnDisable() {
    // Emptied at once, so that disabling the button again without a click in between does nothing.
    const Ptr<ITooltip> shown = std::exchange(_shown, nullptr);
    // Asked before Instance, so that disabling a button does not call for a manager when none has
    // been created.
    if (!shown || !TooltipManager::IsValueCreated()) return;
    TooltipManager& manager = TooltipManager::Instance();
    // Another tooltip may have taken its place since the click, and that one stays open.
    if (manager.GetTooltipViewModel().Value() == shown) manager.CloseActive();
}

Ptr<ITooltip> ShowGenericTooltipButton::CreateTooltip() {
    TooltipBuilder builder = TooltipBuilder::Create(TooltipElement());
    // Built from the element alone, with no earlier record whose alignment could be kept, so None
    // is passed on as well.
    builder.SetAlignment(_alignment).SetHideIfOutsideBounds(_hideOutsideBounds).SetMargin(_margin);
    if (_boundingRect) builder.SetBoundingRect(_boundingRect->WorldRect());
    return builder.Build();
}

void ShowTooltipButton::OnCreate() {
    ABaseTooltipButton::OnCreate();
    const Ref<ModelHolder> holder = GetComponentInParent<ModelHolder>();
    // Without a holder there is nothing to observe, and the button's interactable state is left as
    // it is.
    if (!holder) return;
    holder->ModelObservable()
        .Subscribe(
            [this](const AnyModel&) { GetButton()->SetInteractable(ShowTooltipButton::CreateTooltip() != nullptr); })
        .AddTo(this);
}

Ptr<ITooltip> ShowTooltipButton::CreateTooltip() {
    const Ref<ModelHolder> holder = GetComponentInParent<ModelHolder>();
    // Null if there is no holder or its model is not a container; OnClick then shows nothing.
    const Ptr<ITooltipContainer> container = holder ? holder->Model().As<ITooltipContainer>() : nullptr;
    return container ? container->Tooltip : nullptr;
}

Ptr<ITooltip> ShowOverrideTooltipButton::CreateTooltip() {
    const Ptr<ITooltip> tooltip = ShowTooltipButton::CreateTooltip();
    // The model's record is left unchanged, and each click makes a new copy with the settings.
    return tooltip ? AppliedTo(*tooltip) : nullptr;
}

}  // namespace paxhaven
