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
};
VIEW_MODEL_INTERFACE(IAirportBanner, std::string, Banner);
VIEW_MODEL_INTERFACE(IAirportImage, Ref<Sprite>, AirportImage);
VIEW_MODEL_INTERFACE(IAirportAirlines, const HubAirlines*, Airlines);
VIEW_MODEL_INTERFACE(IAirportHaulTypes, const HubHaulTypes*, HaulTypes);
struct IAirportUnlockConditions {
    Observable<Ptr<HubAirportModelUnlockConditions>> Conditions;
};
struct IAirportFoldState {
    HubAirportModelFoldState FoldState{};
    bool IsFolded() const { return FoldState == HubAirportModelFoldState::Folded; }
};
struct IAirportUnlockInfo {
    CurrencyType Currency{};
    std::int64_t Cost = 0;
};
VIEW_MODEL_INTERFACE(IAirportUnlockAction, paxhaven::Action, UnlockAction);
struct IAirportCash {
    Observable<std::int64_t> Cash;
};
struct IAirportWorth {
    Observable<std::int64_t> Worth;
};
struct IAirportOverviewDetailsAirport {
    Observable<Ptr<HubAirportModelOverviewDetails>> OverviewDetailsAirport;
};
struct IAirportFinanceDetailsAirport {
    Observable<Ptr<HubAirportModelFinancesDetails>> FinanceDetailsAirport;
};
VIEW_MODEL_INTERFACE(ILastDateIsVisible, bool, LastDateIsVisible);
VIEW_MODEL_INTERFACE(ILastDateValue, std::string, LastDateValue);
VIEW_MODEL_INTERFACE(IAirportSetFoldState, Function<void(HubAirportModelFoldState)>, SetFoldState);

/// What every card has.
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
                                      IAirportUnlockAction {};

struct AirportUnlockedViewModel final : AirportCardViewModel,
                                        IAirportImage,
                                        IAirportAirlines,
                                        IAirportHaulTypes,
                                        IAirportCash,
                                        IAirportWorth,
                                        IAirportOverviewDetailsAirport,
                                        IAirportFinanceDetailsAirport,
                                        ILastDateIsVisible,
                                        ILastDateValue {};

VIEW_MODEL_INTERFACE(IPromotionalAirportDescription, std::string, Description);
struct AirportPromotionalViewModel final : AirportCardViewModel, IPromotionalAirportDescription {
    std::vector<Ref<Sprite>> HeaderSprites;
};

/// The tooltips of an unlocked card's overview and finances: they follow the card's own streams while open.
struct AirportUnlockedOverviewTooltipViewModel final : TooltipViewModel, IAirportOverviewDetailsAirport {
    // A stream compares by nothing, so such a tooltip equals only itself.
    Ptr<TooltipViewModel> Clone() const override { return Make<AirportUnlockedOverviewTooltipViewModel>(*this); }

    explicit AirportUnlockedOverviewTooltipViewModel(Observable<Ptr<HubAirportModelOverviewDetails>> details = {})
        : TooltipViewModel(TooltipType::PlanetHubUnlockedAirportOverview),
          IAirportOverviewDetailsAirport{std::move(details)} {}
};

struct AirportUnlockedFinancesTooltipViewModel final : TooltipViewModel, IAirportFinanceDetailsAirport {
    Ptr<TooltipViewModel> Clone() const override { return Make<AirportUnlockedFinancesTooltipViewModel>(*this); }

    explicit AirportUnlockedFinancesTooltipViewModel(Observable<Ptr<HubAirportModelFinancesDetails>> details = {})
        : TooltipViewModel(TooltipType::PlanetHubUnlockedAirportFinances),
          IAirportFinanceDetailsAirport{std::move(details)} {}
};

/// What the card's overview and finances panels hold: the tooltip that a tap on them shows.
struct AirportUnlockedOverviewViewModel final : ViewModel, ITooltipContainer {
    VIEW_MODEL(AirportUnlockedOverviewViewModel);
};

struct AirportUnlockedFinancesViewModel final : ViewModel, ITooltipContainer {
    VIEW_MODEL(AirportUnlockedFinancesViewModel);
};

/// The tooltip of one unlock condition.
struct AirportLockedConditionTooltipViewModel final : TooltipViewModel {
    TOOLTIP_MODEL(AirportLockedConditionTooltipViewModel);

    AirportLockedConditionTooltipViewModel() : TooltipViewModel(TooltipType::AirportUnlockCondition) {}

    std::string TitleText, AmountText;
    Color AmountColor;
    std::string DescriptionText;
    Ref<Sprite> IconSprite;
    std::string IconUrl;
};

}  // namespace paxhaven
