// The shop's offers file, read as the shop reads it, and each offer's rules asked as the shop asks them.

#include "fuzz.h"
#include "shop/model/shop_offer.h"
#include "shop/rules/shop_offer_extensions.h"

using namespace paxhaven;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ShopOfferList offers;
    fuzz::ExpectClearError([&] { offers = ShopOfferReader::Read(fuzz::Bytes(data, size)); });
    for (const Ptr<ShopOffer>& offer : offers) {
        for (const ShopOfferContent& content : *offer->Content()) {
            std::ignore = content.MultipliedAmount();
            fuzz::ExpectClearError([&] { std::ignore = content.GetRewardType(); });
        }
        std::ignore = ShopOfferExtensions::GetCategoryList(*offer);
        std::ignore = ShopOfferExtensions::IsPeriodic(*offer);
        std::ignore = ShopOfferExtensions::GetLatestCycleStart(*offer);
        std::ignore = ShopOfferExtensions::HasPurchaseLimit(*offer);
    }
    fuzz::ExpectClearError([&] { std::ignore = ServerScriptShopResult::Parse(fuzz::Bytes(data, size)); });
    return 0;
}
