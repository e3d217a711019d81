/*
 * Turns licences and their conditions into view models of plain texts, colours and sprites.
 * GetLicenceViewModel also prepares a model for each condition, which GetConditionViewModel later
 * turns into a card with its tooltip, taking the colours from the same style. States and counts
 * are read once, at the time of the call, so a change shows only after the view model is made
 * again. The selectors at the end give the bindings access to the members.
 */
#include "ui/progression/licences/licence_view_models.h"

#include "datastores/badges/notification_badge_tree_element.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"

namespace paxhaven {

namespace {

using ConditionModel = LicenceScreenLicenceConditionModel;

std::string WithValue(std::string_view key, const std::string& value) {
    return ReplaceAll(Translations::Translate(key), "#VALUE", value);
}

std::vector<Ptr<ConditionModel>> GetConditionModels(const LicenceScreenLicence& licence) {
    std::vector<Ptr<ConditionModel>> models;
    // Starts as true, so a first condition is not locked even if it is marked as linked.
    bool previousIsMet = true;
    for (const auto& condition : licence.Conditions()) {
        models.push_back(
            Make<ConditionModel>(ConditionModel{licence.LicenceData()->Id(), condition, licence.CurrentState().Value(),
                                                condition->LinkedToPreviousCondition() && !previousIsMet}));
        // Only the condition directly before counts, and only whether it is met, not whether it is
        // locked itself. With A unmet, B linked and met, and C linked, B is locked but C is not.
        previousIsMet = condition->Fulfilled().Value();
    }
    return models;
}

/// The state whose look a condition borrows.
LicenceState LookOf(const ConditionModel& model) {
    // Tested first, so a linked condition that is already met still looks locked while the one
    // before it is unmet. The look of Lost is left for unmet conditions, as a met one returns
    // Obtained before.
    if (model.Locked) return LicenceState::Locked;
    if (model.Condition->Fulfilled().Value()) return LicenceState::Obtained;
    return model.State == LicenceState::Lost ? LicenceState::Lost : LicenceState::Unlocked;
}

Ptr<TooltipViewModel> GetConditionTooltipViewModel(const LicenceScreenLicenceCondition& condition, Color amountColor) {
    const LicenceScreenLicenceConditionData& data = condition.Data();
    // Without a value of its own in the data, the description quotes the objective.
    const std::string value = data.TooltipValue().empty() ? std::to_string(condition.Objective()) : data.TooltipValue();
    const auto tooltip = Make<LicenceConditionTooltipViewModel>();
    tooltip->TitleText = data.Name();
    // Written in full, unlike on the card: 1500 of 2000 reads "1500/2000" here and "1k/2k" there.
    tooltip->AmountText = fmt::format("{}/{}", condition.CurrentValue(), condition.Objective());
    tooltip->AmountColor = amountColor;
    tooltip->DescriptionText = ReplaceAll(
        ReplaceAll(Translations::Translate(data.TooltipDescription()), "#NAME", data.Name()), "#VALUE", value);
    if (const std::string note = data.TooltipNote(); !note.empty()) tooltip->DescriptionText += '\n' + note;
    // Leaving here keeps RedirectAction empty, which makes CanRedirect false; the icon and the
    // button's text are not filled either.
    if (!data.Redirection()) return tooltip;

    tooltip->IconSprite = data.RedirectionSprite().GetSprite();
    tooltip->IconUrl = data.RedirectionSprite().URL().value_or("");
    tooltip->ButtonText =
        WithValue("Menus/LicenceScreen/Tooltip/GoTo",
                  Translations::Translate(data.Redirection()->TargetNameKey(data.RedirectionButtonTarget())));
    // Captures the redirection alone and not the references to the condition or its data, since
    // the action runs long after this function has returned. The tooltip is closed before the
    // redirection leads elsewhere.
    tooltip->RedirectAction = [redirection = data.Redirection()] {
        TooltipManager::Instance().CloseActive();
        redirection->Execute();
    };
    return tooltip;
}

}  // namespace

REFLECT(LicenceScreenStyle::StateLook, color, amountColor, icon);
REFLECT(LicenceScreenStyle, _locked, _unlocked, _obtained, _lost);

// A new state needs a look of its own, a case here and an entry in the REFLECT list above. A value
// outside the four cases ends in the exception rather than in a wrong look.
const LicenceScreenStyle::StateLook& LicenceScreenStyle::Of(LicenceState state) const {
    switch (state) {
        case LicenceState::Locked: return _locked;
        case LicenceState::Unlocked: return _unlocked;
        case LicenceState::Obtained: return _obtained;
        case LicenceState::Lost: return _lost;
    }
    throw std::out_of_range("Unknown licence state");
}

Ptr<LicenceScreenLicenceViewModel> LicenceScreenViewModelFactory::GetLicenceViewModel(
    const LicenceScreenLicence& licence, const LicenceScreenStyle& style) {
    const LicenceScreenLicenceData& data = *licence.LicenceData();
    const auto view = Make<LicenceScreenLicenceViewModel>();
    // The licence's id serves as the row's stable id and as the path of its badge, so it must stay
    // the same id under which LicenceScreenNotificationManager marks the licence.
    view->Path = data.Id();
    view->State = licence.CurrentState().Value();
    view->IconUrl = data.IconUrl();
    view->BackgroundUrl = data.BackgroundUrl();
    view->TitleText = Translations::Translate(data.Title());
    view->TitleColor = style.Of(view->State).color;
    // The state's text becomes the end of the translation key, so renaming a state also calls for
    // a new key in the translations.
    view->StateText = Translations::Translate("Menus/LicenceScreen/State/" + ToString(view->State));
    view->ReachLevelText = WithValue("Menus/LicenceScreen/ReachLevel", std::to_string(data.RequiredLevel()));
    view->Conditions = GetConditionModels(licence);
    // What remains is a haul's licence that is Locked or Unlocked.
    view->ShowInstantUnlockButton =
        !data.IsService() && view->State != LicenceState::Obtained && view->State != LicenceState::Lost;
    return view;
}

Ptr<LicenceScreenLicenceConditionViewModel> LicenceScreenViewModelFactory::GetConditionViewModel(
    const ConditionModel& model, const LicenceScreenStyle& style) {
    const LicenceScreenLicenceCondition& condition = *model.Condition;
    const LicenceScreenLicenceConditionData& data = condition.Data();
    const LicenceState state = LookOf(model);
    const bool isToBeMet = state == LicenceState::Unlocked || state == LicenceState::Lost;
    const LicenceScreenStyle::StateLook& look = style.Of(state);
    const auto view = Make<LicenceScreenLicenceConditionViewModel>();
    // Must be built as in LicenceScreenConditionsNotificationManager, from the licence's id and
    // then the condition's, or the card would not find its badge.
    view->Path = NotificationLeaves::GetPath(model.LicenceId, data.Id());
    view->Name = data.Name();
    view->AmountText = GetObjectiveText(condition.CurrentValue(), condition.Objective());
    view->AmountColor = look.amountColor;
    view->ItemIcon = data.IconSprite();
    view->ItemIconUrl = data.IconUrl().value_or("");
    view->SmallIconColor = look.color;
    // The condition's own small icon appears only while there is something left to do. Once met,
    // or locked behind the one before, it gives way to the icon of the state's look, as it does
    // when the condition has none.
    view->SmallIconSprite = isToBeMet && data.IconBottomRight() ? data.IconBottomRight() : look.icon;
    view->LinkStep = condition.LinkedToPreviousCondition();
    // Wider than the locked look: an unmet condition of a locked licence that is not held back by
    // its predecessor takes the look of Unlocked, yet the lock layer still covers it.
    view->ShowLockLayer = model.State == LicenceState::Locked || model.Locked;
    view->Tooltip = GetConditionTooltipViewModel(condition, look.amountColor);
    return view;
}

// Both numbers are shortened separately from 1000 on, and the division drops the rest: 1999 of
// 2000 gives "1k/2k", so progress is not rounded up to an objective that is still open.
std::string LicenceScreenViewModelFactory::GetObjectiveText(int current, int objective) {
    const auto shortened = [](int value) {
        return value < 1000 ? std::to_string(value) : fmt::format("{}k", value / 1000);
    };
    return shortened(current) + '/' + shortened(objective);
}

// The kind of selector follows the type of the member it reads, so changing a member's type means
// changing its line here too.
SELECTOR(StringSelector, LicenceScreenLicenceViewModel, IconUrl);
SELECTOR(StringSelector, LicenceScreenLicenceViewModel, BackgroundUrl);
SELECTOR(StringSelector, LicenceScreenLicenceViewModel, TitleText);
SELECTOR(StringSelector, LicenceScreenLicenceViewModel, StateText);
SELECTOR(StringSelector, LicenceScreenLicenceViewModel, ReachLevelText);
SELECTOR(ColorSelector, LicenceScreenLicenceViewModel, TitleColor);

SELECTOR(StringSelector, LicenceScreenLicenceConditionViewModel, Name);
SELECTOR(StringSelector, LicenceScreenLicenceConditionViewModel, AmountText);
SELECTOR(StringSelector, LicenceScreenLicenceConditionViewModel, ItemIconUrl);
SELECTOR(ColorSelector, LicenceScreenLicenceConditionViewModel, AmountColor);
SELECTOR(ColorSelector, LicenceScreenLicenceConditionViewModel, SmallIconColor);
SELECTOR(SpriteSelector, LicenceScreenLicenceConditionViewModel, ItemIcon);
SELECTOR(SpriteSelector, LicenceScreenLicenceConditionViewModel, SmallIconSprite);
SELECTOR(BoolSelector, LicenceScreenLicenceConditionViewModel, LinkStep);
SELECTOR(BoolSelector, LicenceScreenLicenceConditionViewModel, ShowLockLayer);

SELECTOR(StringSelector, LicenceConditionTooltipViewModel, TitleText);
SELECTOR(StringSelector, LicenceConditionTooltipViewModel, AmountText);
SELECTOR(StringSelector, LicenceConditionTooltipViewModel, DescriptionText);
SELECTOR(StringSelector, LicenceConditionTooltipViewModel, IconUrl);
SELECTOR(StringSelector, LicenceConditionTooltipViewModel, ButtonText);
SELECTOR(ColorSelector, LicenceConditionTooltipViewModel, AmountColor);
SELECTOR(SpriteSelector, LicenceConditionTooltipViewModel, IconSprite);
// A method rather than a field: it is worked out from RedirectAction on each read, so the two
// cannot disagree.
SELECTOR(BoolSelector, LicenceConditionTooltipViewModel, CanRedirect);
SELECTOR(EngineActionSelector, LicenceConditionTooltipViewModel, RedirectAction);

}  // namespace paxhaven
