/*
 * Registers the selectors through which views read single values from a view model. Most lines tie
 * a kind of selector to an interface and one of its fields. Where the raw field is not enough, a
 * function in the unnamed namespace works out the value and is registered at start under a name
 * joined from the interface and the value. Those functions answer with an empty result when the
 * model lacks the interface, so they accept a model of another kind.
 */
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "shop/screens/shop_category_bar.h"
#include "shop/screens/shop_tooltips.h"
#include "shop/screens/shop_view_models.h"
#include "ui/framework/binding/selector.h"

namespace paxhaven {

SELECTOR(StringSelector, IOfferName, Name);
SELECTOR(ColorSelector, IOfferNameColor, OfferNameColor);
// Only the flag is read directly; the name itself goes through StruckOriginalName below, which
// adds the strike tags.
SELECTOR(BoolSelector, IOriginalOfferName, HasOriginalName);

SELECTOR(StringSelector, IAdditionalInformation, AdditionalInformation);
SELECTOR(ColorSelector, IPriceColor, PriceColor);
// The price text is registered below through NonEmpty, so an empty one counts as no text.
SELECTOR(BoolSelector, IOriginalPrice, HasOriginalPrice);
SELECTOR(BoolSelector, ISticker, HasSticker);
SELECTOR(StringSelector, ISticker, StickerText);
SELECTOR(StringSelector, ISticker, StickerTitle);
SELECTOR(BoolSelector, IPromotionSticker, HasPromotionSticker);
SELECTOR(StringSelector, IPromotionSticker, PromotionStickerText);
SELECTOR(BoolSelector, IDoubledSticker, HasDoubledSticker);
SELECTOR(StringSelector, IDoubledSticker, DoubledStickerText);
SELECTOR(ColorSelector, ITintColor, TintColor);
SELECTOR(BoolSelector, IRemainingDuration, HasRemainingDuration);
SELECTOR(BoolSelector, ITimeUntilAvailable, HasTimeUntilAvailable);
SELECTOR(BoolSelector, IPriceRotation, HasPriceRotation);
SELECTOR(EngineActionSelector, ISelectAction, SelectAction);
SELECTOR(EngineActionSelector, IPurchaseAction, PurchaseAction);
SELECTOR(BoolSelector, IMultipleViewModel, IsSecondEnabled);
SELECTOR(StringSelector, IOfferContent, OfferContentTitle);
SELECTOR(SpriteSelector, IOfferContent, OfferContentSprite);
SELECTOR(BoolSelector, IShopFirstPurchaseHasSeparator, HasSeparator);
SELECTOR(BoolSelector, IPackValue, HasPackValue);
SELECTOR(StringSelector, IPackValue, PackValue);
SELECTOR(SpriteSelector, IPackValue, PackCurrencyIcon);
SELECTOR(StringSelector, IOfferItem, OfferItemTitle);
SELECTOR(StringSelector, IOfferItem, OfferItemText);
// The two sizes can be read separately here, while ItemImage below offers whichever of them the
// model has.
SELECTOR(SpriteSelector, IOfferItem, OfferItemSmallImage);
SELECTOR(SpriteSelector, IOfferItem, OfferItemBigImage);
SELECTOR(SpriteSelector, IOfferItem, OfferItemIcon);
SELECTOR(BoolSelector, IHasEventText, HasEventText);
SELECTOR(EngineActionSelector, IRedirectionAction, RedirectAction);
SELECTOR(BoolSelector, IRedirectionAction, HasRedirectAction);
// Reads from a view model class directly, where the lines above name interfaces.
SELECTOR(SpriteSelector, ShopCardViewModel, ContentSprite);

namespace {

/// No text, rather than an empty one, so that the view goes with it.
template <class Interface, auto Field>
std::optional<std::string> NonEmpty(const AnyModel& model) {
    // A model without the interface and a model with an empty field give the same answer, no text.
    const Interface* source = model.Get<Interface>();
    if (!source || (source->*Field).empty()) return std::nullopt;
    return source->*Field;
}

/// The content's picture, large or small as its layout has it.
Ref<Sprite> ItemImage(const AnyModel& model) {
    const IOfferItem* source = model.Get<IOfferItem>();
    if (!source) return {};
    // The big picture wins when both are set; with neither, the result is an empty reference.
    return source->OfferItemBigImage ? source->OfferItemBigImage : source->OfferItemSmallImage;
}

PAXHAVEN_AT_START(SpriteSelector::Register("IOfferItem_OfferItemImage", &ItemImage));

/// The address of the content's picture, for a content whose picture comes from the bucket, such as a currency's.
std::optional<std::string> ItemImageUrl(const AnyModel& model) {
    const IOfferItem* source = model.Get<IOfferItem>();
    if (!source) return std::nullopt;
    // The big address is taken whenever it is set, and the small one only when it is not.
    const std::optional<std::string>& url =
        source->OfferItemBigImageUrl ? source->OfferItemBigImageUrl : source->OfferItemSmallImageUrl;
    // An address that is set but empty counts as none, so no load is started for it.
    return url && !url->empty() ? url : std::nullopt;
}

PAXHAVEN_AT_START(StringSelector::Register("IOfferItem_OfferItemImageUrl", &ItemImageUrl));

/// The amount that a doubled pack would give without it, struck through.
std::optional<std::string> StruckOriginalName(const AnyModel& model) {
    const IOriginalOfferName* source = model.Get<IOriginalOfferName>();
    // The name is optional and is tested before it is dereferenced below.
    if (!source || !source->OriginalName) return std::nullopt;
    return "<s>" + *source->OriginalName + "</s>";
}

PAXHAVEN_AT_START(StringSelector::Register("IOriginalOfferName_OriginalName", &StruckOriginalName));
// The field is a template argument, so each instance is a plain function with the signature that
// Register takes, and one body serves both this limit and the price below.
PAXHAVEN_AT_START(StringSelector::Register("IOfferLimit_OfferLimit", &NonEmpty<IOfferLimit, &IOfferLimit::OfferLimit>));
PAXHAVEN_AT_START(StringSelector::Register("IOriginalPrice_OriginalPrice",
                                           &NonEmpty<IOriginalPrice, &IOriginalPrice::OriginalPrice>));

}  // namespace

}  // namespace paxhaven
