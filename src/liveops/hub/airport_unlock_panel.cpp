/*
 * Fills the unlock panel of a locked airport's card from models found on its scene object and
 * carries a purchase through to the end. One view writes the price, another the condition rows
 * with their tooltips, and a third runs the buttons. These three don't call one another: each
 * subscribes to its models when enabled and drops the subscriptions when disabled. A purchase goes
 * from the unlock button through an affordability check to the confirmation, which then runs the
 * card's own unlock action.
 */
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/currency_operation_info.h"
#include "engine/art/sprite.h"
#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/text/strings.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "liveops/airports/airport_unlock_conditions.h"
#include "liveops/airports/airports_holder.h"
#include "liveops/hub/airport_card_view_models.h"
#include "save/tables/airport_tables.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/navigation/tooltips/tooltip_buttons.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {

// The unlock panel of a locked airport's card: its price, its first two conditions and the button that buys it once
// every condition is met.

SELECTOR(StringSelector, IAirportLockedConditionTooltipTitle, TitleText);
SELECTOR(StringSelector, IAirportLockedConditionTooltipAmountText, AmountText);
SELECTOR(ColorSelector, IAirportLockedConditionTooltipAmountColor, AmountColor);
SELECTOR(StringSelector, IAirportLockedConditionTooltipDescription, DescriptionText);
SELECTOR(SpriteSelector, IAirportLockedConditionTooltipIconSprite, IconSprite);
SELECTOR(StringSelector, IAirportLockedConditionTooltipIconUrl, IconUrl);

namespace {

// An empty list counts as met, since all_of is true over no elements, so an airport without
// conditions gets a working button. With three conditions of which only the third is unmet the
// result is false, although the panel shows just the first two.
bool AllMet(const HubAirportModelUnlockConditions& conditions) {
    return std::ranges::all_of(conditions.Values, &HubAirportModelUnlockCondition::IsMet);
}

}  // namespace

/// The tooltip of a condition, pointed at its row.
class ShowTooltipAirportUnlockCondition final : public ABaseTooltipButton, protected TooltipPlacementSettings {
    REFLECTED(ShowTooltipAirportUnlockCondition, ABaseTooltipButton);

public:
    void SetViewModel(Ptr<AirportLockedConditionTooltipViewModel> model) { _viewModel = std::move(model); }

private:
    // Falls back to the button itself when no anchor is set, so the tooltip still has something to
    // point at.
    SceneNode Source() const override { return _anchor ? SceneNode(_anchor) : this; }
    // The row's button sits at the card's edge: the screen's edge would let the panel hang over the globe.
    Ref<RectTransform> Bounds() const override {
        // An explicitly set rectangle wins; otherwise the viewport of an enclosing ScrollRect is
        // used. Outside a scroll list the result is null.
        if (_boundingRect) return _boundingRect;
        const Ref<ScrollRect> cards = GetComponentInParent<ScrollRect>();
        return cards ? cards->Viewport() : nullptr;
    }
    // Returns an empty pointer as long as SetViewModel has not supplied a view model.
    Ptr<ITooltip> CreateTooltip() override {
        if (!_viewModel) return {};
        // Works on a copy, so the alignment and the bounds filled in below don't overwrite the
        // reflected fields. A later call then looks for the enclosing list again instead of
        // keeping the one found first.
        TooltipPlacementSettings settings = *this;
        if (settings._alignment == TooltipAlignment::None) settings._alignment = TooltipAlignment::VerticalAuto;
        settings._boundingRect = Bounds();
        return settings.AppliedTo(*_viewModel);
    }

    Ptr<AirportLockedConditionTooltipViewModel> _viewModel;
};
REFLECT(ShowTooltipAirportUnlockCondition, OPTIONAL(_boundingRect), _margin, _hideOutsideBounds, OPTIONAL(_anchor),
        _alignment);

class AirportUnlockConditionView final : public Behaviour {
    REFLECTED(AirportUnlockConditionView, Behaviour);

public:
    // The colour depends on IsMet alone, not on comparing the two numbers written here. Progress 3
    // towards a goal of 5 reads as 3/5, white until IsMet holds and green afterwards. UnlockData
    // must be set, as it is dereferenced at once.
    void SetCondition(const HubAirportModelUnlockCondition& condition) {
        const Color color = condition.IsMet() ? Colors::OkGreen : Color::White();
        const AirportUnlockConditionData& data = *condition.UnlockData;
        _title->SetText(data.Title());
        _description->SetText(StringExtensions::ToColored(
            fmt::format("{}/{}", ToText(condition.Progress), ToText(condition.Goal)), color));
        // The flat icon is optional and takes the same colour as the numbers, so both turn green
        // together.
        if (_icon) {
            _icon->SetSprite(data.Icon());
            _icon->SetColor(color);
        }
        if (_icon3D) data.ConditionImageSprite().ApplySprite(_icon3D, _icon3D);
        if (_tooltipButton) _tooltipButton->SetViewModel(GetTooltipViewModel(condition));
    }

    // Builds a new view model on every call and stores the numbers as text. The tooltip therefore
    // shows the progress as of the last SetCondition and does not follow the condition by itself.
    Ptr<AirportLockedConditionTooltipViewModel> GetTooltipViewModel(const HubAirportModelUnlockCondition& condition) {
        const AirportUnlockConditionData& data = *condition.UnlockData;
        auto tooltip = Make<AirportLockedConditionTooltipViewModel>();
        tooltip->TitleText = data.Title();
        tooltip->AmountText = fmt::format("{}/{}", ToText(condition.Progress), ToText(condition.Goal));
        // These colours come from the view's reflected fields, whereas the row itself uses fixed
        // ones. Changing the fields leaves the row's colours as they are.
        tooltip->AmountColor = condition.IsMet() ? _conditionAmountColorFulfilled : _conditionAmountColorUnfulfilled;
        tooltip->DescriptionText = data.Description({});
        tooltip->IconSprite = data.TooltipSprite().GetSprite();
        // A missing URL becomes an empty string, because IconUrl holds plain text and not an
        // optional.
        tooltip->IconUrl = data.TooltipSprite().URL().value_or("");
        return tooltip;
    }

private:
    Ref<Text> _title, _description;
    Ref<Image> _icon, _icon3D;
    Ref<ShowTooltipAirportUnlockCondition> _tooltipButton;
    Color _conditionAmountColorUnfulfilled = Color::White(), _conditionAmountColorFulfilled = Colors::OkGreen;
};
REFLECT(AirportUnlockConditionView, _title, _description, OPTIONAL(_icon), OPTIONAL(_icon3D), OPTIONAL(_tooltipButton),
        _conditionAmountColorUnfulfilled, _conditionAmountColorFulfilled);

/// The first two conditions; the others count for the button but are not shown.
class AirportUnlockConditionsView final : public Behaviour {
    REFLECTED(AirportUnlockConditionsView, Behaviour);

    // The outer subscription waits for the model and the inner one follows its Conditions, which
    // is a stream of its own. A null value is skipped, so the rows keep what they showed before.
    void OnEnable() override {
        GetModelObservableNotNull<IAirportUnlockConditions>(GetSceneObject())
            .Subscribe([this](const auto& model) {
                model->Conditions
                    .Subscribe([this](const Ptr<HubAirportModelUnlockConditions>& conditions) {
                        if (conditions) SetConditions(*conditions);
                    })
                    .AddToOnDisable(this);
            })
            .AddToOnDisable(this);
    }

    // No conditions hide both rows, one shows only the first, and three show both rows with the
    // third left out. The size checks also guard the indexing, as values[1] does not exist in a
    // list of one.
    void SetConditions(const HubAirportModelUnlockConditions& conditions) {
        const auto& values = conditions.Values;
        _firstCondition->GetSceneObject().SetActive(!values.empty());
        _secondCondition->GetSceneObject().SetActive(values.size() >= 2);
        if (!values.empty()) _firstCondition->SetCondition(values[0]);
        if (values.size() >= 2) _secondCondition->SetCondition(values[1]);
    }

    Ref<AirportUnlockConditionView> _firstCondition, _secondCondition;
};
REFLECT(AirportUnlockConditionsView, _firstCondition, _secondCondition);

/// The price: the currency's icon and the amount, abbreviated.
class AirportUnlockCostView final : public Behaviour {
    REFLECTED(AirportUnlockCostView, Behaviour);

    void OnEnable() override {
        GetModelObservableNotNull<IAirportUnlockInfo>(GetSceneObject())
            .Subscribe([this](const auto& model) { SetButton(*model); })
            .AddToOnDisable(this);
    }

    // Writes the currency's sprite tag, a space and the shortened amount into a single text. An
    // unknown currency is logged and the text stays as it was.
    void SetButton(const IAirportUnlockInfo& info) {
        const Ref<CurrencyInfo> currency = CurrencyManager::GetInfo(info.Currency);
        if (!currency) return Logs::Airport.Error().Write("Invalid purchase currency for airport");
        _buttonText->SetText(fmt::format("{} {}", TextIconSheetExtensions::ToSpriteTag(currency->SpriteAtlasIndex()),
                                         AbbreviationUtility::Format(info.Cost, AbbreviationMode::Short)));
    }

    Ref<Text> _buttonText;
};
REFLECT(AirportUnlockCostView, _buttonText);

/// Unlock, then Confirm or Cancel. Unlock can be pressed only once every condition is met, and only a player who can
/// pay gets to the confirmation.
class AirportUnlockView final : public Behaviour {
    REFLECTED(AirportUnlockView, Behaviour);

public:
    // Exactly one of the two objects is active after a call, so the confirmation and the normal
    // view replace each other.
    void ToggleUnlockView(bool confirming) {
        _unlockSceneObject->SetActive(confirming);
        _coreSceneObject->SetActive(!confirming);
    }

private:
    void OnEnable() override {
        // A card that is enabled again starts from the normal view, not from a confirmation left
        // open earlier.
        ToggleUnlockView(false);
        GetModelObservableNotNull<IAirportUnlockConditions>(GetSceneObject())
            .Subscribe([this](const auto& model) {
                model->Conditions
                    .Subscribe([this](const Ptr<HubAirportModelUnlockConditions>& conditions) {
                        if (conditions) OnConditionsChanged(*conditions);
                    })
                    .AddToOnDisable(this);
            })
            .AddToOnDisable(this);
        GetModelObservableNotNull<IAirportUnlockInfo>(GetSceneObject())
            .Subscribe([this](const auto&) { OnUnlockButtonChanged(); })
            .AddToOnDisable(this);
        _buttonUnlock->OnClick().Subscribe([this] { OnClickUnlock(); }).AddToOnDisable(this);
        _buttonUnlockConfirm->OnClick().Subscribe([this] { OnClickUnlockConfirm(); }).AddToOnDisable(this);
        _buttonUnlockCancel->OnClick().Subscribe([this] { OnClickUnlockCancel(); }).AddToOnDisable(this);
        // Folding the card abandons an open confirmation. Repeated values with the same fold state
        // are dropped first, and IsFolded is asked only of a value that gets through the throttle.
        GetModelObservableNotNull<IAirportFoldState>(GetSceneObject())
            .DistinctUntilChanged([](const auto& model) { return model->FoldState; })
            .ThrottleFrame(1, FramePhase::Update)
            .Where([](const auto& model) { return model->IsFolded(); })
            .Subscribe([this](const auto&) { ToggleUnlockView(false); })
            .AddToOnDisable(this);
    }

    // Runs for each non-null set of conditions, so the button follows them both ways and is
    // switched off again if a condition stops being met.
    void OnConditionsChanged(const HubAirportModelUnlockConditions& conditions) {
        const bool met = AllMet(conditions);
        // Interactable first: a disabled button would not fade to its disabled look.
        _buttonUnlock->SetInteractable(met);
        _buttonUnlock->SetEnabled(met);
    }

    // Copies the info out of the holder, so both click handlers use the same currency and cost
    // until the next change. An empty holder clears the copy, and the handlers then do nothing.
    void OnUnlockButtonChanged() {
        const auto model = GetModelHolder<IAirportUnlockInfo>(GetSceneObject()).Model();
        _model = model ? std::optional<IAirportUnlockInfo>(*model) : std::nullopt;
    }

    // Only opens the confirmation; the currency is taken later, in OnClickUnlockConfirm.
    void OnClickUnlock() {
        if (!_model) return;
        const CurrencyOperationInfo price(CurrencyManager::GetInfo(_model->Currency), _model->Cost);
        if (CurrencyManager::CanAfford(price, true)) ToggleUnlockView(true);
    }

    void OnClickUnlockConfirm() {
        if (!_model) return;
        const auto airport = GetModelHolder<IAirportId>(GetSceneObject()).Model();
        // An airport bought meanwhile, in the shop or by a confirmation already made, is not paid for again: the card
        // only turns into what the airport already is.
        if (!airport || !Saved<AirportTables>().IsAirportUnlocked(airport->AirportId)) {
            CurrencyManager::RemoveFromPlanetHub(_model->Currency, _model->Cost);
            if (airport) AirportsHolder::Instance()->UnlockAirport(airport->AirportId, "hub");
        }
        // Reached whether or not anything was paid, because the card has to change either way. On
        // a locked card the action leads to PlanetHubAirportAdapter::OnAirportUnlocked, which
        // marks the model as unlocked and replaces the card.
        if (const auto unlock = GetModelHolder<IAirportUnlockAction>(GetSceneObject()).Model()) {
            if (unlock->UnlockAction) unlock->UnlockAction();
        }
    }

    // Nothing has been paid at this point, so going back has nothing to return.
    void OnClickUnlockCancel() { ToggleUnlockView(false); }

    Ref<Button> _buttonUnlock, _buttonUnlockConfirm, _buttonUnlockCancel;
    Ref<SceneObject> _coreSceneObject, _unlockSceneObject;
    // Empty until the first info arrives.
    std::optional<IAirportUnlockInfo> _model;
};
REFLECT(AirportUnlockView, _buttonUnlock, _buttonUnlockConfirm, _buttonUnlockCancel, _coreSceneObject,
        _unlockSceneObject);

}  // namespace paxhaven
