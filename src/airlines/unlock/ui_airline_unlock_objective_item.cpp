/*
 * Shows one unlock condition as a row and prepares the tooltip that explains it. Init sets what
 * stays the same, the title and pictures, and subscribes to the condition's progress. Show then
 * renews the figures, the colour and the whole tooltip model at each change, so that an open row
 * does not offer old amounts.
 */
#include "airlines/unlock/ui_airline_unlock_objective_item.h"

#include "airlines/partnerships/airline_objective.h"
#include "app/config/config_images.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/text/strings.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"
#include "ui/widgets/airline_unlock_condition_tooltip.h"

namespace paxhaven {

REFLECT(UIAirlineUnlockObjectiveItem, _title, _progress, _objectiveIcon, _objectiveImageSprite, _objectiveImageUrl,
        _tooltipButton, _conditionAmountColorUnfulfilled, _conditionAmountColorFulfilled);

void UIAirlineUnlockObjectiveItem::Init(const Ptr<AirlineObjective>& condition) {
    const AirlineObjectiveData& data = condition->Data();
    _title->SetText(data.Title());
    _objectiveIcon->SetSprite(data.Icon());
    // Without a sprite the image is switched off, so it draws no blank square.
    _objectiveIcon->SetEnabled(static_cast<bool>(data.Icon()));
    data.ImageSprite().ApplySprite(_objectiveImageSprite, _objectiveImageUrl);
    // The handler holds the condition by Ptr, which keeps it alive as long as the subscription.
    _following = condition->Progress().Subscribe([this, condition] { Show(*condition); });
}

void UIAirlineUnlockObjectiveItem::Show(const AirlineObjective& condition) {
    // Completion is a fraction of the target, so 1 or more means fulfilled.
    const Color color = condition.GetCompletion() >= 1 ? Colors::OkGreen : Color::White();
    // A description such as "#VARIABLE%" gives the figures their unit. Any other is only for the tooltip.
    const auto withUnit = [description = condition.Data().Description()](const std::string& figure) {
        // With the description "#VARIABLE%", a progress of 45 and a target of 80 read "45%/80%".
        // With a description that lacks the placeholder they read "45/80".
        return Contains(description, "#VARIABLE") ? ReplaceAll(description, "#VARIABLE", figure) : figure;
    };
    const std::string progress =
        withUnit(condition.ProgressToString()) + "/" + withUnit(ToText(condition.Data().Variable()));
    _progress->SetText(StringExtensions::ToColored(progress, color));
    _objectiveIcon->SetColor(color);
    _tooltipButton->SetViewModel(GetTooltipViewModel(condition));
}

Ptr<AirlineUnlockConditionTooltipViewModel> UIAirlineUnlockObjectiveItem::GetTooltipViewModel(
    const AirlineObjective& condition) const {
    const AirlineObjectiveData& data = condition.Data();
    const auto tooltip = Make<AirlineUnlockConditionTooltipViewModel>();
    tooltip->TitleText = data.Title();
    // The exact figures, without the unit that the description may give them: the row rounds them.
    tooltip->AmountText = ToText(condition.Progress().Value()) + "/" + ToText(data.Variable());
    // The tooltip takes its colours from this component's reflected fields, not from the constants
    // that colour the row.
    tooltip->AmountColor =
        condition.GetCompletion() >= 1 ? _conditionAmountColorFulfilled : _conditionAmountColorUnfulfilled;
    // Here the placeholder always stands for the target, never for the progress: "Reach
    // #VARIABLE%" with a target of 80 becomes "Reach 80%".
    tooltip->DescriptionText = ReplaceAll(data.Description(), "#VARIABLE", ToText(data.Variable()));
    // A condition that leads nowhere gets no icon, button text or action.
    if (!data.Redirection()) return tooltip;

    tooltip->IconSprite = data.RedirectionSprite().GetSprite();
    if (const auto path = data.RedirectionSprite().URL()) tooltip->IconUrl = BucketImageUrl(*path);
    tooltip->ButtonText = LocalizedString::FromKey("Menus/LicenceScreen/Tooltip/GoTo")
                              .Replace("#VALUE", LocalizedString::FromKey(data.RedirectionButtonTarget()));
    // Holds its own copy of the redirection, so the action does not depend on this row. The
    // tooltip is closed first, before the redirection moves the player elsewhere.
    tooltip->RedirectAction = [redirection = data.Redirection()] {
        TooltipManager::Instance().CloseActive();
        redirection->Execute();
    };
    return tooltip;
}

}  // namespace paxhaven
