/*
 * Declares the data that the shop's views read, and the factories that fill it. Small interfaces
 * with one value or a few related ones are combined by inheritance into the models of cards,
 * popups and rewards, so a view can depend on the part it shows and not on the whole model. The
 * structs start with empty defaults and hold no shop rules; the factories set the fields, and
 * flags are stored next to the values they belong to. Stable ids and view types are read through
 * virtual methods.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/recurring/recurring_reward_popup.h"
#include "engine/core/time_span.h"
#include "shop/model/shop_offer.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"
#include "ui/widgets/double_view_model.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

// What the shop's views read of a card, a popup or a reward: one small interface for each thing shown.

using OptionalText = std::optional<std::string>;

// In these lines the macro takes the interface's name, the type of its one field and the field's
// name. An OptionalText can be absent or present but empty, and the two compare as different.
VIEW_MODEL_INTERFACE(IOfferName, OptionalText, Name);
VIEW_MODEL_INTERFACE(IOfferNameColor, paxhaven::Color, OfferNameColor);
VIEW_MODEL_INTERFACE(IAdditionalInformation, OptionalText, AdditionalInformation);
VIEW_MODEL_INTERFACE(IPriceColor, paxhaven::Color, PriceColor);
VIEW_MODEL_INTERFACE(ITintColor, paxhaven::Color, TintColor);
VIEW_MODEL_INTERFACE(IAvailableDuration, TimeSpan, AvailableDuration);
VIEW_MODEL_INTERFACE(IDisplayConfirmationPurchasePopup, bool, DisplayConfirmationPurchasePopup);
// A plain string, so an offer without a limit text can only be shown by an empty one.
VIEW_MODEL_INTERFACE(IOfferLimit, std::string, OfferLimit);
// What a tap does. Cards that list contents carry it, and so does each showcase, which gets the
// same action as its card.
VIEW_MODEL_INTERFACE(ISelectAction, Action, SelectAction);
VIEW_MODEL_INTERFACE(IPurchaseAction, Action, PurchaseAction);
// Tells a row's view whether to show the second half; ShopDoubleOfferViewModel sets it from the
// second card.
VIEW_MODEL_INTERFACE(IMultipleViewModel, bool, IsSecondEnabled);
VIEW_MODEL_INTERFACE(IShopFirstPurchaseHasSeparator, bool, HasSeparator);
VIEW_MODEL_INTERFACE(IHasEventText, bool, HasEventText);
// A double as the offer rules give it, while the durations in this file are TimeSpan values.
// HasExpirationDate tells whether it is to be shown.
VIEW_MODEL_INTERFACE(IExpirationDate, double, ExpirationDate);
// Differs by owner: cards and highlights refresh the shop, the offer's popup closes itself.
VIEW_MODEL_INTERFACE(IExpirationDateAction, Action, ExpirationDateAction);

// Text and flag are set independently. Single-content cards fill the text even when the offer
// cannot be doubled, so a view must test HasOriginalName and not the text.
struct IOriginalOfferName {
    bool HasOriginalName = false;
    OptionalText OriginalName;
    // Compares the members one by one. A field added to one of these structs joins the comparison
    // without further work, as long as its type can be compared.
    bool operator==(const IOriginalOfferName&) const = default;
};

// OriginalPrice cannot say "none" by itself, being a plain string; the flag does.
struct IOriginalPrice {
    bool HasOriginalPrice = false;
    std::string OriginalPrice;
    bool operator==(const IOriginalPrice&) const = default;
};

// The texts come from the offer's sticker and the flag from a separate rule. In the popups the
// offer's texts are on each item, and only the flag tells which contents wear the sticker.
struct ISticker {
    OptionalText StickerUrl, StickerTitle, StickerText;
    bool HasSticker = false;
    bool operator==(const ISticker&) const = default;
};

// The three sticker interfaces use different field names so that one card can inherit them all
// without ambiguity.
struct IPromotionSticker {
    bool HasPromotionSticker = false;
    OptionalText PromotionStickerUrl, PromotionStickerTitle, PromotionStickerText;
    bool operator==(const IPromotionSticker&) const = default;
};

// Filled for cards only; the offer's popup has the promotion sticker but not this one.
struct IDoubledSticker {
    bool HasDoubledSticker = false;
    OptionalText DoubledStickerUrl, DoubledStickerTitle, DoubledStickerText;
    bool operator==(const IDoubledSticker&) const = default;
};

// The flag is derived from the span: true above zero, so 1 second gives true and 0 gives false.
// Whoever changes the span must set the flag again.
struct IRemainingDuration {
    bool HasRemainingDuration = false;
    TimeSpan RemainingDuration;
    bool operator==(const IRemainingDuration&) const = default;
};

// Worked out when the model is built and not updated by it, so a countdown has to run in the view.
struct ITimeUntilAvailable {
    bool HasTimeUntilAvailable = false;
    TimeSpan TimeUntilAvailable;
    bool operator==(const ITimeUntilAvailable&) const = default;
};

// The action refreshes the shop so that the next price is read. It takes part in the comparison,
// which requires Action itself to be comparable; otherwise the defaulted operator would be
// deleted.
struct IPriceRotation {
    Action PriceRotationAction;
    bool HasPriceRotation = false;
    TimeSpan TimeUntilNextPriceRotation;
    bool operator==(const IPriceRotation&) const = default;
};

// The flag is separate from the action, so a view can decide on showing a button without
// inspecting the action. It starts as false.
struct IRedirectionAction {
    Action RedirectAction;
    bool HasRedirectAction = false;
    bool operator==(const IRedirectionAction&) const = default;
};

// One content as shown on a card. The title, its small icon, the picture and the background may
// each be missing, and the view has to cope with that.
struct IOfferContent {
    OptionalText OfferContentTitle;
    Ref<Sprite> OfferContentTitleSprite, OfferContentSprite;
    OptionalText OfferContentBackgroundUrl;
    bool operator==(const IOfferContent&) const = default;
};

// PackValue and its currency icon are filled together with the flag, both in the offer's popup and
// in the head of the reward popup.
struct IPackValue {
    bool HasPackValue = false;
    OptionalText PackValue;
    Ref<Sprite> PackCurrencyIcon;
    bool operator==(const IPackValue&) const = default;
};

// Holds a small and a big picture pair, of which a factory fills one. Within a pair the sprite and
// the url are both copied from the content's display.
struct IOfferItem {
    OptionalText OfferItemTitle, OfferItemText;
    Ref<Sprite> OfferItemSmallImage, OfferItemBigImage;
    OptionalText OfferItemSmallImageUrl, OfferItemBigImageUrl;
    Ref<Sprite> OfferItemIcon;
    bool operator==(const IOfferItem&) const = default;
};

/// One content of a multiple or gigantic card. Its view type is 4.
struct ShopOfferContentShowcaseViewModel : ViewModel, IStableId, IOfferContent, ITintColor, ISelectAction, IViewType {
    VIEW_MODEL(ShopOfferContentShowcaseViewModel);
    // One constant for all showcases, whatever the content's kind. The first-purchase variant
    // inherits it together with the stable id.
    static constexpr std::uint32_t ContentViewType = 4;

    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return ContentViewType; }

    // The id of the content, not of the offer.
    std::string Id;
};

/// A reward of the first-purchase card.
struct FirstPurchaseShopOfferContentShowcaseViewModel final : ShopOfferContentShowcaseViewModel,
                                                              IImageUrl,
                                                              IShopFirstPurchaseHasSeparator,
                                                              ITooltipContainer {
    // Kept as a type of its own because only this card needs an image url, a separator and a
    // tooltip for each reward.
    VIEW_MODEL(FirstPurchaseShopOfferContentShowcaseViewModel);
};

using ShopOfferContentShowcaseList = Ptr<std::vector<Ptr<ShopOfferContentShowcaseViewModel>>>;
// A null pointer until a factory assigns it. The list built by GetContentOfferViewModelList is
// non-null, though it may have no entries.
VIEW_MODEL_INTERFACE(IOfferContentList, ShopOfferContentShowcaseList, ContentOfferList);

/// What every card has, whatever its layout.
struct ShopCardViewModel : ViewModel,
                           IStableId,
                           IViewType,
                           IOfferName,
                           IAdditionalInformation,
                           IPrice,
                           IPriceColor,
                           IOriginalPrice,
                           IImageUrl,
                           IBackgroundImageUrl,
                           ISticker,
                           IPromotionSticker,
                           IDoubledSticker,
                           ITintColor,
                           IAvailableDuration,
                           IDisplayConfirmationPurchasePopup,
                           IParticles,
                           IExpirationDate,
                           IExpirationDateAction,
                           IHasExpirationDate,
                           IOfferLimit,
                           IRemainingDuration,
                           ITimeUntilAvailable,
                           IPurchaseAction,
                           IPriceRotation,
                           IRemainingTime,
                           INotificationBadgePath,
                           ITooltipContainer {
    // The layouts below derive from this struct, so one function can fill the common part of them
    // all through a reference to it.
    VIEW_MODEL(ShopCardViewModel);

    // Empty until the factory has set Id, so a card should reach a list only after it is filled.
    std::string StableId() const override { return Id; }
    // The number of the offer type doubles as the view type. Renumbering ShopOfferType would
    // therefore change which view a list picks for a card.
    std::uint32_t GetViewType() const override { return static_cast<std::uint32_t>(Type); }

    std::string Id;
    // The default only gives the field a defined value; FillCard overwrites it with the offer's
    // type.
    ShopOfferType Type = ShopOfferType::SmallOffer;
    /// The main picture of the offer's first content, for offers that have no picture of their own.
    Ref<Sprite> ContentSprite;
};

/// A card of one content: a small one, two to a row, or a big one.
struct SingleContentOfferViewModel : ShopCardViewModel, IOfferNameColor, IOriginalOfferName {
    // OfferNameColor and the original name exist only here because these cards show the name of
    // their content, which can be coloured and doubled.
    VIEW_MODEL(SingleContentOfferViewModel);
};
// Adds no fields to its base. The separate type lets a row accept small cards and refuse big ones
// at compile time.
struct SmallOfferViewModel final : SingleContentOfferViewModel {
    VIEW_MODEL(SmallOfferViewModel);
};
// Same fields as the small card, but shown by itself and not paired into a row.
struct BigOfferViewModel final : SingleContentOfferViewModel {
    VIEW_MODEL(BigOfferViewModel);
};

/// A card that lists its contents.
struct ContentListOfferViewModel : ShopCardViewModel, IOfferContentList, ISelectAction {
    // Adds the contents and the tap action to the common card. Here Name is the offer's own name
    // and not that of a content.
    VIEW_MODEL(ContentListOfferViewModel);
};
// Differs from the gigantic card by type alone; one template fills both.
struct MultipleOfferViewModel final : ContentListOfferViewModel {
    VIEW_MODEL(MultipleOfferViewModel);
};
struct GiganticOfferViewModel final : ContentListOfferViewModel {
    VIEW_MODEL(GiganticOfferViewModel);
};

/// A row of one or two small cards.
struct ShopDoubleOfferViewModel final : DoubleViewModel, IMultipleViewModel {
    // `second` may be null for a row with one card, and IsSecondEnabled follows from that: two
    // cards give true, one gives false. The stable id is made by the caller, since it depends on
    // both cards.
    ShopDoubleOfferViewModel(const Ptr<SmallOfferViewModel>& first, const Ptr<SmallOfferViewModel>& second,
                             std::uint32_t viewType, std::string stableId)
        : DoubleViewModel(first, second, viewType, std::move(stableId)), IMultipleViewModel{second != nullptr} {}
    VIEW_MODEL(ShopDoubleOfferViewModel);
};

// Not a ShopCardViewModel, because the strip neither sells nor lists contents; a tap redirects
// instead. Its stable id is the offer's id, the same as that of the offer's card.
struct HighlightOfferViewModel final : ViewModel,
                                       IStableId,
                                       IOfferName,
                                       IImageUrl,
                                       IExpirationDate,
                                       IExpirationDateAction,
                                       IHasExpirationDate,
                                       IRedirectionAction {
    VIEW_MODEL(HighlightOfferViewModel);
    std::string StableId() const override { return Id; }
    std::string Id;
};

// The frame of the first-purchase card, with price, limit and pack value. Its rewards are separate
// FirstPurchaseShopOfferContentShowcaseViewModel items.
struct ShopOfferFirstPurchaseViewModel final : ViewModel,
                                               IOfferLimit,
                                               IPackValue,
                                               IPrice,
                                               IPriceColor,
                                               IOriginalPrice,
                                               IPurchaseAction,
                                               INotificationBadgePath {
    VIEW_MODEL(ShopOfferFirstPurchaseViewModel);
};

/// The offer in its popup. Its timer closes the popup where a card's would refresh the shop.
struct ShopOfferViewModel final : ViewModel,
                                  IStableId,
                                  IOfferName,
                                  IAdditionalInformation,
                                  IExpirationDate,
                                  IPackValue,
                                  IPrice,
                                  IPriceColor,
                                  IOriginalPrice,
                                  IPromotionSticker,
                                  IExpirationDateAction,
                                  ITintColor,
                                  IAvailableDuration,
                                  IHasExpirationDate,
                                  ITimeUntilAvailable,
                                  IPurchaseAction,
                                  INotificationBadgePath {
    VIEW_MODEL(ShopOfferViewModel);
    // The offer's id, as for its card.
    std::string StableId() const override { return Id; }
    std::string Id;
};

/// One content in the offer's popup.
struct ShopOfferItemViewModel final : ViewModel,
                                      IStableId,
                                      IOfferItem,
                                      IPriceColor,
                                      IHasEventText,
                                      ISticker,
                                      IViewType,
                                      ITooltipContainer {
    VIEW_MODEL(ShopOfferItemViewModel);
    std::string StableId() const override { return Id; }
    // Fixed at 0 for small and big items alike, so the view type does not tell the layouts apart;
    // the filled picture pair does.
    std::uint32_t GetViewType() const override { return 0; }
    std::string Id;
};

/// The head of the popup that follows a purchase.
struct ShopOfferRewardViewModel final : ViewModel, IOfferName, IPackValue {
    // Name and pack value only, since the purchase is over and neither price nor timer is needed.
    VIEW_MODEL(ShopOfferRewardViewModel);
};

/// One content received, in that popup.
struct ShopOfferContentRewardViewModel final : ViewModel,
                                               IStableId,
                                               IOfferItem,
                                               IHasEventText,
                                               IImageUrl,
                                               ISticker,
                                               IViewType {
    VIEW_MODEL(ShopOfferContentRewardViewModel);
    std::string StableId() const override { return Id; }
    // Chosen by the caller, unlike the popup item above, so one list can mix views for small and
    // big rewards.
    std::uint32_t GetViewType() const override { return ViewType; }
    std::string Id;
    std::uint32_t ViewType = 0;
};

namespace ShopViewModelUtils {

// A null `second` stands for a row with one card, whose id is then that of `first` alone. Both
// cards need their ids set before the call.
std::string GetDoubleOfferStableId(const SmallOfferViewModel& first, const SmallOfferViewModel* second);

}  // namespace ShopViewModelUtils

/// Builds the cards of the offer list, the first-purchase card and the highlight strip. The actions come from the
/// caller: the refresh that a timer runs when its time is up, and what a tap on the card does.
namespace ShopOfferViewModelFactory {

/// Takes the offer, and the next small offer if there is one, out of `remainingSmallShopOffers`.
Ptr<ShopDoubleOfferViewModel> GetDoubleSmallOfferViewModel(ShopOfferList& remainingSmallShopOffers,
                                                           const Ptr<ShopOffer>& shopOffer, const Action& refreshShop,
                                                           const Function<void(Ptr<ShopOffer>)>& selectAction);
// Shows the offer through its single content: the content's title becomes the name, and the
// offer's name the additional information.
Ptr<BigOfferViewModel> GetBigOfferViewModel(const Ptr<ShopOffer>& shopOffer, const Action& refreshShop,
                                            const Action& selectAction);
// `selectAction` is stored on the card and on the showcases of its contents; `refreshShop` runs
// for the expiry and for the price rotation.
Ptr<MultipleOfferViewModel> GetMultipleOfferViewModel(const Ptr<ShopOffer>& shopOffer, const Action& refreshShop,
                                                      const Action& selectAction);
Ptr<GiganticOfferViewModel> GetGiganticOfferViewModel(const Ptr<ShopOffer>& shopOffer, const Action& refreshShop,
                                                      const Action& selectAction);
// May return null, for a content whose kind has no display. Test the result before it goes into a
// list.
Ptr<ShopOfferContentShowcaseViewModel> GetContentOfferViewModel(const ShopOffer& shopOffer,
                                                                const ShopOfferContent& content,
                                                                const Action& selectAction);
// Null under the same condition as GetContentOfferViewModel. Since a reward can drop out this way,
// a caller that places separators should count the results and not the contents.
Ptr<FirstPurchaseShopOfferContentShowcaseViewModel> GetFirstPurchaseContentOfferViewModel(
    const ShopOffer& shopOffer, const ShopOfferContent& content, const Action& selectAction, bool hasSeparator);
// Takes no refresh action, unlike the cards: one shared by the highlights is used for the expiry.
Ptr<HighlightOfferViewModel> GetHighlightOfferViewModel(const Ptr<ShopOffer>& shopOffer, const Action& redirectAction);

}  // namespace ShopOfferViewModelFactory

namespace ShopOfferExtensions {

/// A showcase of each content that the offer shows, in its order.
Ptr<std::vector<Ptr<ShopOfferContentShowcaseViewModel>>> GetContentOfferViewModelList(const ShopOffer& offer,
                                                                                      const Action& selectAction);

}  // namespace ShopOfferExtensions

/// The offer's popup and its contents.
namespace ShopOfferLayoutViewModelFactory {

// `closePopupAction` becomes the expiry action. The contents are not part of the result and are
// built by the two functions below.
Ptr<ShopOfferViewModel> GetLayoutOfferViewModel(const Ptr<ShopOffer>& shopOffer, const Action& closePopupAction);
// For the kinds for which HasBigContentLayout is false. Returns null when the kind has no display.
Ptr<ShopOfferItemViewModel> GetSmallOfferLayoutViewModel(const ShopOffer& shopOffer, const ShopOfferContent& content,
                                                         bool hasEventText);
// Same item type as the small variant, with the big picture pair filled in place of the small one.
Ptr<ShopOfferItemViewModel> GetBigOfferLayoutViewModel(const ShopOffer& shopOffer, const ShopOfferContent& content,
                                                       bool hasEventText);

}  // namespace ShopOfferLayoutViewModelFactory

/// The popup that shows what a purchase gave.
namespace ShopOfferRewardViewModelFactory {

// Takes the offer by reference, as it builds no purchase action and so needs no shared pointer.
Ptr<ShopOfferRewardViewModel> GetOfferRewardViewModel(const ShopOffer& shopOffer);
// `viewType` is returned unchanged by the item's GetViewType. Null for a kind without a display.
Ptr<ShopOfferContentRewardViewModel> GetSmallOfferContentRewardViewModel(const ShopOffer& shopOffer,
                                                                         std::uint32_t viewType,
                                                                         ShopOfferContent& content);
// Differs from the small variant only in the picture pair that it fills; the view type still has
// to be passed to match.
Ptr<ShopOfferContentRewardViewModel> GetBigOfferContentRewardViewModel(const ShopOffer& shopOffer,
                                                                       std::uint32_t viewType,
                                                                       ShopOfferContent& content);

}  // namespace ShopOfferRewardViewModelFactory

/// Contents shown large in the lists of an offer's contents; the others are shown small.
bool HasBigContentLayout(ShopOfferContentType type);

}  // namespace paxhaven
