/*
 * Fills the first-purchase card and the strip of highlighted offers. The card looks its offer up
 * afresh whenever it is enabled, puts the formatted prices into one view model and gives the offer
 * to the reward list, which sorts the contents and makes the first one large. The strip starts
 * hidden and waits until the game state and the store are both ready. Then offer updates, a timer,
 * the end of the catch-up and the end of a tutorial funnel lead to the same update, which binds
 * the valid offers to a fixed set of holders or hides them all.
 */
#include "shop/screens/shop_first_purchase.h"

#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/settings/ui_settings.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/store/iap_manager.h"
#include "shop/displays/shop_offer_content_display.h"
#include "shop/purchase/shop_purchase_utils.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

REFLECT(ShopFirstPurchaseOfferRewardAdapter, _smallReward, _bigReward);
REFLECT(ShopFirstPurchaseOfferBinder);
REFLECT(HighlightOfferBinder, _highlightOfferModelHolderList);

namespace X = ShopOfferExtensions;

// The sort works on a local copy, so the offer keeps its own order, and it is stable: currency A,
// a vehicle, an airline and currency B rank 1, 2, 0, 1 and come out as airline, A, B, vehicle.
std::vector<ShopOfferContent> ShopFirstPurchaseOfferRewardAdapter::SortContent(const ShopOffer& offer) {
    std::vector<ShopOfferContent> contents = X::VisibleContent(offer);
    const auto rank = [](const ShopOfferContent& content) {
        switch (content.Type()) {
            case ShopOfferContentType::Airline: return 0;
            case ShopOfferContentType::Currency: return 1;
            default: return 2;
        }
    };
    std::ranges::stable_sort(contents, {}, rank);
    return contents;
}

void ShopFirstPurchaseOfferRewardAdapter::SetOfferRewards(const Ptr<ShopOffer>& offer) {
    std::vector<ViewTypeItem> items;
    int index = 0;
    for (const ShopOfferContent& content : SortContent(*offer)) {
        // The position comes from the sorted contents: three of them get 0, 1 and 2, which ask for
        // one big view and two small. It moves on even when a content yields no model.
        const int i = index++;
        // A tap may come long after this loop, when the sorted list is gone, so the action holds
        // its own copy of the content.
        auto model = ShopOfferViewModelFactory::GetFirstPurchaseContentOfferViewModel(
            *offer, content, [content] { SelectRewardItem(content); }, i > 0);
        if (model) items.emplace_back(GetViewType(i), std::move(model));
    }
    Replace(std::move(items), ReplacingMode::Queue);
}

void ShopFirstPurchaseOfferRewardAdapter::SelectRewardItem(const ShopOfferContent& content) {
    if (content.Type() != ShopOfferContentType::Airline) return;
    const Ref<Airline> airline = GameData::GetAirline(content.Id);
    if (!airline) {
        Logs::Shop.Error().Write("No airline found with id " + content.Id);
        return;
    }
    PlayerAirlineManager::Instance()->AirlinesUnlockedToShow.Add(airline);
}

void ShopFirstPurchaseOfferBinder::OnCreate() {
    _modelHolder = GetComponent<ModelHolder>();
    _rewardAdapter = GetComponentInChildren<ShopFirstPurchaseOfferRewardAdapter>();
}

void ShopFirstPurchaseOfferBinder::OnEnable() {
    // Missing data and a missing offer end the same way: an error in the log, and neither the
    // holder nor the reward list is touched.
    const Ptr<ShopData>& data = ShopManager::Data().Value();
    const Ptr<ShopOffer> offer = data ? data->GetFirstPurchaseOffer() : nullptr;
    if (!offer) {
        Logs::Shop.Error().Write("First purchase offer not found!");
        return;
    }
    auto model = Make<ShopOfferFirstPurchaseViewModel>();
    model->OfferLimit = X::FormattedLimit(*offer);
    model->HasPackValue = X::HasPackValue(*offer);
    model->PackValue = X::FormattedPackValue(*offer);
    model->PackCurrencyIcon = X::GetPackValueCurrency(*offer);
    model->Price = X::FormattedPriceString(*offer);
    model->PriceColor = X::PriceColor(*offer);
    model->HasOriginalPrice = X::HasOriginalPrice(*offer);
    model->OriginalPrice = X::FormattedOriginalPrice(*offer);
    model->PurchaseAction = ShopPurchaseUtils::GetPurchaseProcessAction(offer);
    model->Path = ToString(offer->Category()) + "/" + offer->Id();
    _modelHolder->SetModel(model);
    _rewardAdapter->SetOfferRewards(offer);
}

void HighlightOfferBinder::OnStart() {
    HideHighlightOfferList();
    // Take(1) makes the subscriptions below happen once, at the first moment both flags are true,
    // however the flags change later.
    CombineLatest(GameInitializationStatus::GameStateLoaded().AsObservable(),
                  IAPManager::IsInitialized().AsObservable())
        .Where([](const auto& both) { return std::get<0>(both) && std::get<1>(both); })
        .Take(1)
        .Subscribe([this](const auto&) {
            // The timer asks for an update every 60 seconds of real time, so the strip also
            // follows changes that come with no update announced.
            ShopManager::ObservePlayerOffersUpdated()
                .AsUnit()
                .Merge(Interval(TimeSpan::FromSeconds(60), TimeBase::Real))
                .Subscribe([this] { UpdateHighlightedOffer(); })
                .AddTo(this);
            // The catch-up's end brings what it held back.
            LightSimulation::SimulationIsRunning()
                .AsObservable()
                .SkipFirst()
                .Where([](bool running) { return !running; })
                .Subscribe([this](bool) { UpdateHighlightedOffer(); })
                .AddTo(this);
            // Without a funnel manager the strip runs on the other triggers alone. With one, a
            // funnel's start hides the cards at once, while its end goes through the full update.
            if (const Ref<FunnelManager>& funnels = FunnelManager::Instance()) {
                funnels->AFunnelIsInProgress()
                    .AsObservable()
                    .SkipFirst()
                    .Subscribe(
                        [this](bool inProgress) { inProgress ? HideHighlightOfferList() : UpdateHighlightedOffer(); })
                    .AddTo(this);
            }
        })
        .AddTo(this);
}

ShopOfferList HighlightOfferBinder::GetValidHighlightOffers() {
    const Ptr<ShopData>& data = ShopManager::Data().Value();
    if (!data) return {};
    ShopOfferList offers = data->GetHighlightOfferList();
    // A card leads to its offer's first category. Over the planet hub the shop lists only a few: a pack of another
    // would open on a category that has no screen there.
    const std::vector<Ref<ShopCategoryInfo>>& categories = ShopManager::GetCategoryList();
    // Only the first category counts: an offer in A then B is dropped when the shop lists B and C.
    // The empty test comes first because front() on an empty list is undefined.
    std::erase_if(offers, [&](const Ptr<ShopOffer>& offer) {
        const std::vector<ShopOfferCategory> own = ShopOfferExtensions::GetCategoryList(*offer);
        return own.empty() || std::ranges::none_of(categories, [&](const Ref<ShopCategoryInfo>& info) {
                   return info->Category() == own.front();
               });
    });
    return offers;
}

bool HighlightOfferBinder::ShouldHideOffers(const ShopOfferList& offers) {
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    return offers.empty() || (funnels && funnels->AFunnelIsInProgress().Value());
}

void HighlightOfferBinder::UpdateHighlightedOffer() {
    // Reading the list notes when each offer that lasts from its first sight was first seen, a write that the save
    // refuses while the catch-up replays the time away: the cards wait for its end.
    if (LightSimulation::SimulationIsRunning().Value()) return;
    const ShopOfferList offers = GetValidHighlightOffers();
    if (ShouldHideOffers(offers)) return HideHighlightOfferList();
    DisplayHighlightOffers(offers);
}

void HighlightOfferBinder::HideHighlightOfferList() {
    HideUnusedModelHolders(0);
}

void HighlightOfferBinder::DisplayHighlightOffers(const ShopOfferList& offers) {
    // Five offers on three holders show the first three and hide none; two offers fill holders 0
    // and 1, and the third is hidden so that it can't keep an older card.
    const std::size_t shown = std::min(offers.size(), _highlightOfferModelHolderList.size());
    for (std::size_t k = 0; k < shown; ++k) BindHighlightOfferToModel(*_highlightOfferModelHolderList[k], offers[k]);
    HideUnusedModelHolders(shown);
}

void HighlightOfferBinder::BindHighlightOfferToModel(ModelHolder& holder, const Ptr<ShopOffer>& offer) {
    // The model is set before the card is made active, so a reused holder doesn't appear with its
    // former offer.
    holder.SetModel(
        ShopOfferViewModelFactory::GetHighlightOfferViewModel(offer, [offer] { ShopManager::TryOpenShop(offer); }));
    HighlightOfferDisplay(holder, true);
}

void HighlightOfferBinder::HideUnusedModelHolders(std::size_t firstHidden) {
    // Starting at 0 hides the whole strip; starting at the list's size or beyond does nothing.
    for (std::size_t k = firstHidden; k < _highlightOfferModelHolderList.size(); ++k)
        HighlightOfferDisplay(*_highlightOfferModelHolderList[k], false);
}

void HighlightOfferBinder::HighlightOfferDisplay(ModelHolder& holder, bool shown) {
    holder.GetSceneObject().SetActive(shown);
}

}  // namespace paxhaven
