#pragma once

#include <optional>
#include <string>

#include "engine/core/function.h"
#include "engine/core/ref.h"
#include "shop/model/shop_offer.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/rewards/content/reward_content.h"

namespace paxhaven {

class Sprite;

/// How the shop's screens show one kind of offer content: its titles, pictures and the label of its kind, on top of
/// what the reward display of that kind already says of it (its title, category icon, description and where it
/// leads). Texts are translated. `baseAmount` asks for the amount as the offers file gives it rather than the
/// multiplied one; only the kinds that count something honour it. An answer that a kind does not have is none.
class IShopOfferContentDisplay : public virtual IRewardContentDisplay {
public:
    /// On the offer cards and in the tooltips.
    virtual std::optional<std::string> GetShopTitle(const ShopOfferContent& content, bool baseAmount) const = 0;
    /// In the reward popup, after the purchase.
    virtual std::optional<std::string> GetPostPurchaseShopTitle(ShopOfferContent& content, bool baseAmount) const {
        return GetShopTitle(content, baseAmount);
    }
    virtual Ref<Sprite> GetTitleIcon(const ShopOfferContent&) const { return {}; }
    /// A short title with an icon in the text, for the showcase and the card's name.
    virtual std::optional<std::string> GetTitleWithIcon(const ShopOfferContent& content, bool baseAmount) const = 0;
    virtual LocalizedString GetShopTooltipDescription(const ShopOfferContent& content) const {
        return GetTooltipDescription(content).value_or(LocalizedString());
    }
    virtual std::optional<std::string> GetBigIconUrl(const ShopOfferContent&) const { return std::nullopt; }
    virtual Ref<Sprite> GetMainSprite(const ShopOfferContent& content) const = 0;
    virtual std::optional<std::string> GetCategoryTypeTitle(const ShopOfferContent& content) const = 0;
    virtual Ref<Sprite> GetShowcaseIcon(const ShopOfferContent& content) const { return GetMainSprite(content); }
    /// The small picture behind the content: a time skip's by its length, any other by its reward's pictures.
    virtual std::optional<std::string> GetBackgroundUrl(const ShopOfferContent& content) const;
};

namespace ShopOfferContentExtensions {

/// The display of a kind that is shown; none, with an error line, for a licence, a service or an unknown kind.
const IShopOfferContentDisplay* GetShopOfferContentDisplay(ShopOfferContentType type);
/// A sticker of the offer beside a content that is no currency.
bool HasSticker(const ShopOffer& offer, const ShopOfferContent& content);

/// The title that a reward of the content would have, and the shop's with its icon; none for a kind without a
/// display. The base amount leaves a doubling out.
std::optional<std::string> GetOfferContentTitle(const ShopOfferContent& content, bool baseAmount);
std::optional<std::string> GetOfferContentTitleWithIcon(const ShopOfferContent& content, bool baseAmount);

}  // namespace ShopOfferContentExtensions

namespace ShopOfferExtensions {

/// The one content of an offer of one content; none, with an error line, for any other.
const ShopOfferContent* ValidateAndFetchSingleContent(const ShopOffer& offer);
std::optional<std::string> GetTitleWithOptionalIcon(const ShopOffer& offer, bool includeIcon, bool baseAmount);

/// The title of an offer of one content: doubled, or at its base amount. None, with an error line, otherwise.
std::optional<std::string> GetContentTitle(const ShopOffer& offer);
std::optional<std::string> GetSingleContentOriginalTitle(const ShopOffer& offer);
/// Green while the pack is doubled.
Color ContentColor(const ShopOffer& offer);
Color PriceColor(const ShopOffer& offer);
/// Green for a currency of an offer on promotion that has no original price.
Color PromotionTextColor(const ShopOffer& offer, const ShopOfferContent& content);
/// Faded while the offer waits to come back, unless a content of it is still running.
Color GetTintColor(const ShopOffer& offer);
bool HasOriginalPrice(const ShopOffer& offer);
bool HasPackValue(const ShopOffer& offer);
Ref<Sprite> GetPackValueCurrency(const ShopOffer& offer);
std::optional<std::string> FormattedPackValue(const ShopOffer& offer);
std::string LocalizedAdditionalInformation(const ShopOffer& offer);
/// Of a subscription that the player owns: how many periods it still pays; empty otherwise.
std::string GetRecurringRewardRemainingTimeText(const ShopOffer& offer);
bool HasRecurringRewardRemainingTime(const ShopOffer& offer);
/// In the offer's popup, of a subscription that the player owns: how many periods each purchase adds; empty otherwise.
std::string LocalizedAdditionalPopupInformation(const ShopOffer& offer);

}  // namespace ShopOfferExtensions

}  // namespace paxhaven
