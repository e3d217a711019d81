#pragma once

#include "economy/wallet/currency_type.h"
#include "foundation/reactive/models/view_model.h"
#include "liveops/hub/hub_airport_model.h"
#include "planning/shop/contract_shop_view_models.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"
#include "ui/widgets/tooltip_type.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

class Sprite;

using HubAirlines = ReactiveCollection<HubAirportModelAirline>;
using HubHaulTypes = ReactiveCollection<HaulType>;

// What the cards of the hub's list read, each through the interface of its one property. The collections and
// streams are the model's own, so a card sees details that arrive after it was built.
VIEW_MODEL_INTERFACE(IAirportId, int, AirportId);
struct IAirportName {
    std::string Name, IataCode;
    bool operator==(const IAirportName&) const = default;
};
VIEW_MODEL_INTERFACE(IAirportBanner, std::string, Banner);
VIEW_MODEL_INTERFACE(IAirportImage, Ref<Sprite>, AirportImage);
VIEW_MODEL_INTERFACE(IAirportAirlines, const HubAirlines*, Airlines);
VIEW_MODEL_INTERFACE(IAirportHaulTypes, const HubHaulTypes*, HaulTypes);
// A stream equals only itself, or a copy of itself.
struct IAirportUnlockConditions {
    Observable<Ptr<HubAirportModelUnlockConditions>> Conditions;
    bool operator==(const IAirportUnlockConditions& other) const {
        return Conditions.Untyped() == other.Conditions.Untyped();
    }
};
struct IAirportFoldState {
    HubAirportModelFoldState FoldState{};
    bool IsFolded() const { return FoldState == HubAirportModelFoldState::Folded; }
    bool operator==(const IAirportFoldState&) const = default;
};
struct IAirportUnlockInfo {
    CurrencyType Currency{};
    std::int64_t Cost = 0;
    bool operator==(const IAirportUnlockInfo&) const = default;
};
VIEW_MODEL_INTERFACE(IAirportUnlockAction, paxhaven::Action, UnlockAction);
struct IAirportCash {
    Observable<std::int64_t> Cash;
    bool operator==(const IAirportCash& other) const { return Cash.Untyped() == other.Cash.Untyped(); }
};
struct IAirportWorth {
    Observable<std::int64_t> Worth;
    bool operator==(const IAirportWorth& other) const { return Worth.Untyped() == other.Worth.Untyped(); }
};
struct IAirportOverviewDetailsAirport {
    Observable<Ptr<HubAirportModelOverviewDetails>> OverviewDetailsAirport;
    bool operator==(const IAirportOverviewDetailsAirport& other) const {
        return OverviewDetailsAirport.Untyped() == other.OverviewDetailsAirport.Untyped();
    }
};
struct IAirportFinanceDetailsAirport {
    Observable<Ptr<HubAirportModelFinancesDetails>> FinanceDetailsAirport;
    bool operator==(const IAirportFinanceDetailsAirport& other) const {
        return FinanceDetailsAirport.Untyped() == other.FinanceDetailsAirport.Untyped();
    }
};
VIEW_MODEL_INTERFACE(ILastDateIsVisible, bool, LastDateIsVisible);
VIEW_MODEL_INTERFACE(ILastDateValue, std::string, LastDateValue);
VIEW_MODEL_INTERFACE(IAirportSetFoldState, Function<void(HubAirportModelFoldState)>, SetFoldState);

/// What every card has. A card equals another of its very kind whose members are all equal, which a copy is; a card
/// built again has new actions, so it never equals the one it replaces.
struct AirportCardViewModel : ViewModel,
                              IStableId,
                              IViewType,
                              IAirportId,
                              IAirportName,
                              IAirportBanner,
                              IAirportFoldState,
                              IAirportSetFoldState,
                              IItemButtonAction {
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return Type; }
    /// "AirportLockedViewModel { AirportId = 3, Name = Faro, ... }": every member in the order the card is built
    /// from, but the stable id, for logs.
    virtual std::string ToString() const = 0;
    bool operator==(const AirportCardViewModel&) const = default;

    std::string Id;
    std::uint32_t Type = 0;
    /// Keeps the model's collections and streams alive as long as the card shows them.
    Ptr<HubAirportModel> Model;
};

struct AirportLockedViewModel final : AirportCardViewModel,
                                      IAirportAirlines,
                                      IAirportHaulTypes,
                                      IAirportUnlockConditions,
                                      IAirportUnlockInfo,
                                      IAirportUnlockAction {
    VIEW_MODEL(AirportLockedViewModel);
    std::string ToString() const override;
};

struct AirportUnlockedViewModel final : AirportCardViewModel,
                                        IAirportImage,
                                        IAirportAirlines,
                                        IAirportHaulTypes,
                                        IAirportCash,
                                        IAirportWorth,
                                        IAirportOverviewDetailsAirport,
                                        IAirportFinanceDetailsAirport,
                                        ILastDateIsVisible,
                                        ILastDateValue {
    VIEW_MODEL(AirportUnlockedViewModel);
    std::string ToString() const override;
};

using HubHeaderSprites = ReactiveCollection<Ref<Sprite>>;

VIEW_MODEL_INTERFACE(IPromotionalAirportHeaderSprites, Ptr<const HubHeaderSprites>, HeaderSprites);
VIEW_MODEL_INTERFACE(IPromotionalAirportDescription, std::string, Description);
VIEW_MODEL_INTERFACE(IPromotionalAirportFeature1Sprite, Ref<Sprite>, Feature1Sprite);
VIEW_MODEL_INTERFACE(IPromotionalAirportFeature1Title, std::string, Feature1Title);
VIEW_MODEL_INTERFACE(IPromotionalAirportFeature1Description, std::string, Feature1Description);
VIEW_MODEL_INTERFACE(IPromotionalAirportFeature2Sprite, Ref<Sprite>, Feature2Sprite);
VIEW_MODEL_INTERFACE(IPromotionalAirportFeature2Title, std::string, Feature2Title);
VIEW_MODEL_INTERFACE(IPromotionalAirportFeature2Description, std::string, Feature2Description);

/// An airport that is only announced: what it will bring. Its header pictures are those of the airport when the card
/// was built.
struct AirportPromotionalViewModel final : AirportCardViewModel,
                                           IPromotionalAirportHeaderSprites,
                                           IPromotionalAirportDescription,
                                           IPromotionalAirportFeature1Sprite,
                                           IPromotionalAirportFeature1Title,
                                           IPromotionalAirportFeature1Description,
                                           IPromotionalAirportFeature2Sprite,
                                           IPromotionalAirportFeature2Title,
                                           IPromotionalAirportFeature2Description {
    VIEW_MODEL(AirportPromotionalViewModel);
    std::string ToString() const override;
};

/// The tooltips of an unlocked card's overview and finances: they follow the card's own streams while open.
struct AirportUnlockedOverviewTooltipViewModel final : TooltipViewModel, IAirportOverviewDetailsAirport {
    // A stream compares by nothing, so such a tooltip equals only itself.
    Ptr<TooltipViewModel> Clone() const override { return Make<AirportUnlockedOverviewTooltipViewModel>(*this); }
    /// The base's members first.
    std::string ToString() const;

    explicit AirportUnlockedOverviewTooltipViewModel(Observable<Ptr<HubAirportModelOverviewDetails>> details = {})
        : TooltipViewModel(TooltipType::PlanetHubUnlockedAirportOverview),
          IAirportOverviewDetailsAirport{std::move(details)} {}
};

struct AirportUnlockedFinancesTooltipViewModel final : TooltipViewModel, IAirportFinanceDetailsAirport {
    Ptr<TooltipViewModel> Clone() const override { return Make<AirportUnlockedFinancesTooltipViewModel>(*this); }
    std::string ToString() const;

    explicit AirportUnlockedFinancesTooltipViewModel(Observable<Ptr<HubAirportModelFinancesDetails>> details = {})
        : TooltipViewModel(TooltipType::PlanetHubUnlockedAirportFinances),
          IAirportFinanceDetailsAirport{std::move(details)} {}
};

/// What the card's overview and finances panels hold: the tooltip that a tap on them shows.
struct AirportUnlockedOverviewViewModel final : ViewModel, ITooltipContainer {
    VIEW_MODEL(AirportUnlockedOverviewViewModel);
    std::string ToString() const;
};

struct AirportUnlockedFinancesViewModel final : ViewModel, ITooltipContainer {
    VIEW_MODEL(AirportUnlockedFinancesViewModel);
    std::string ToString() const;
};

VIEW_MODEL_INTERFACE(IAirportLockedConditionTooltipTitle, std::string, TitleText);
VIEW_MODEL_INTERFACE(IAirportLockedConditionTooltipAmountText, std::string, AmountText);
VIEW_MODEL_INTERFACE(IAirportLockedConditionTooltipAmountColor, Color, AmountColor);
VIEW_MODEL_INTERFACE(IAirportLockedConditionTooltipDescription, std::string, DescriptionText);
VIEW_MODEL_INTERFACE(IAirportLockedConditionTooltipIconSprite, Ref<Sprite>, IconSprite);
VIEW_MODEL_INTERFACE(IAirportLockedConditionTooltipIconUrl, std::string, IconUrl);

/// The tooltip of one unlock condition.
struct AirportLockedConditionTooltipViewModel final : TooltipViewModel,
                                                      IAirportLockedConditionTooltipTitle,
                                                      IAirportLockedConditionTooltipAmountText,
                                                      IAirportLockedConditionTooltipAmountColor,
                                                      IAirportLockedConditionTooltipDescription,
                                                      IAirportLockedConditionTooltipIconSprite,
                                                      IAirportLockedConditionTooltipIconUrl {
    TOOLTIP_MODEL(AirportLockedConditionTooltipViewModel);
    std::string ToString() const;

    AirportLockedConditionTooltipViewModel() : TooltipViewModel(TooltipType::AirportUnlockCondition) {}
};

}  // namespace paxhaven
