/*
 * Turns a shop offer into analytics events for its display, a click on it and its purchase. Each
 * constructor passes a fixed event name and key-value pairs read from the offer to ListedEvent, so
 * the structs keep no fields of their own and are complete once constructed.
 */
#pragma once

#include "services/analytics/analytics_event.h"
#include "shop/model/shop_offer.h"
#include "shop/purchase/shop_purchase_process.h"

namespace paxhaven {

/// The first time in a run that an offer is seen.
struct OfferDisplayedEvent final : ListedEvent {
    explicit OfferDisplayedEvent(const ShopOffer& offer)
        : ListedEvent(
              "shop_offer_displayed",
              {{"pack_id", offer.Id()}, {"pack_order", offer.Order()}, {"category_id", ToString(offer.Category())}}) {}
};

struct ShopOfferClickedEvent final : ListedEvent {
    explicit ShopOfferClickedEvent(const ShopOffer& offer)
        : ListedEvent("shop_offer_clicked", {{"pack_id", offer.Id()}, {"category_id", offer.Category()}}) {}
    bool WithPlayerCurrencies() const override { return true; }
};

struct ShopPurchaseEvent final : ListedEvent {
    // An offer without a price gives purchase_cost -1 and currency_id "None"; a price whose
    // currency is empty keeps its amount and also gives "None".
    ShopPurchaseEvent(const ShopOffer& offer, PurchaseOrigin origin)
        : ListedEvent("shop_purchase",
                      {{"purchased_shop_offer", offer.Id()},
                       {"price_type", offer.PriceType()},
                       {"purchase_cost", offer.Price() ? offer.Price()->Amount : -1},
                       {"currency_id", offer.Price() && !offer.Price()->Currency.empty() ? offer.Price()->Currency
                                                                                         : std::string("None")},
                       {"category_id", offer.Category()},
                       {"purchase_origin", ToString(origin)}}) {}
};

}  // namespace paxhaven
