#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "shop/model/shop_offer.h"

namespace paxhaven {

class CurrencyInfo;

/// Gives one kind of content, from an offer or from an item of the backend's inventory whose id carries its tag.
class IShopPurchaseGranter {
public:
    virtual ~IShopPurchaseGranter() = default;
    virtual std::string BackendType() const = 0;
    virtual ShopOfferContentType ContentType() const = 0;
    std::string ParsedBackendId(const std::string& backendId) const;
    virtual bool IsValidBackendIdForThisType(const std::string& backendId) const;
    virtual bool GrantPurchase(const ShopOfferContent& content) const = 0;
    virtual bool GrantPurchase(const std::string& backendId, int amount) const = 0;
};

/// A failure to give one content is logged and reported, and the others are given regardless.
namespace ShopPurchaseGranter {

/// A real-money offer comes through the backend's inventory; the others' visible contents are given here.
void GrantPurchase(const ShopOffer& offer);
void GrantPurchaseItem(const ShopOfferContent& content);
void GrantPurchaseItem(const std::string& backendId, std::int64_t amount);
const IShopPurchaseGranter* GetGranterFromType(ShopOfferContentType type);
/// The first, in the table's order, whose tag the id holds.
const IShopPurchaseGranter* GetGranterFromBackendId(const std::string& backendId);
/// The currency that a backend item id names by its code.
Ref<CurrencyInfo> ToCurrencyInfo(const std::string& backendId);
std::optional<std::string> FromCurrencyInfo(const CurrencyInfo& currency);

}  // namespace ShopPurchaseGranter

}  // namespace paxhaven
