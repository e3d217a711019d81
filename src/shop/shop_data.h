#pragma once

#include <memory>
#include <vector>

#include "engine/reactive/reactive_collection.h"
#include "shop/filters/shop_offer_filters.h"
#include "shop/model/shop_offer.h"

namespace paxhaven {

/// One fetch of the offers file: every offer as read, the working set (without real-money offers that the store cannot
/// sell, their contents evaluated), and the player's offers, those of the working set that pass every filter. The three
/// lists hold the same offers.
class ShopData {
public:
    ShopData(ShopOfferList offers, bool applyFilters);
    ~ShopData();

    const ReactiveCollection<Ptr<ShopOffer>>& PlayerOffers() const { return _playerOffers; }
    const ShopOfferList& AllOffers() const { return _allOffers; }

    void RefreshValidOffersTransformIfNeeded(bool applyFilter);
    /// Leaves out the real-money offers that the store cannot sell, for the life of this data.
    void RefreshIAPValidOffers();
    void ResetOffersToInitial(bool applyFilters);

    ShopOfferList GetHighlightOfferList() const;
    Ptr<ShopOffer> GetFirstPurchaseOffer() const;
    /// In the working set; nothing, with an error line, for an unknown id.
    Ptr<ShopOffer> GetOffer(const std::string& offerId) const;
    Ptr<ShopOffer> GetPlayerOffer(const std::string& offerId) const;

    /// The offers that no filter refuses, in order.
    ShopOfferList ApplyOfferFilters() const;

private:
    void SetPlayerOffers(const ShopOfferList& offers, bool applyFilters);

    ShopOfferList _allOffers;
    std::vector<std::unique_ptr<IShopOfferFilter>> _offerFilters;
    ReactiveCollection<Ptr<ShopOffer>> _playerOffers;
    ReactiveCollection<Ptr<ShopOffer>> _transformedOffers;
};

}  // namespace paxhaven
