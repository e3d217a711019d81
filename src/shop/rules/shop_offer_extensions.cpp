/*
 * Works out what an offer contains, costs and allows at this moment, from its display rules, the
 * events in ShopManager's history, the clock, the airport in play and the player's level. The
 * history lookups feed the purchase counts, the counts feed the remaining limit and the price, and
 * those decide availability and the timers. Nothing is cached, so two calls in a row can differ
 * when the clock or the history moves between them. Two methods change state: EvaluateOffer edits
 * the offer's own contents, and GetExpirationDate may add a first view to the history.
 */
#include "shop/rules/shop_offer_extensions.h"

#include <cmath>
#include <limits>

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "economy/rewards/shop_offer_content_evaluators.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/strings.h"
#include "engine/locale/right_to_left.h"
#include "engine/locale/translations.h"
#include "foundation/logging/logs.h"
#include "platform/remote/content_bucket.h"
#include "services/backend/backend_shop.h"
#include "services/store/iap_manager.h"
#include "shop/history/shop_history.h"
#include "shop/shop_manager.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {

namespace {

// Without a level manager the level is 0, so limits by level then count only entries of zero or
// less.
int PlayerLevel() {
    const Ref<PlayerLevelManager>& levels = PlayerLevelManager::Instance();
    return levels ? levels->CurrentLevel() : 0;
}

// An offer counted by airport sees only the events of the airport in play, so its dates and first
// view change when the player switches airport.
bool Counts(const ShopOffer& offer, const IShopEvent& event) {
    return event.OfferId == offer.Id() &&
           (!ShopOfferExtensions::ByAirport(offer) || event.AirportId == ShopPurchaseUtils::CurrentAirportId());
}

// Looks at every event of the type and does not rely on their order. A result of 0 also means that
// no event matched, which the timers below read as "never happened".
double Latest(const ShopOffer& offer, ShopEventType type) {
    double latest = 0;
    bool any = false;
    for (const Ptr<IShopEvent>& event : ShopManager::History().EventsOf(type)) {
        if (!Counts(offer, *event)) continue;
        // The flag lets the first match in whatever its timestamp; comparing with the initial 0
        // alone would miss a negative one.
        if (!any || static_cast<double>(event->Timestamp) > latest) latest = static_cast<double>(event->Timestamp);
        any = true;
    }
    return latest;
}

}  // namespace

namespace ShopPurchaseUtils {

std::int64_t Now() {
    return WallClock::UtcNow().ToUnixSeconds();
}

int CurrentAirportId() {
    const Ref<AirportData> airport = Airport::Current();
    return airport ? airport->DatabaseId() : 0;
}

// Not filtered by airport, even for an offer counted by airport: CountedPurchases and
// GetFormattedInGameCurrencyPrice apply that filter themselves.
std::vector<Ptr<IShopEvent>> GetOfferPurchaseList(const std::string& offerId) {
    const std::vector<Ptr<IShopEvent>> all = ShopManager::History().GetEvents<OfferPurchasedShopEvent>();
    std::vector<Ptr<IShopEvent>> purchases;
    std::ranges::copy(OfferPurchasedShopEventExtensions::ByShopOfferId(all, offerId), std::back_inserter(purchases));
    return purchases;
}

// Takes the first match in the history's order. A null result makes GetExpirationDate record a
// view.
Ptr<IShopEvent> GetOfferFirstTimeView(const ShopOffer& offer) {
    for (const Ptr<IShopEvent>& event : ShopManager::History().EventsOf(ShopEventType::FirstView)) {
        if (Counts(offer, *event)) return event;
    }
    return {};
}

double GetPurchaseDate(const ShopOffer& offer) {
    return Latest(offer, ShopEventType::Purchase);
}

double GetRotationFirstPurchaseDate(const ShopOffer& offer) {
    return Latest(offer, ShopEventType::RotationFirstPurchase);
}

}  // namespace ShopPurchaseUtils

namespace ShopOfferExtensions {

using ShopPurchaseUtils::Now;

std::vector<ShopOfferContent> GetContentByType(const ShopOffer& offer, ShopOfferContentType type) {
    std::vector<ShopOfferContent> contents;
    for (const ShopOfferContent& content : *offer.Content()) {
        if (content.Type() == type) contents.push_back(content);
    }
    return contents;
}

bool HasContentOfType(const ShopOffer& offer, ShopOfferContentType type) {
    return std::ranges::any_of(*offer.Content(), [&](const ShopOfferContent& each) { return each.Type() == type; });
}

// A type that is named twice in the list brings its contents twice.
std::vector<ShopOfferContent> GetContentByTypes(const ShopOffer& offer,
                                                std::initializer_list<ShopOfferContentType> types) {
    std::vector<ShopOfferContent> contents;
    for (const ShopOfferContentType type : types)
        std::ranges::copy(GetContentByType(offer, type), std::back_inserter(contents));
    return contents;
}

bool IsVisibleContent(const ShopOfferContent& content) {
    return content.Type() != ShopOfferContentType::Licence && content.Type() != ShopOfferContentType::Service;
}

std::vector<ShopOfferContent> VisibleContent(const ShopOffer& offer) {
    std::vector<ShopOfferContent> visible;
    std::ranges::copy_if(*offer.Content(), std::back_inserter(visible), &IsVisibleContent);
    return visible;
}

bool ContainsAirlineContentWithId(const ShopOffer& offer, const std::string& airlineId) {
    return std::ranges::any_of(*offer.Content(), [&](const ShopOfferContent& each) {
        return each.Type() == ShopOfferContentType::Airline && each.Id == airlineId;
    });
}

// The check for empty is needed because all_of is true for an empty list, which would make an
// offer without contents count as converted.
bool IsOfferCompletelyConverted(const ShopOffer& offer) {
    return !offer.Content()->empty() && std::ranges::all_of(*offer.Content(), &ShopOfferContent::Converted);
}

// Works in two passes over the same list, so the second sees only what the first has kept. Copies
// of the contents taken before the call do not follow the changes.
const Ptr<ShopOffer>& EvaluateOffer(const Ptr<ShopOffer>& offer) {
    std::vector<ShopOfferContent>& contents = *offer->Content();
    if (IsFirstPurchase(*offer)) {
        // Runs from the back so that an erase moves only elements already visited: three contents
        // are visited as 2, 1, 0. Testing before the decrement ends the loop at zero without
        // wrapping the unsigned index. A content is kept when the evaluator returns true and
        // erased when it returns false.
        for (std::size_t index = contents.size(); index-- > 0;) {
            if (!ShopOfferContentEvaluators::IgnoreOfferContentIfNeeded(contents[index], *offer)) {
                contents.erase(contents.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
    }
    // Here no value means that the content is dropped, and a different value replaces it in place.
    // An equal one is left untouched.
    for (std::size_t index = contents.size(); index-- > 0;) {
        const auto transformed = ShopOfferContentEvaluators::TransformOfferContentIfNeeded(contents[index], *offer);
        if (!transformed) {
            contents.erase(contents.begin() + static_cast<std::ptrdiff_t>(index));
        } else if (!(*transformed == contents[index])) {
            contents[index] = *transformed;
        }
    }
    return offer;
}

// The result has at least one entry, which TryGetShopOfferCategory relies on when it takes the
// front.
std::vector<ShopOfferCategory> GetCategoryList(const ShopOffer& offer) {
    if (!offer.CategoryList().empty()) return offer.CategoryList();
    return {offer.Category()};
}

// Once the list has entries the single category is not consulted, even if it would match.
bool ContainsCategory(const ShopOffer& offer, ShopOfferCategory category) {
    if (!offer.CategoryList().empty()) return std::ranges::count(offer.CategoryList(), category) > 0;
    return offer.Category() == category;
}

bool IsFirstPurchase(const ShopOffer& offer) {
    return ContainsCategory(offer, ShopOfferCategory::FirstPurchase);
}

// Only the first category decides, unlike ContainsCategory, which searches the whole list. None in
// first place gives no value even when other categories follow it.
std::optional<ShopOfferCategory> TryGetShopOfferCategory(const ShopOffer& offer) {
    const ShopOfferCategory first = GetCategoryList(offer).front();
    if (first == ShopOfferCategory::None) {
        Logs::Shop.Error().Write("There is no shop offer category for " + offer.Id() + "!");
        return std::nullopt;
    }
    return first;
}

std::optional<std::string> ToProductDefinition(const ShopOffer& offer) {
    if (offer.PriceType() == ShopOfferPriceType::IAP) return offer.Id();
    Logs::IAP.Error().Write("Trying to convert the non-IAP offer " + offer.Id() + " to IAP. Aborting.");
    return std::nullopt;
}

// An offer without a category is booked as Undefined, while a category that has no case of its own
// is booked as a pack.
FinancialOperationId GetFinancialOperationId(const ShopOffer& offer) {
    using C = ShopOfferCategory;
    using F = FinancialOperationId;
    const auto category = TryGetShopOfferCategory(offer);
    if (!category) return F::Undefined;
    switch (*category) {
        case C::Airlines: return F::AirlineUnlock;
        case C::Liveries: return F::LiveryObjectiveReward;
        case C::RazOriri: return F::HardCurrencyShopPurchase;
        case C::Tokens: return F::TokensShopPurchase;
        case C::Dollars: return F::SoftCurrencyShopPurchase;
        case C::Airport: return F::AirportUnlock;
        case C::SkipTimes: return F::SkipTimeShopPurchase;
        case C::RecurringReward: return F::RecurringReward;
        case C::Worksites: return F::WorksiteShopPurchase;
        // Gives the same result as the default, but is kept apart so that an unknown category
        // leaves an error line.
        case C::Unknown:
            Logs::Shop.Error().Write("There is no Financial Operation Id for " + ToString(*category));
            return F::PackShopPurchase;
        default: return F::PackShopPurchase;
    }
}

// The backend is asked last, once the category and the contents have qualified. A single content
// that is not a currency, or whose currency has no info, rules the offer out.
bool CanBeDoubled(const ShopOffer& offer) {
    if (!ContainsCategory(offer, ShopOfferCategory::RazOriri)) return false;
    const bool allHardCurrency = std::ranges::all_of(*offer.Content(), [](const ShopOfferContent& each) {
        if (each.Type() != ShopOfferContentType::Currency) return false;
        const Ref<CurrencyInfo> info = CurrencyManager::GetInfo(each.Id);
        return info && info->Type() == CurrencyType::HardCurrency;
    });
    return allHardCurrency && BackendShopEvent::IsPackDoubled(offer.Id());
}

// A sticker with neither image, text nor title has nothing to show and counts as absent.
bool HasSticker(const ShopOffer& offer) {
    const auto& sticker = offer.Sticker();
    return sticker && (!sticker->ImageUrl.empty() || !sticker->Text.empty() || !sticker->Title.empty());
}

bool HasPromotionSticker(const ShopOffer& offer) {
    const auto& sticker = offer.PromotionSticker();
    return sticker && (!sticker->ImageUrl.empty() || !sticker->Text.empty() || !sticker->Title.empty());
}

// The offer's own setting wins, even when it is false. Without one, only purchases in game
// currency ask for confirmation.
bool DisplayConfirmationPurchasePopup(const ShopOffer& offer) {
    return offer.DisplayConfirmationPurchase().value_or(offer.PriceType() == ShopOfferPriceType::GameCurrency);
}

// The pointer leads into the given texts, so it is valid only while they live unchanged; do not
// pass a temporary and keep the result.
const std::string* TranslationOf(const ShopOfferTexts& texts, const std::string& language) {
    if (!texts) return nullptr;
    const auto found = std::ranges::find(*texts, language, &std::pair<std::string, std::string>::first);
    return found != texts->end() ? &found->second : nullptr;
}

// A code such as "pt-BR" becomes "pt", so regional variants share one text.
std::string OfferLanguage() {
    return Translations::CurrentLanguageCode().substr(0, 2);
}

// Tries the current language, then the first text of the offer. No texts at all give an empty name
// without a warning.
std::string LocalizedName(const ShopOffer& offer) {
    const ShopOfferTexts& names = offer.Names();
    if (!names || names->empty()) return "";
    const std::string language = OfferLanguage();
    const std::string* name = TranslationOf(names, language);
    // Arabic text returns here, reshaped for display, and so skips the lookup in the translations
    // below.
    if (name && language == "ar") return FixRightToLeft(*name);
    if (!name) {
        Logs::Shop.Warning().Write("Name translation not found for current language code " + language + " in " +
                                   offer.Id());
        // The front exists because an empty list has already returned above.
        name = &names->front().second;
    }
    return Translations::Find(*name).value_or(*name);
}

namespace {

// A currency without info shows its id in place of an icon.
std::string PriceOf(std::int64_t amount, const std::string& currency, const char* separator) {
    const Ref<CurrencyInfo> info = CurrencyManager::GetInfo(currency);
    const std::string icon = info ? fmt::format("<sprite={0} tint=1>", info->SpriteAtlasIndex()) : currency;
    return AbbreviationUtility::Format(amount, AbbreviationMode::Short) + separator + "<color=#FFFFFF>" + icon +
           "</color>";
}

}  // namespace

std::string FormattedPriceString(const ShopOffer& offer) {
    switch (offer.PriceType()) {
        case ShopOfferPriceType::GameCurrency: {
            // This is the price of the next purchase, so with a list of prices the text changes as
            // the player buys. Anything below 1, including a missing price, is shown as free.
            const std::int64_t amount = GetFormattedInGameCurrencyPrice(offer);
            if (amount < 1) return Translations::Translate("BaseTranslation/Free");
            return PriceOf(amount, offer.Price() ? offer.Price()->Currency : "", "");
        }
        case ShopOfferPriceType::IAP: return IAPManager::GetProductFormattedPrice(offer.Id());
        case ShopOfferPriceType::Ad: return "<sprite=23 tint=1>";
        default: throw std::out_of_range("shopOfferPriceType");
    }
}

// Only game currency has an original price here: store and ad offers give an empty text, and an
// unknown price type throws.
std::string FormattedOriginalPrice(const ShopOffer& offer) {
    if (offer.PriceType() == ShopOfferPriceType::Unknown) throw std::out_of_range("shopOfferPriceType");
    if (offer.PriceType() != ShopOfferPriceType::GameCurrency || !offer.OriginalPrice()) return "";
    return PriceOf(offer.OriginalPrice()->Amount, offer.OriginalPrice()->Currency, " ");
}

// The sticker is checked before CanBeDoubled, so the backend is not asked about an offer that has
// nothing to display.
bool HasDoubledSticker(const ShopOffer& offer) {
    const auto& sticker = offer.DoubledSticker();
    return sticker && (!sticker->ImageUrl.empty() || !sticker->Text.empty() || !sticker->Title.empty()) &&
           CanBeDoubled(offer);
}

// The offer's own url is tested for presence and not for content, so one that is set but empty is
// returned as it is.
std::string GetBackgroundUrl(const ShopOffer& offer) {
    if (offer.BackgroundUrl()) return *offer.BackgroundUrl();
    const char* kind = nullptr;
    // These words become part of the image's file name, so changing the spelling of one requests a
    // different file.
    switch (offer.Type()) {
        case ShopOfferType::SmallOffer: kind = "Small"; break;
        case ShopOfferType::BigOffer: kind = "Big"; break;
        case ShopOfferType::MultipleOffer: kind = "Multiple"; break;
        case ShopOfferType::GiganticOffer: kind = "Gigentic"; break;
        default: throw std::out_of_range("shopOfferType");
    }
    return IContentBucket::Instance().UrlOf(
        fmt::format("/images/shop_content_bg/SP_Shop_OfferBg_{}_Zadezar.png", kind));
}

bool ByAirport(const ShopOffer& offer) {
    return offer.DisplayRules().ByAirport.value_or(false);
}

// Both the start and the period are needed: a period alone leaves the offer outside the cycle
// logic.
bool IsPeriodic(const ShopOffer& offer) {
    return offer.DisplayRules().StartDate && offer.DisplayRules().Periodicty;
}

// Strictly earlier than now, so in the second of the reset date itself the old purchases still
// count.
bool IsResetLimitDateExceeded(const ShopOffer& offer) {
    const auto& reset = offer.DisplayRules().ResetLimitAt;
    return reset && *reset < static_cast<double>(Now());
}

bool HasOnlyPurchaseLimit(const ShopOffer& offer) {
    const auto& rules = offer.DisplayRules();
    return rules.PurchaseLimit && (!rules.PurchaseLimitByLevel || rules.PurchaseLimitByLevel->empty());
}

// Each entry is the level from which one more purchase is allowed. With entries 1, 5 and 10, a
// player of level 7 may buy twice. No value means that the offer has no such rule, while 0 means
// that the rule exists but the player has not reached its first level.
std::optional<int> TryCountEligiblePurchaseLimitByLevel(const ShopOffer& offer) {
    const auto& levels = offer.DisplayRules().PurchaseLimitByLevel;
    if (!levels || levels->empty()) return std::nullopt;
    const int level = PlayerLevel();
    return static_cast<int>(std::ranges::count_if(*levels, [&](int each) { return each <= level; }));
}

// A list of prices is a limit only together with rotation, where each price stands for one
// purchase. Without rotation the last price simply goes on.
bool HasPurchaseLimit(const ShopOffer& offer) {
    const auto& rules = offer.DisplayRules();
    return rules.PurchaseLimit || (rules.PurchaseLimitByLevel && !rules.PurchaseLimitByLevel->empty()) ||
           (HasPriceRotation(offer) && rules.PriceByAmount && !rules.PriceByAmount->empty());
}

// Narrows the offer's purchases in up to three steps: to the airport in play when the offer counts
// by airport, by the reset date once it has passed, and to the current cycle when asked for and
// the offer is periodic.
int CountedPurchases(const ShopOffer& offer, bool inCurrentCycle) {
    const auto& rules = offer.DisplayRules();
    const bool reset = IsResetLimitDateExceeded(offer);
    // The file's date is a double, and converting one outside the range of int64 is undefined,
    // hence the lower bound. No upper bound is needed, since a reset date that has passed is below
    // the current time.
    const auto resetAt = reset ? static_cast<std::int64_t>(std::max(std::trunc(*rules.ResetLimitAt), -9.2e18)) : 0;
    const bool cycle = inCurrentCycle && IsPeriodic(offer);
    const std::int64_t start = cycle ? GetLatestCycleStart(offer) : 0;
    const std::int64_t next = cycle ? GetNextCycleStart(offer) : 0;
    using namespace OfferPurchasedShopEventExtensions;
    const std::vector<Ptr<IShopEvent>> purchases = ShopPurchaseUtils::GetOfferPurchaseList(offer.Id());
    const auto here = [&](const Ptr<IShopEvent>& event) {
        return !ByAirport(offer) || event->AirportId == ShopPurchaseUtils::CurrentAirportId();
    };
    auto counted = purchases | std::views::filter(here);
    // Without a passed reset date the lowest possible time is the threshold, so one filter serves
    // both cases.
    auto sinceReset = IsDateExceeded(counted, reset ? resetAt : std::numeric_limits<std::int64_t>::min());
    if (!cycle) return static_cast<int>(std::ranges::distance(sinceReset));
    return static_cast<int>(
        std::ranges::distance(InPeriod(sinceReset, static_cast<double>(start), static_cast<double>(next))));
}

// The first rule that applies wins: rotation prices, then the limit by level, then the plain
// limit. If levels allow 2 and 3 purchases count, the result is -1. An offer without a limit also
// gives 0, so ask HasPurchaseLimit first to tell it from one that is used up.
int GetRemainingPurchaseCount(const ShopOffer& offer) {
    const auto& rules = offer.DisplayRules();
    if (HasPriceRotation(offer) && rules.PriceByAmount && !rules.PriceByAmount->empty()) {
        return static_cast<int>(rules.PriceByAmount->size()) - GetPurchaseCountInPriceRotation(offer);
    }
    const int counted = CountedPurchases(offer, true);
    if (const auto byLevel = TryCountEligiblePurchaseLimitByLevel(offer)) return *byLevel - counted;
    if (rules.PurchaseLimit) return *rules.PurchaseLimit - counted;
    return 0;
}

std::string FormattedLimit(const ShopOffer& offer) {
    if (!HasPurchaseLimit(offer)) return "";
    if (ByAirport(offer) && TryCountEligiblePurchaseLimitByLevel(offer)) {
        Logs::Shop.Error().Write(
            "There are {0} different limit conditions for {1}! Should only one (limit_by_level, limit_by_airport or "
            "limit)!",
            2, offer.Id());
    }
    return ReplaceAll(Translations::Translate("Menus/Shop/Base/Limit"), "#VALUE",
                      std::to_string(GetRemainingPurchaseCount(offer)));
}

bool HasPriceRotation(const ShopOffer& offer) {
    return offer.DisplayRules().PriceRotation.value_or(false);
}

// False when the offer has no rotation or no delay. Before any first purchase the recorded date is
// 0, so the whole Unix time is compared with the delay, and any delay shorter than that counts as
// passed.
bool HasDelayPassedSinceRotationFirstPurchase(const ShopOffer& offer) {
    const auto& delay = offer.DisplayRules().MinimumDelay;
    if (!HasPriceRotation(offer) || !delay) return false;
    return static_cast<double>(Now()) - ShopPurchaseUtils::GetRotationFirstPurchaseDate(offer) >= *delay;
}

// Counts the purchases since the rotation began, or 0 once the delay has run out. With a delay of
// 3600 and a start at 10000, at 12000 the purchases from 10000 to 12000 count; at 13600 the start
// is no longer later than now minus the delay, and the count falls back to 0.
int GetPurchaseCountInPriceRotation(const ShopOffer& offer) {
    const double delay = offer.DisplayRules().MinimumDelay.value_or(0);
    const double start = ShopPurchaseUtils::GetRotationFirstPurchaseDate(offer);
    const double now = static_cast<double>(Now());
    if (start <= now - delay) return 0;
    // After the return above, the start is later than now minus the delay, so this yields the
    // start. Both ends of the window are inclusive, so a purchase stamped with the start itself
    // counts.
    const double from = std::max(now - delay, start);
    return static_cast<int>(
        std::ranges::count_if(ShopPurchaseUtils::GetOfferPurchaseList(offer.Id()), [&](const auto& each) {
            const auto stamp = static_cast<double>(each->Timestamp);
            return from <= stamp && stamp <= now;
        }));
}

// True when every price of the rotation has been used. An offer without a list of prices cannot
// exceed it.
bool HasExceededPriceRotationPurchases(const ShopOffer& offer) {
    const auto& prices = offer.DisplayRules().PriceByAmount;
    return prices && !prices->empty() && GetPurchaseCountInPriceRotation(offer) >= static_cast<int>(prices->size());
}

// With rotation, the count in the current rotation is the index of the price: for 100, 200, 300
// and one purchase the next costs 200. After the delay it is 100 again.
std::int64_t GetFormattedInGameCurrencyPrice(const ShopOffer& offer) {
    const auto& prices = offer.DisplayRules().PriceByAmount;
    if (HasPriceRotation(offer) && prices && !prices->empty()) {
        const int last = static_cast<int>(prices->size()) - 1;
        const int index = HasDelayPassedSinceRotationFirstPurchase(offer)
                              ? 0
                              : std::min(GetPurchaseCountInPriceRotation(offer), last);
        return (*prices)[static_cast<std::size_t>(index)];
    }
    // Without a list the plain price applies, and 0 when there is none.
    if (!prices || prices->empty()) return offer.Price() ? offer.Price()->Amount : 0;
    // Without rotation the price climbs with every purchase in the history, whatever the cycle or
    // reset date, and stays at the last entry. An offer counted by airport climbs separately in
    // each airport.
    const auto purchases = ShopPurchaseUtils::GetOfferPurchaseList(offer.Id());
    const auto bought = std::ranges::count_if(purchases, [&](const auto& each) {
        return !ByAirport(offer) || each->AirportId == ShopPurchaseUtils::CurrentAirportId();
    });
    return (*prices)[static_cast<std::size_t>(std::min<std::int64_t>(bought, std::ssize(*prices) - 1))];
}

// Adds whole periods to the start date. With start 1000, period 300 and now 1700, 700 seconds have
// elapsed, which holds 2 periods and gives 1600. Division truncates toward zero, so at 900 the
// result is 1000, still ahead, and CanBePurchased takes the offer as not yet open.
std::int64_t GetLatestCycleStart(const ShopOffer& offer) {
    const auto& rules = offer.DisplayRules();
    const std::int64_t start = rules.StartDate.value_or(0);
    const std::int64_t period = rules.Periodicty.value_or(0);
    // Wide enough for any dates that a file may hold.
    const __int128 elapsed = static_cast<__int128>(Now()) - start;
    // A missing or zero period would divide by zero; zero cycles leave the start date itself.
    const __int128 cycles = period == 0 ? 0 : elapsed / period;
    const __int128 latest = start + cycles * period;
    // Clamped before narrowing, because a value outside int64 would otherwise wrap to an unrelated
    // date.
    return static_cast<std::int64_t>(std::clamp<__int128>(latest, std::numeric_limits<std::int64_t>::min(),
                                                          std::numeric_limits<std::int64_t>::max()));
}

// Added in the wide type too, since the latest start may already sit at the limit of int64.
std::int64_t GetNextCycleStart(const ShopOffer& offer) {
    const __int128 next =
        static_cast<__int128>(GetLatestCycleStart(offer)) + offer.DisplayRules().Periodicty.value_or(0);
    return static_cast<std::int64_t>(
        std::clamp<__int128>(next, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()));
}

// Restricts periodic offers only; for others the limits and dates are not looked at here.
bool CanBePurchased(const ShopOffer& offer) {
    if (!IsPeriodic(offer)) return true;
    const std::int64_t start = GetLatestCycleStart(offer);
    const std::int64_t now = Now();
    // The window includes its first second and excludes its last: a start of 1600 with a duration
    // of 100 is open from 1600 to 1699. Without a duration it is never open.
    const bool open = start <= now && now < start + offer.DisplayRules().ExpirationDuration.value_or(0);
    // The limit must be tested first, because the remaining count is also 0 for an offer that has
    // none.
    const bool exceeded = HasPurchaseLimit(offer) && GetRemainingPurchaseCount(offer) < 1;
    return open && !exceeded;
}

// An offer with rotation waits only after its prices are used up. Periodic offers then wait for
// the next cycle, the others for the minimum delay.
std::int64_t GetTimeUntilAvailable(const ShopOffer& offer) {
    const auto& rules = offer.DisplayRules();
    if (!rules.MinimumDelay && !rules.Periodicty) return 0;
    if (HasPriceRotation(offer) && !HasExceededPriceRotationPurchases(offer)) return 0;
    if (!IsPeriodic(offer)) {
        // A rotation's delay runs from the purchase that opened it, so later purchases do not
        // prolong the wait. Without rotation it runs from the latest purchase.
        const double reference = HasPriceRotation(offer) ? ShopPurchaseUtils::GetRotationFirstPurchaseDate(offer)
                                                         : ShopPurchaseUtils::GetPurchaseDate(offer);
        if (reference == 0) return 0;
        const double left = rules.MinimumDelay.value_or(0) - (static_cast<double>(Now()) - reference);
        // Rounded up so that a fraction of a second does not end the wait early. With a delay of
        // 3600 and a purchase 600 seconds ago, 3000 remain.
        return left > 0 ? static_cast<std::int64_t>(std::ceil(left)) : 0;
    }
    if (CanBePurchased(offer)) return 0;
    // Reached when the cycle's window is closed or its limit is used up. With a latest start of
    // 1600, a period of 300 and now at 1700, the wait is 200 seconds.
    return GetNextCycleStart(offer) - Now();
}

bool HasTimeUntilAvailable(const ShopOffer& offer) {
    const auto& rules = offer.DisplayRules();
    return (rules.MinimumDelay || rules.Periodicty) && GetTimeUntilAvailable(offer) > 0;
}

// Unlike GetTimeUntilAvailable, this counts down even while the rotation still has unused prices.
// It is 0 when no rotation has begun.
std::int64_t GetTimeUntilNextPriceRotation(const ShopOffer& offer) {
    const auto& delay = offer.DisplayRules().MinimumDelay;
    const double start = ShopPurchaseUtils::GetRotationFirstPurchaseDate(offer);
    if (!delay || !HasPriceRotation(offer) || start == 0) return 0;
    const double left = *delay - (static_cast<double>(Now()) - start);
    return left > 0 ? static_cast<std::int64_t>(std::ceil(left)) : 0;
}

// A periodic offer shows no timer while its window is closed or its limit is used up, even if it
// has an expiration date.
bool HasExpirationTimer(const ShopOffer& offer) {
    const auto& rules = offer.DisplayRules();
    return (rules.ExpirationDate || rules.ExpirationDuration) && CanBePurchased(offer);
}

double GetExpirationDate(const ShopOffer& offer) {
    if (!HasExpirationTimer(offer)) return 0;
    const auto& rules = offer.DisplayRules();
    // The date exists here, since the timer check requires a date or a duration. When both are
    // set, the duration takes precedence.
    if (!rules.ExpirationDuration) return *rules.ExpirationDate;
    const auto duration = static_cast<double>(*rules.ExpirationDuration);
    if (IsPeriodic(offer)) return static_cast<double>(GetLatestCycleStart(offer)) + duration;
    // A duration without cycles runs from the first view, so the first call for an unseen offer
    // starts the countdown. The view must be recorded: otherwise each call would start again from
    // now and the offer would never expire.
    Ptr<IShopEvent> view = ShopPurchaseUtils::GetOfferFirstTimeView(offer);
    if (!view) {
        view = ShopHistoryRecordFactory::CreateFirstTimeViewedEvent(offer.Id(), Now(),
                                                                    ShopPurchaseUtils::CurrentAirportId());
        ShopManager::History().RecordShopEvent(view);
    }
    return static_cast<double>(view->Timestamp) + duration;
}

// Negative once the date has passed. Without a timer the date is 0 and the result is minus the
// current time, so check HasExpirationTimer first.
double GetExpirationInSeconds(const ShopOffer& offer) {
    return GetExpirationDate(offer) - static_cast<double>(Now());
}

// The first content with a duration decides, and skip times are passed over. The time runs from
// the latest purchase and turns negative once it is over; for an offer never bought it runs from 0
// and is far below zero. With no such content it is 0.
double GetRemainingDurationSeconds(const ShopOffer& offer) {
    for (const ShopOfferContent& content : *offer.Content()) {
        if (!content.Duration || content.Type() == ShopOfferContentType::SkipTime) continue;
        return ShopPurchaseUtils::GetPurchaseDate(offer) + static_cast<double>(*content.Duration) -
               static_cast<double>(Now());
    }
    return 0;
}

TimeSpan GetRemainingDurationTimeSpan(const ShopOffer& offer) {
    const double seconds = GetRemainingDurationSeconds(offer);
    // The limits of a span, in seconds.
    constexpr double kMost = 922337203685.4775807, kLeast = -922337203685.4775808;
    if (seconds > kMost) {
        Logs::Shop.Error().Write("Remaining duration ({0} seconds) in {1} exceeds TimeSpan.MaxValue. Clamping to {2}.",
                                 seconds, offer.Id(), kMost);
        return TimeSpan::MaxValue();
    }
    if (seconds < kLeast) {
        Logs::Shop.Error().Write("Remaining duration ({0} seconds) in {1} is below TimeSpan.MinValue. Clamping to {2}.",
                                 seconds, offer.Id(), kLeast);
        return TimeSpan::MinValue();
    }
    return TimeSpan::FromSeconds(seconds);
}

// Takes the first duration of any content, including skip times, which GetRemainingDurationSeconds
// leaves out, so the two may refer to different contents.
std::int64_t GetAvailableDuration(const ShopOffer& offer) {
    for (const ShopOfferContent& content : *offer.Content()) {
        if (content.Duration) return *content.Duration;
    }
    return 0;
}

}  // namespace ShopOfferExtensions

}  // namespace paxhaven
