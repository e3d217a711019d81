/*
 * Carries what a tooltip says about one unlock condition from a row to the screen. The row fills
 * an AirlineUnlockConditionTooltipViewModel and hands it to ShowTooltipAirlineUnlockCondition
 * through SetViewModel; CreateTooltip later makes the tooltip from that same model. Each text,
 * colour, icon and action sits in an interface of its own, so a selector can name the one value it
 * needs instead of the whole model.
 */
#pragma once

#include "ui/framework/navigation/tooltips/tooltip_buttons.h"
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"
#include "ui/widgets/tooltip_type.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

VIEW_MODEL_INTERFACE(IAirlineUnlockConditionTooltipTitle, std::string, TitleText);
VIEW_MODEL_INTERFACE(IAirlineUnlockConditionTooltipAmountText, std::string, AmountText);
VIEW_MODEL_INTERFACE(IAirlineUnlockConditionTooltipAmountColor, Color, AmountColor);
VIEW_MODEL_INTERFACE(IAirlineUnlockConditionTooltipDescription, std::string, DescriptionText);
VIEW_MODEL_INTERFACE(IAirlineUnlockConditionTooltipIconSprite, Ref<Sprite>, IconSprite);
VIEW_MODEL_INTERFACE(IAirlineUnlockConditionTooltipIconUrl, std::optional<std::string>, IconUrl);
VIEW_MODEL_INTERFACE(IAirlineUnlockConditionTooltipButtonText, std::string, ButtonText);
VIEW_MODEL_INTERFACE(IAirlineUnlockConditionTooltipButtonAction, Action, RedirectAction);

/// Explains one unlock condition, and leads to where the player can work on it.
struct AirlineUnlockConditionTooltipViewModel final : TooltipViewModel,
                                                      IAirlineUnlockConditionTooltipTitle,
                                                      IAirlineUnlockConditionTooltipAmountText,
                                                      IAirlineUnlockConditionTooltipAmountColor,
                                                      IAirlineUnlockConditionTooltipDescription,
                                                      IAirlineUnlockConditionTooltipIconSprite,
                                                      IAirlineUnlockConditionTooltipIconUrl,
                                                      IAirlineUnlockConditionTooltipButtonText,
                                                      IAirlineUnlockConditionTooltipButtonAction {
    TOOLTIP_MODEL(AirlineUnlockConditionTooltipViewModel);

    AirlineUnlockConditionTooltipViewModel() : TooltipViewModel(TooltipType::AirlineUnlockCondition) {}
    // Derived from the action on every call, so the two cannot disagree: a model without a
    // RedirectAction has nowhere to lead.
    bool CanRedirect() const { return static_cast<bool>(RedirectAction); }
};

/// The button beside an unlock condition that shows the tooltip its row last gave it.
class ShowTooltipAirlineUnlockCondition final : public ABaseTooltipButton, protected TooltipPlacementSettings {
    REFLECTED(ShowTooltipAirlineUnlockCondition, ABaseTooltipButton);

public:
    void SetViewModel(Ptr<AirlineUnlockConditionTooltipViewModel> viewModel) { _viewModel = std::move(viewModel); }

private:
    // Without an _anchor, the button itself is the source of the tooltip.
    SceneNode Source() const override { return _anchor ? SceneNode(_anchor) : this; }
    // Dereferences the model, so SetViewModel must have supplied one before a tooltip is asked
    // for.
    Ptr<ITooltip> CreateTooltip() override { return AppliedTo(*_viewModel); }

    // Kept until the next SetViewModel, so repeated showings use the same model.
    Ptr<AirlineUnlockConditionTooltipViewModel> _viewModel;
};

}  // namespace paxhaven
