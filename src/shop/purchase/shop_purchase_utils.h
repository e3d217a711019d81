#pragma once

#include <string>

#include "engine/core/function.h"
#include "engine/reactive/subject.h"
#include "services/store/iap_manager.h"
#include "shop/model/shop_offer.h"

namespace paxhaven {

class IShopPurchaseProcess;

/// The price of one real-money purchase, for the attribution.
struct BasicIAPInfo {
    std::string Id;
    double Price = 0;
    std::string CurrencyCode;
};

namespace ShopPurchaseUtils {

/// One process for the offer: each call of the action is one purchase of it. Throws std::out_of_range for an offer
/// whose price type no process handles.
Action GetPurchaseProcessAction(const Ptr<ShopOffer>& offer);
std::shared_ptr<IShopPurchaseProcess> GetPurchaseProcess(const Ptr<ShopOffer>& offer);
/// Gives and confirms a real-money purchase paid earlier. Throws std::invalid_argument for an offer of another kind.
Action GetIAPPurchaseRetrievalAction(const Ptr<ShopOffer>& offer, const std::shared_ptr<Transaction>& transaction);

Subject<BasicIAPInfo>& OnIAPProcessed();
Subject<Ptr<ShopOffer>>& OnPurchaseProcessed();

}  // namespace ShopPurchaseUtils

}  // namespace paxhaven
