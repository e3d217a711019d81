#pragma once

#include <optional>
#include <string>

#include "shop/model/shop_offer.h"

namespace paxhaven {

/// What the shop asks about one kind of content: leave it out for this player, or show it in another form.
class IShopOfferContentEvaluator {
public:
    virtual ~IShopOfferContentEvaluator() = default;
    /// The content itself, another one, or nothing to drop it.
    virtual std::optional<ShopOfferContent> TransformContentIfNeeded(const ShopOfferContent& content,
                                                                     const ShopOffer& offer) const {
        (void)offer;
        return content;
    }
    virtual bool ShouldIgnoreContent(const ShopOfferContent& content, const ShopOffer& offer) const {
        (void)offer;
        return ShouldIgnoreBackendContent(content.Id);
    }
    /// An item of the backend's inventory, by the id that its granter reads.
    virtual bool ShouldIgnoreBackendContent(const std::string& id) const {
        (void)id;
        return false;
    }
    virtual void LogContentIgnored(const ShopOfferContent&) const {}
};

namespace ShopOfferContentEvaluators {

inline constexpr float DoubleMultiplier = 2;

/// One for each type; nothing, with an error line, for one outside the table.
const IShopOfferContentEvaluator* Get(ShopOfferContentType type);
std::optional<ShopOfferContent> TransformOfferContentIfNeeded(const ShopOfferContent& content, const ShopOffer& offer);
/// Nothing when the content is to be left out.
std::optional<ShopOfferContent> IgnoreOfferContentIfNeeded(const ShopOfferContent& content, const ShopOffer& offer);

}  // namespace ShopOfferContentEvaluators

}  // namespace paxhaven
