#include "ui/framework/navigation/tooltips/tooltip_buttons.h"

#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"

namespace paxhaven {

REFLECT(ABaseTooltipButton);
REFLECT(ShowGenericTooltipButton, OPTIONAL(_boundingRect), _margin, _hideOutsideBounds, OPTIONAL(_anchor), _alignment);
REFLECT(ShowTooltipButton);
REFLECT(ShowOverrideTooltipButton, OPTIONAL(_boundingRect), _margin, _hideOutsideBounds, OPTIONAL(_anchor), _alignment);

Ptr<ITooltip> TooltipPlacementSettings::AppliedTo(const ITooltip& tooltip) const {
    const Ptr<ITooltip> copy = tooltip.Clone();
    copy->HideOutsideBounds = _hideOutsideBounds;
    copy->ExtraMargin = _margin;
    if (_alignment != TooltipAlignment::None) copy->Alignment = _alignment;
    if (_boundingRect) copy->BoundingRect = _boundingRect->WorldRect();
    return copy;
}

void ABaseTooltipButton::OnClick() {
    const Ptr<ITooltip> tooltip = CreateTooltip();
    if (!tooltip) return;
    _shown = tooltip;
    TooltipManager::Instance().Show(tooltip, Source(), this);
}

void ABaseTooltipButton::OnDisable() {
    const Ptr<ITooltip> shown = std::exchange(_shown, nullptr);
    if (!shown || !TooltipManager::IsValueCreated()) return;
    TooltipManager& manager = TooltipManager::Instance();
    if (manager.GetTooltipViewModel().Value() == shown) manager.CloseActive();
}

Ptr<ITooltip> ShowGenericTooltipButton::CreateTooltip() {
    const Ptr<ITooltip> tooltip = AppliedTo(TooltipViewModel(TooltipElement()));
    tooltip->Alignment = _alignment;
    return tooltip;
}

void ShowTooltipButton::OnCreate() {
    ABaseTooltipButton::OnCreate();
    const Ref<ModelHolder> holder = GetComponentInParent<ModelHolder>();
    if (!holder) return;
    holder->ModelObservable()
        .Subscribe(
            [this](const AnyModel&) { GetButton()->SetInteractable(ShowTooltipButton::CreateTooltip() != nullptr); })
        .AddTo(this);
}

Ptr<ITooltip> ShowTooltipButton::CreateTooltip() {
    const Ref<ModelHolder> holder = GetComponentInParent<ModelHolder>();
    const Ptr<ITooltipContainer> container = holder ? holder->Model().As<ITooltipContainer>() : nullptr;
    return container ? container->Tooltip : nullptr;
}

Ptr<ITooltip> ShowOverrideTooltipButton::CreateTooltip() {
    const Ptr<ITooltip> tooltip = ShowTooltipButton::CreateTooltip();
    return tooltip ? AppliedTo(*tooltip) : nullptr;
}

}  // namespace paxhaven
