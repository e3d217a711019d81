#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/wallet/financial_operation_id.h"
#include "engine/core/time_span.h"
#include "shop/model/shop_offer.h"

namespace paxhaven {

struct IShopEvent;

/// What the shop asks of an offer: its contents and categories, its limits, cycles, rotation of prices and timers.
/// Times are the device's clock in UTC, in whole Unix seconds; the history is the shop's.
namespace ShopOfferExtensions {

// Contents and categories.
std::vector<ShopOfferContent> GetContentByType(const ShopOffer& offer, ShopOfferContentType type);
bool HasContentOfType(const ShopOffer& offer, ShopOfferContentType type);
/// Those of the first type first, then those of the next, each in the list's order.
std::vector<ShopOfferContent> GetContentByTypes(const ShopOffer& offer,
                                                std::initializer_list<ShopOfferContentType> types);
/// Licences and services are given but not shown.
bool IsVisibleContent(const ShopOfferContent& content);
std::vector<ShopOfferContent> VisibleContent(const ShopOffer& offer);
bool ContainsAirlineContentWithId(const ShopOffer& offer, const std::string& airlineId);
bool IsOfferCompletelyConverted(const ShopOffer& offer);
/// Leaves out and converts contents in the offer's own list, and gives the offer back.
const Ptr<ShopOffer>& EvaluateOffer(const Ptr<ShopOffer>& offer);
/// The list, or the older single category.
std::vector<ShopOfferCategory> GetCategoryList(const ShopOffer& offer);
bool ContainsCategory(const ShopOffer& offer, ShopOfferCategory category);
bool IsFirstPurchase(const ShopOffer& offer);
std::optional<ShopOfferCategory> TryGetShopOfferCategory(const ShopOffer& offer);
FinancialOperationId GetFinancialOperationId(const ShopOffer& offer);
/// What the store is told of an offer sold for real money: its product id, every product being consumable. None, with
/// an error, for an offer of another price.
std::optional<std::string> ToProductDefinition(const ShopOffer& offer);
/// A pack of hard currency only, which the backend still doubles.
bool CanBeDoubled(const ShopOffer& offer);
bool HasSticker(const ShopOffer& offer);
bool HasPromotionSticker(const ShopOffer& offer);

// What the shop's screens show.
bool DisplayConfirmationPurchasePopup(const ShopOffer& offer);
/// In the current language, else in the file's first; a key of the translations is translated.
/// The text of a language among an offer's texts; none when it has none in that language.
const std::string* TranslationOf(const ShopOfferTexts& texts, const std::string& language);
/// The first two letters of the player's language, by which the offers file names its texts.
std::string OfferLanguage();
std::string LocalizedName(const ShopOffer& offer);
/// The price as rich text: the amount and the currency's icon, the store's price, or the ad's icon.
std::string FormattedPriceString(const ShopOffer& offer);
std::string FormattedOriginalPrice(const ShopOffer& offer);
bool HasDoubledSticker(const ShopOffer& offer);
/// The offer's own, or the default of its card's type.
std::string GetBackgroundUrl(const ShopOffer& offer);

// Limits, cycles and rotation of prices.
bool ByAirport(const ShopOffer& offer);
bool IsPeriodic(const ShopOffer& offer);
bool IsResetLimitDateExceeded(const ShopOffer& offer);
bool HasOnlyPurchaseLimit(const ShopOffer& offer);
std::optional<int> TryCountEligiblePurchaseLimitByLevel(const ShopOffer& offer);
bool HasPurchaseLimit(const ShopOffer& offer);
/// Not clamped: negative once more were bought than the limit now allows.
int GetRemainingPurchaseCount(const ShopOffer& offer);
/// The purchases that count against the limits, with the current cycle's only for a periodic offer.
int CountedPurchases(const ShopOffer& offer, bool inCurrentCycle);
std::string FormattedLimit(const ShopOffer& offer);
bool HasPriceRotation(const ShopOffer& offer);
bool HasDelayPassedSinceRotationFirstPurchase(const ShopOffer& offer);
int GetPurchaseCountInPriceRotation(const ShopOffer& offer);
bool HasExceededPriceRotationPurchases(const ShopOffer& offer);
/// What the next purchase costs in the offer's price currency.
std::int64_t GetFormattedInGameCurrencyPrice(const ShopOffer& offer);
std::int64_t GetLatestCycleStart(const ShopOffer& offer);
std::int64_t GetNextCycleStart(const ShopOffer& offer);
bool CanBePurchased(const ShopOffer& offer);
/// In seconds, zero when none.
std::int64_t GetTimeUntilAvailable(const ShopOffer& offer);
bool HasTimeUntilAvailable(const ShopOffer& offer);
std::int64_t GetTimeUntilNextPriceRotation(const ShopOffer& offer);
bool HasExpirationTimer(const ShopOffer& offer);
/// Unix seconds, 0 without a timer. An offer that lasts from its first view is seen now if it never was.
double GetExpirationDate(const ShopOffer& offer);
double GetExpirationInSeconds(const ShopOffer& offer);
double GetRemainingDurationSeconds(const ShopOffer& offer);
/// The same as a span: one beyond what a span holds stops at its limit, with an error line.
TimeSpan GetRemainingDurationTimeSpan(const ShopOffer& offer);
std::int64_t GetAvailableDuration(const ShopOffer& offer);

}  // namespace ShopOfferExtensions

/// The shop's questions to its history.
namespace ShopPurchaseUtils {

std::int64_t Now();
/// The DatabaseId of the airport in play, 0 when there is none.
int CurrentAirportId();
std::vector<Ptr<IShopEvent>> GetOfferPurchaseList(const std::string& offerId);
/// Of the current airport only for an offer counted by airport.
Ptr<IShopEvent> GetOfferFirstTimeView(const ShopOffer& offer);
double GetPurchaseDate(const ShopOffer& offer);
double GetRotationFirstPurchaseDate(const ShopOffer& offer);

}  // namespace ShopPurchaseUtils

}  // namespace paxhaven
