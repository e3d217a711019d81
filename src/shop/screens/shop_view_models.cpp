/*
 * Turns shop offers and their contents into the view models of the cards, the offer popup and the
 * popup that follows a purchase. Prices, flags and offer texts come from the ShopOfferExtensions
 * rules; a content's titles and pictures come from the display found for its kind, and a kind
 * without one gives a null item. Shared fillers set the common fields, then the factories add what
 * their own layout needs. Durations are worked out while a model is built, so it holds a snapshot
 * and relies on the caller's actions to refresh the shop or close the popup.
 */
#include "shop/screens/shop_view_models.h"

#include "engine/locale/translations.h"
#include "foundation/logging/logs.h"
#include "shop/displays/shop_offer_content_display.h"
#include "shop/purchase/shop_purchase_utils.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/screens/shop_tooltips.h"
#include "shop/shop_manager.h"

namespace paxhaven {

namespace {

namespace X = ShopOfferExtensions;

// Takes a double, so the whole-second counts from the offer rules are cast at the call sites
// before they become a TimeSpan.
TimeSpan Seconds(double seconds) {
    return TimeSpan::FromSeconds(seconds);
}

// Null for a kind that has no display, so each caller tests the result before it asks for a title
// or a picture. The pointer is only borrowed here; nothing in this code deletes it.
const IShopOfferContentDisplay* DisplayOf(const ShopOfferContent& content) {
    return ShopOfferContentExtensions::GetShopOfferContentDisplay(content.Type());
}

/// A sticker's three texts, none without a sticker and empty where it has none; a key of the translations is
/// translated.
template <class Target>
void FillSticker(const std::optional<ShopOfferSticker>& sticker, Target& target, auto url, auto title, auto text) {
    // Without a sticker the target keeps its default texts, which hold no value. That differs from
    // a sticker with an empty title, which gives a present but empty text.
    if (!sticker) return;
    // An empty value skips the lookup and stays empty. Any other value is tried as a translation
    // key and falls back to itself, so a title that is no key is shown as written.
    const auto some = [](const std::string& value) {
        return OptionalText(value.empty() ? value : Translations::Find(value).value_or(value));
    };
    // The url goes in as it is; only the title and the text pass through the translations. The
    // member pointers let one function fill the normal, the promotion and the doubled sticker,
    // whose fields have different names.
    target.*url = sticker->ImageUrl;
    target.*title = some(sticker->Title);
    target.*text = some(sticker->Text);
}

/// The path of the offer's badge: its single category and its id.
std::string BadgePath(const ShopOffer& offer) {
    // Card and popup both take their path from here, so the two views of one offer point at the
    // same badge.
    return ToString(offer.Category()) + "/" + offer.Id();
}

// Contents whose kind has no display are skipped, but the first one with a display ends the search
// even if its icon is null. With no such content the result is an empty reference.
Ref<Sprite> FirstContentSprite(const ShopOffer& offer) {
    for (const ShopOfferContent& content : X::VisibleContent(offer)) {
        if (const IShopOfferContentDisplay* display = DisplayOf(content)) return display->GetShowcaseIcon(content);
    }
    return {};
}

// Fills what all card layouts share and leaves the name, the additional information and the
// content list to the two templates below. It needs a non-null offer, as it dereferences it at
// once.
void FillCard(ShopCardViewModel& card, const Ptr<ShopOffer>& offer, const Action& refreshShop) {
    const ShopOffer& o = *offer;
    // The id becomes the card's stable id and the type its view type, so both have to be set
    // before a list reads the card.
    card.Id = o.Id();
    card.Type = o.Type();
    card.Price = X::FormattedPriceString(o);
    card.PriceColor = X::PriceColor(o);
    card.OriginalPrice = X::FormattedOriginalPrice(o);
    card.HasOriginalPrice = X::HasOriginalPrice(o);
    card.ImageUrl = o.ImageUrl();
    card.BackgroundImageUrl = X::GetBackgroundUrl(o);
    FillSticker(o.Sticker(), card, &ISticker::StickerUrl, &ISticker::StickerTitle, &ISticker::StickerText);
    // The flag comes from a rule of its own rather than from the texts just filled, so sticker
    // texts can be present while the flag is false.
    card.HasSticker = X::HasSticker(o);
    FillSticker(o.PromotionSticker(), card, &IPromotionSticker::PromotionStickerUrl,
                &IPromotionSticker::PromotionStickerTitle, &IPromotionSticker::PromotionStickerText);
    card.HasPromotionSticker = X::HasPromotionSticker(o);
    FillSticker(o.DoubledSticker(), card, &IDoubledSticker::DoubledStickerUrl, &IDoubledSticker::DoubledStickerTitle,
                &IDoubledSticker::DoubledStickerText);
    card.HasDoubledSticker = X::HasDoubledSticker(o);
    card.TintColor = X::GetTintColor(o);
    card.AvailableDuration = Seconds(static_cast<double>(X::GetAvailableDuration(o)));
    card.DisplayConfirmationPurchasePopup = X::DisplayConfirmationPurchasePopup(o);
    card.ParticlesDisplay = o.Particles();
    card.ExpirationDate = X::GetExpirationDate(o);
    // The same refresh serves the expiry timer and the price rotation timer further down, because
    // both events change what the shop has to show.
    card.ExpirationDateAction = refreshShop;
    card.HasExpirationDate = X::HasExpirationTimer(o);
    card.OfferLimit = X::FormattedLimit(o);
    card.RemainingDuration = X::GetRemainingDurationTimeSpan(o);
    // Reads the field set on the line before, so the two must stay in this order. A span of 90
    // seconds gives true; zero or a negative span gives false.
    card.HasRemainingDuration = card.RemainingDuration > TimeSpan::Zero();
    card.HasTimeUntilAvailable = X::HasTimeUntilAvailable(o);
    card.TimeUntilAvailable = Seconds(static_cast<double>(X::GetTimeUntilAvailable(o)));
    // Gets the shared pointer and not the reference, unlike the rules around it.
    card.PurchaseAction = ShopPurchaseUtils::GetPurchaseProcessAction(offer);
    card.PriceRotationAction = refreshShop;
    card.HasPriceRotation = X::HasPriceRotation(o);
    card.TimeUntilNextPriceRotation = Seconds(static_cast<double>(X::GetTimeUntilNextPriceRotation(o)));
    card.RemainingTime = X::GetRecurringRewardRemainingTimeText(o);
    card.HasRemainingTime = X::HasRecurringRewardRemainingTime(o);
    // A new tooltip object for this card, with no data of the offer put into it here.
    card.Tooltip = Make<RecurringRewardDetailTooltipViewModel>();
    card.Path = BadgePath(o);
    card.ContentSprite = FirstContentSprite(o);
}

// For cards that present one content: the title is the content's, and the offer's own name moves
// to the additional information. The original name is filled in either case, so a view has to go
// by HasOriginalName, which is true only for an offer that can be doubled.
template <class Card>
Ptr<Card> SingleContentCard(const Ptr<ShopOffer>& offer, const Action& refreshShop) {
    auto card = Make<Card>();
    FillCard(*card, offer, refreshShop);
    card->Name = X::GetContentTitle(*offer);
    card->OfferNameColor = X::ContentColor(*offer);
    card->OriginalName = X::GetSingleContentOriginalTitle(*offer);
    card->HasOriginalName = X::CanBeDoubled(*offer);
    card->AdditionalInformation = X::LocalizedName(*offer);
    return card;
}

// For cards that list contents: here the offer's own name is the title. The same select action
// goes to the card and to its contents, so a tap on a content does what a tap on the card does.
template <class Card>
Ptr<Card> ContentListCard(const Ptr<ShopOffer>& offer, const Action& refreshShop, const Action& selectAction) {
    auto card = Make<Card>();
    FillCard(*card, offer, refreshShop);
    card->Name = X::LocalizedName(*offer);
    const std::string additional = X::LocalizedAdditionalInformation(*offer);
    // An empty text becomes no text at all, so a view can test for presence alone.
    card->AdditionalInformation = additional.empty() ? OptionalText() : OptionalText(additional);
    card->SelectAction = selectAction;
    card->ContentOfferList = X::GetContentOfferViewModelList(*offer, selectAction);
    return card;
}

Ptr<SmallOfferViewModel> GetSmallOfferViewModel(const Ptr<ShopOffer>& offer, const Action& refreshShop) {
    return SingleContentCard<SmallOfferViewModel>(offer, refreshShop);
}

// Compares the pointers, not the offers' fields. At most one entry goes, so a second entry of the
// same offer would stay, and an offer that is not in the list leaves it unchanged.
void RemoveFirst(ShopOfferList& offers, const Ptr<ShopOffer>& offer) {
    const auto found = std::ranges::find(offers, offer);
    if (found != offers.end()) offers.erase(found);
}

/// The popup's items and the reward's share their pictures: one pair is filled, by the content's layout.
void FillItem(IOfferItem& item, const IShopOfferContentDisplay& display, const ShopOfferContent& content, bool big) {
    // Title and icon are set for both layouts. Of the two picture pairs only the one chosen by
    // `big` is written; the other keeps its empty defaults.
    item.OfferItemTitle = display.GetCategoryTypeTitle(content);
    (big ? item.OfferItemBigImage : item.OfferItemSmallImage) = display.GetMainSprite(content);
    (big ? item.OfferItemBigImageUrl : item.OfferItemSmallImageUrl) = display.GetBigIconUrl(content);
    item.OfferItemIcon = display.GetCategoryTypeIcon(content);
}

// Builds one content of the offer popup, or null when its kind has no display. The caller decides
// on the event text, whereas RewardItem derives it from the sticker.
Ptr<ShopOfferItemViewModel> LayoutItem(const ShopOffer& offer, const ShopOfferContent& content, bool hasEventText,
                                       bool big) {
    const IShopOfferContentDisplay* display = DisplayOf(content);
    if (!display) return {};
    auto item = Make<ShopOfferItemViewModel>();
    item->Id = content.Id;
    FillItem(*item, *display, content, big);
    item->OfferItemText = display->GetShopTitle(content, true);
    // The texts are the offer's and are copied to each item. Whether this content wears the
    // sticker is told by HasSticker alone, which looks at the offer and the content together.
    FillSticker(offer.Sticker(), *item, &ISticker::StickerUrl, &ISticker::StickerTitle, &ISticker::StickerText);
    item->HasSticker = ShopOfferContentExtensions::HasSticker(offer, content);
    item->PriceColor = X::PromotionTextColor(offer, content);
    item->HasEventText = hasEventText;
    item->Tooltip = ShopTooltipViewModelFactory::GetOfferContentTooltipViewModel(offer, content);
    return item;
}

// The reward counterpart of LayoutItem: it takes the title meant for after the purchase, carries
// the caller's view type and has no tooltip. It is null for a kind without a display.
Ptr<ShopOfferContentRewardViewModel> RewardItem(const ShopOffer& offer, std::uint32_t viewType,
                                                ShopOfferContent& content, bool big) {
    const IShopOfferContentDisplay* display = DisplayOf(content);
    if (!display) return {};
    auto item = Make<ShopOfferContentRewardViewModel>();
    item->Id = content.Id;
    FillItem(*item, *display, content, big);
    item->OfferItemText = display->GetPostPurchaseShopTitle(content, true);
    // ImageUrl is a plain string, so a missing url becomes an empty one. The optional url fields
    // set by FillItem keep the difference.
    item->ImageUrl = display->GetBigIconUrl(content).value_or("");
    FillSticker(offer.Sticker(), *item, &ISticker::StickerUrl, &ISticker::StickerTitle, &ISticker::StickerText);
    item->HasSticker = ShopOfferContentExtensions::HasSticker(offer, content);
    // Copies the flag from the line above, so it must follow it: a reward has event text exactly
    // when it has the sticker.
    item->HasEventText = item->HasSticker;
    item->ViewType = viewType;
    return item;
}

}  // namespace

// Currency gives false and Aircraft gives true, for example. A new kind must be added to one of
// the two groups, since a value listed in neither throws std::out_of_range instead of falling back
// to a layout.
bool HasBigContentLayout(ShopOfferContentType type) {
    using C = ShopOfferContentType;
    switch (type) {
        case C::Currency:
        case C::Worksite:
        case C::Worker:
        case C::Deliverer:
        case C::RecurringReward: return false;
        case C::Buildable:
        case C::Aircraft:
        case C::Livery:
        case C::Airline:
        case C::AirlinePassRank:
        case C::Vehicle:
        case C::Blueprint:
        case C::BuildableSkin:
        case C::Airport:
        case C::AirlinePassSegment:
        case C::SkipTime: return true;
        default: throw std::out_of_range("shopOfferContentType");
    }
}

// Joins the ids of both cards: "a" and "b" give "a_b", and "a" alone gives "a". The id of a row
// therefore changes when its second card appears, leaves or is replaced.
std::string ShopViewModelUtils::GetDoubleOfferStableId(const SmallOfferViewModel& first,
                                                       const SmallOfferViewModel* second) {
    return second ? first.StableId() + "_" + second->StableId() : first.StableId();
}

namespace ShopOfferViewModelFactory {

// Builds one row and uses up its offers. With small offers A, B and C in the list and A passed in,
// the row is A and B and the list keeps C; a next call with C gives a row with one card. A caller
// can thus repeat the call until the list is empty.
Ptr<ShopDoubleOfferViewModel> GetDoubleSmallOfferViewModel(ShopOfferList& remainingSmallShopOffers,
                                                           const Ptr<ShopOffer>& shopOffer, const Action& refreshShop,
                                                           const Function<void(Ptr<ShopOffer>)>&) {
    const Ptr<SmallOfferViewModel> first = GetSmallOfferViewModel(shopOffer, refreshShop);
    // Must come before the look at the front, or an offer that stands first would be paired with
    // itself. It comes after the card is built because `shopOffer` may refer to an element of this
    // very list.
    RemoveFirst(remainingSmallShopOffers, shopOffer);
    Ptr<SmallOfferViewModel> second;
    // Only the front entry is considered. If it is of another type the row stays single, even when
    // a small offer follows later, so the order of the list is kept.
    if (!remainingSmallShopOffers.empty() && remainingSmallShopOffers.front()->Type() == ShopOfferType::SmallOffer) {
        // A copy of the pointer and not a reference into the list, as the removal below erases
        // that entry.
        const Ptr<ShopOffer> next = remainingSmallShopOffers.front();
        second = GetSmallOfferViewModel(next, refreshShop);
        RemoveFirst(remainingSmallShopOffers, next);
    }
    return Make<ShopDoubleOfferViewModel>(first, second, 0,
                                          ShopViewModelUtils::GetDoubleOfferStableId(*first, second.get()));
}

Ptr<BigOfferViewModel> GetBigOfferViewModel(const Ptr<ShopOffer>& shopOffer, const Action& refreshShop, const Action&) {
    return SingleContentCard<BigOfferViewModel>(shopOffer, refreshShop);
}

Ptr<MultipleOfferViewModel> GetMultipleOfferViewModel(const Ptr<ShopOffer>& shopOffer, const Action& refreshShop,
                                                      const Action& selectAction) {
    return ContentListCard<MultipleOfferViewModel>(shopOffer, refreshShop, selectAction);
}

Ptr<GiganticOfferViewModel> GetGiganticOfferViewModel(const Ptr<ShopOffer>& shopOffer, const Action& refreshShop,
                                                      const Action& selectAction) {
    return ContentListCard<GiganticOfferViewModel>(shopOffer, refreshShop, selectAction);
}

// Null for a kind without a display; GetContentOfferViewModelList drops such results, and other
// callers have to test for them.
Ptr<ShopOfferContentShowcaseViewModel> GetContentOfferViewModel(const ShopOffer& shopOffer,
                                                                const ShopOfferContent& content,
                                                                const Action& selectAction) {
    const IShopOfferContentDisplay* display = DisplayOf(content);
    if (!display) return {};
    auto item = Make<ShopOfferContentShowcaseViewModel>();
    item->Id = content.Id;
    item->OfferContentTitle = display->GetTitleWithIcon(content, false);
    item->OfferContentTitleSprite = display->GetTitleIcon(content);
    item->OfferContentSprite = display->GetShowcaseIcon(content);
    item->OfferContentBackgroundUrl = display->GetBackgroundUrl(content);
    item->TintColor = X::GetTintColor(shopOffer);
    item->SelectAction = selectAction;
    return item;
}

// Unlike the plain showcase it uses the content's main sprite and adds an image url and a tooltip.
// The caller passes the separator flag because a single content does not know its place in the
// row.
Ptr<FirstPurchaseShopOfferContentShowcaseViewModel> GetFirstPurchaseContentOfferViewModel(
    const ShopOffer& shopOffer, const ShopOfferContent& content, const Action& selectAction, bool hasSeparator) {
    const IShopOfferContentDisplay* display = DisplayOf(content);
    if (!display) return {};
    auto item = Make<FirstPurchaseShopOfferContentShowcaseViewModel>();
    item->Id = content.Id;
    item->OfferContentTitle = display->GetTitleWithIcon(content, false);
    item->OfferContentTitleSprite = display->GetTitleIcon(content);
    item->OfferContentSprite = display->GetMainSprite(content);
    item->ImageUrl = display->GetBigIconUrl(content).value_or("");
    item->OfferContentBackgroundUrl = display->GetBackgroundUrl(content);
    item->TintColor = X::GetTintColor(shopOffer);
    item->SelectAction = selectAction;
    item->HasSeparator = hasSeparator;
    item->Tooltip = ShopTooltipViewModelFactory::GetOfferContentTooltipViewModel(shopOffer, content);
    return item;
}

// Fills only what the highlight strip shows: no price and no purchase action, just a redirect on
// tap. Its expiry refreshes the shop through its own action, so the caller passes none.
Ptr<HighlightOfferViewModel> GetHighlightOfferViewModel(const Ptr<ShopOffer>& shopOffer, const Action& redirectAction) {
    // One for every highlight card, for the whole run.
    static const Action refresh = [] { ShopManager::RefreshShop().OnNext({}); };
    auto card = Make<HighlightOfferViewModel>();
    card->Id = shopOffer->Id();
    card->Name = X::LocalizedName(*shopOffer);
    card->ImageUrl = shopOffer->HighlightUrl();
    card->ExpirationDate = X::GetExpirationDate(*shopOffer);
    card->ExpirationDateAction = refresh;
    card->HasExpirationDate = X::HasExpirationTimer(*shopOffer);
    card->RedirectAction = redirectAction;
    card->HasRedirectAction = true;
    return card;
}

}  // namespace ShopOfferViewModelFactory

namespace ShopOfferExtensions {

// The list itself is not null but may be empty. Contents without a display are left out, so three
// visible contents of which one has no display give two entries.
Ptr<std::vector<Ptr<ShopOfferContentShowcaseViewModel>>> GetContentOfferViewModelList(const ShopOffer& offer,
                                                                                      const Action& selectAction) {
    auto contents = Make<std::vector<Ptr<ShopOfferContentShowcaseViewModel>>>();
    for (const ShopOfferContent& content : VisibleContent(offer)) {
        if (auto item = ShopOfferViewModelFactory::GetContentOfferViewModel(offer, content, selectAction))
            contents->push_back(item);
    }
    return contents;
}

}  // namespace ShopOfferExtensions

namespace ShopOfferLayoutViewModelFactory {

// Shares its rules with the cards but takes the additional text written for the popup. Like
// FillCard it needs a non-null offer.
Ptr<ShopOfferViewModel> GetLayoutOfferViewModel(const Ptr<ShopOffer>& shopOffer, const Action& closePopupAction) {
    const ShopOffer& o = *shopOffer;
    auto popup = Make<ShopOfferViewModel>();
    popup->Id = o.Id();
    popup->Name = X::LocalizedName(o);
    popup->AdditionalInformation = X::LocalizedAdditionalPopupInformation(o);
    popup->Price = X::FormattedPriceString(o);
    popup->PriceColor = X::PriceColor(o);
    popup->OriginalPrice = X::FormattedOriginalPrice(o);
    popup->HasOriginalPrice = X::HasOriginalPrice(o);
    popup->PackValue = X::FormattedPackValue(o);
    popup->PackCurrencyIcon = X::GetPackValueCurrency(o);
    popup->HasPackValue = X::HasPackValue(o);
    FillSticker(o.PromotionSticker(), *popup, &IPromotionSticker::PromotionStickerUrl,
                &IPromotionSticker::PromotionStickerTitle, &IPromotionSticker::PromotionStickerText);
    popup->TintColor = X::GetTintColor(o);
    popup->AvailableDuration = Seconds(static_cast<double>(X::GetAvailableDuration(o)));
    popup->HasPromotionSticker = X::HasPromotionSticker(o);
    popup->ExpirationDate = X::GetExpirationDate(o);
    popup->HasExpirationDate = X::HasExpirationTimer(o);
    // Closes the popup when the offer's time is up.
    popup->ExpirationDateAction = closePopupAction;
    popup->HasTimeUntilAvailable = X::HasTimeUntilAvailable(o);
    popup->TimeUntilAvailable = Seconds(static_cast<double>(X::GetTimeUntilAvailable(o)));
    popup->PurchaseAction = ShopPurchaseUtils::GetPurchaseProcessAction(shopOffer);
    popup->Path = BadgePath(o);
    return popup;
}

// Fills the small picture pair. The caller chooses between this and the big variant; the content's
// kind is not checked against HasBigContentLayout here.
Ptr<ShopOfferItemViewModel> GetSmallOfferLayoutViewModel(const ShopOffer& shopOffer, const ShopOfferContent& content,
                                                         bool hasEventText) {
    return LayoutItem(shopOffer, content, hasEventText, false);
}

Ptr<ShopOfferItemViewModel> GetBigOfferLayoutViewModel(const ShopOffer& shopOffer, const ShopOfferContent& content,
                                                       bool hasEventText) {
    return LayoutItem(shopOffer, content, hasEventText, true);
}

}  // namespace ShopOfferLayoutViewModelFactory

namespace ShopOfferRewardViewModelFactory {

// Only the name and the pack value; the contents received are built one by one by the two
// functions below.
Ptr<ShopOfferRewardViewModel> GetOfferRewardViewModel(const ShopOffer& shopOffer) {
    auto head = Make<ShopOfferRewardViewModel>();
    head->Name = X::LocalizedName(shopOffer);
    head->PackValue = X::FormattedPackValue(shopOffer);
    head->PackCurrencyIcon = X::GetPackValueCurrency(shopOffer);
    head->HasPackValue = X::HasPackValue(shopOffer);
    return head;
}

// Small picture pair; null for a kind without a display, as in the big variant.
Ptr<ShopOfferContentRewardViewModel> GetSmallOfferContentRewardViewModel(const ShopOffer& shopOffer,
                                                                         std::uint32_t viewType,
                                                                         ShopOfferContent& content) {
    return RewardItem(shopOffer, viewType, content, false);
}

Ptr<ShopOfferContentRewardViewModel> GetBigOfferContentRewardViewModel(const ShopOffer& shopOffer,
                                                                       std::uint32_t viewType,
                                                                       ShopOfferContent& content) {
    return RewardItem(shopOffer, viewType, content, true);
}

}  // namespace ShopOfferRewardViewModelFactory

}  // namespace paxhaven
