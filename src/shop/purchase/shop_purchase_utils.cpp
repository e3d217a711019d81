/*
 * Chooses the process that sells an offer from its price type and wraps it in an action that the
 * caller runs when it likes. Retrieval of a paid purchase goes through the same choice, but
 * resumes the given transaction where a new purchase would be triggered. The two subjects live in
 * one shared static, so whoever asks for them gets the same pair.
 */
#include "shop/purchase/shop_purchase_utils.h"

#include "engine/assets/assets.h"
#include "engine/core/statics.h"
#include "services/ads/ads_manager.h"
#include "shop/purchase/shop_purchase_process.h"
#include "shop/shop_settings.h"

namespace paxhaven {

namespace {

struct Subjects {
    Subject<BasicIAPInfo> iap;
    Subject<Ptr<ShopOffer>> purchases;
};

Static<Subjects> subjects;

}  // namespace

namespace ShopPurchaseUtils {

Action GetPurchaseProcessAction(const Ptr<ShopOffer>& offer) {
    // Built now and not when the action runs, so an unmanaged price type throws here. The captured
    // pointer keeps the process alive for as long as the action.
    const std::shared_ptr<IShopPurchaseProcess> process = GetPurchaseProcess(offer);
    return [process] { process->Trigger(); };
}

std::shared_ptr<IShopPurchaseProcess> GetPurchaseProcess(const Ptr<ShopOffer>& offer) {
    switch (offer->PriceType()) {
        case ShopOfferPriceType::GameCurrency: return std::make_shared<InGameCurrencyPurchaseProcess>(offer);
        case ShopOfferPriceType::IAP: return std::make_shared<IAPPurchaseProcess>(offer);
        case ShopOfferPriceType::Ad:
            return std::make_shared<AdPurchaseProcess>(offer, ShopSettings::Instance().AdUnit());
        default: throw std::out_of_range(fmt::format("Unmanaged price type {0}", ToString(offer->PriceType())));
    }
}

Action GetIAPPurchaseRetrievalAction(const Ptr<ShopOffer>& offer, const std::shared_ptr<Transaction>& transaction) {
    const auto process = std::dynamic_pointer_cast<IAPPurchaseProcess>(GetPurchaseProcess(offer));
    if (!process) throw std::invalid_argument("The offer " + offer->Id() + " is not sold in the store");
    return [process, transaction] { process->Resume(transaction); };
}

Subject<BasicIAPInfo>& OnIAPProcessed() {
    return subjects->iap;
}

Subject<Ptr<ShopOffer>>& OnPurchaseProcessed() {
    return subjects->purchases;
}

}  // namespace ShopPurchaseUtils

}  // namespace paxhaven
