/*
 * Keeps three offer lists in step. The constructor stores the full list, and SetPlayerOffers
 * copies a list into the working set, then derives the player's list from it, with or without the
 * filters. RefreshIAPValidOffers narrows the working set alone and signals ShopManager, which at
 * the end of the frame calls RefreshValidOffersTransformIfNeeded to evaluate and filter what is
 * left. The lookups read the lists without changing them.
 */
#include "shop/shop_data.h"

#include <limits>

#include "foundation/diff/replace.h"
#include "foundation/logging/logs.h"
#include "services/store/iap_manager.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_manager.h"

namespace paxhaven {

namespace {

void Replace(ReactiveCollection<Ptr<ShopOffer>>& collection, const ShopOfferList& offers) {
    ItemComparer<Ptr<ShopOffer>> byValue;
    // Compares the offers, not the pointers, so two objects with equal values count as the same
    // item.
    byValue.AreItemsTheSame = [](const Ptr<ShopOffer>& a, const Ptr<ShopOffer>& b) { return *a == *b; };
    byValue.AreContentsTheSame = byValue.AreItemsTheSame;
    ReplaceImmediate(collection, offers, true, byValue);
}

bool IAPBundleIsCorrect(const std::optional<StoreProduct>& product) {
    return product && !product->IsoCurrencyCode.empty();
}

}  // namespace

ShopData::ShopData(ShopOfferList offers, bool applyFilters) : _offerFilters(CreateShopOfferFilterChain()) {
    _allOffers = std::move(offers);
    SetPlayerOffers(_allOffers, applyFilters);
}

ShopData::~ShopData() = default;

void ShopData::SetPlayerOffers(const ShopOfferList& offers, bool applyFilters) {
    // The working set goes first, because ApplyOfferFilters reads it to build the player's list.
    Replace(_transformedOffers, offers);
    Replace(_playerOffers, applyFilters ? ApplyOfferFilters() : _transformedOffers.ToList());
}

ShopOfferList ShopData::ApplyOfferFilters() const {
    ShopOfferList passed;
    for (const Ptr<ShopOffer>& offer : _transformedOffers) {
        // Stops at the first filter that answers Failure, so the chain's order decides which one
        // logs the refusal.
        const auto refusal = std::ranges::find_if(_offerFilters, [&](const auto& filter) {
            return filter->IsSatisfied(*offer) == ShopOfferFilterResult::Failure;
        });
        if (refusal == _offerFilters.end()) {
            passed.push_back(offer);
        } else {
            (*refusal)->LogFilterFailure(*offer);
        }
    }
    return passed;
}

void ShopData::RefreshValidOffersTransformIfNeeded(bool applyFilter) {
    // Collected apart, since SetPlayerOffers replaces the list that this loop walks.
    ShopOfferList evaluated;
    for (const Ptr<ShopOffer>& offer : _transformedOffers)
        evaluated.push_back(ShopOfferExtensions::EvaluateOffer(offer));
    SetPlayerOffers(evaluated, applyFilter);
}

void ShopData::RefreshIAPValidOffers() {
    ShopOfferList sellable;
    for (const Ptr<ShopOffer>& offer : _transformedOffers) {
        // Kept without asking the store: offers not paid for with real money, and Hidden ones
        // whatever their price type.
        if (offer->Category() == ShopOfferCategory::Hidden || offer->PriceType() != ShopOfferPriceType::IAP) {
            sellable.push_back(offer);
            continue;
        }
        // Until the store is initialised, the other real-money offers drop out with no error line.
        if (!IAPManager::IsInitialized().Value()) continue;
        const auto product = IAPManager::GetProduct(offer->Id());
        if (!IAPBundleIsCorrect(product)) {
            Logs::Shop.Error().Write("Incorrect IAP shop Offer: {0}. Metadata is {1}, Currency code is {2}",
                                     offer->Id(), product ? product->Title : "",
                                     product ? product->IsoCurrencyCode : "");
            continue;
        }
        sellable.push_back(offer);
    }
    Replace(_transformedOffers, sellable);
    ShopManager::RefreshShop().OnNext({});
}

void ShopData::ResetOffersToInitial(bool applyFilters) {
    SetPlayerOffers(_allOffers, applyFilters);
}

ShopOfferList ShopData::GetHighlightOfferList() const {
    const auto now = static_cast<double>(ShopPurchaseUtils::Now());
    std::vector<std::pair<double, Ptr<ShopOffer>>> keyed;
    for (const Ptr<ShopOffer>& offer : _playerOffers) {
        if (!offer->Highlighted()) continue;
        const double expiration = ShopOfferExtensions::GetExpirationDate(*offer);
        if (expiration > 0 && expiration <= now) continue;
        // Zero or less means no expiry and sorts last. With now at 1000, an offer that expired at
        // 900 is left out, one ending at 1500 comes first and one with 0 follows; equal dates go
        // by Order, then by place in the player's list.
        keyed.emplace_back(expiration > 0 ? expiration : 9.223372036854776e18, offer);
    }
    std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second->Order() < b.second->Order();
    });
    ShopOfferList highlighted;
    for (auto& [key, offer] : keyed) highlighted.push_back(offer);
    return highlighted;
}

Ptr<ShopOffer> ShopData::GetFirstPurchaseOffer() const {
    for (const Ptr<ShopOffer>& offer : _playerOffers) {
        if (ShopOfferExtensions::IsFirstPurchase(*offer)) return offer;
    }
    return {};
}

Ptr<ShopOffer> ShopData::GetOffer(const std::string& offerId) const {
    for (const Ptr<ShopOffer>& offer : _transformedOffers) {
        if (offer->Id() == offerId) return offer;
    }
    Logs::Shop.Error().Write("There is no offer in offers with id " + offerId);
    return {};
}

// An offer that a filter refused is unknown here, though GetOffer can still find it.
Ptr<ShopOffer> ShopData::GetPlayerOffer(const std::string& offerId) const {
    for (const Ptr<ShopOffer>& offer : _playerOffers) {
        if (offer->Id() == offerId) return offer;
    }
    Logs::Shop.Error().Write("There is no offer in player offers with id " + offerId);
    return {};
}

}  // namespace paxhaven
