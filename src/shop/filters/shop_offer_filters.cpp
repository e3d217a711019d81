/*
 * Decides whether a shop offer may be shown, through a chain of small named tests that each answer
 * Success, Failure or Ignore. CreateShopOfferFilterChain builds the chain; each link wraps a
 * function that reads the offer's display rules or its contents and compares them with the
 * player's present state. Ignore is the answer when a test has nothing to judge, such as a rule
 * that is not set. The managers are fetched afresh on each call, so a verdict can change between
 * calls; a missing manager leads to Failure in some tests and to Ignore or a default in others.
 */
#include "shop/filters/shop_offer_filters.h"

#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable_extensions.h"
#include "airport/builder/catalog/builder_content_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data.h"
#include "app/content/service_manager.h"
#include "app/startup/airport.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/io/version.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/logging/logs.h"
#include "liveops/airports/airports_holder.h"
#include "liveops/events/live_event.h"
#include "liveops/events/live_event_data.h"
#include "liveops/events/live_event_manager.h"
#include "progression/licences/licence_screen_manager.h"
#include "services/backend/backend_manager.h"
#include "services/backend/backend_player_data.h"
#include "services/backend/player_segments.h"
#include "shop/history/shop_history.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_manager.h"
#include "shop/shop_utils.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"

namespace paxhaven {

namespace {

using R = ShopOfferFilterResult;
using T = ShopOfferContentType;
using namespace ShopOfferExtensions;

const auto& Rules(const ShopOffer& offer) {
    return offer.DisplayRules();
}

void Fault(const std::string& line) {
    Logs::Shop.Error().Write(line);
}

// Without a level manager the level counts as 0, so a minimum level of 1 or more fails while a
// maximum of 0 or more passes.
int Level() {
    const Ref<PlayerLevelManager>& levels = PlayerLevelManager::Instance();
    return levels ? levels->CurrentLevel() : 0;
}

// Empty both when there is no airline manager and when the manager has no data for the id. Callers
// cannot tell the two apart and answer Failure for either.
Ptr<PlayerAirline> PlayerAirlineOf(const std::string& id) {
    const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
    return airlines ? airlines->GetAirlinePlayerDataInCurrentAirport(id) : Ptr<PlayerAirline>();
}

// Runs a test over the contents of one type. The test returns true for a bad content, and the
// first bad one fails the whole offer: with three airlines of which the second is bad, the third
// is not looked at. An offer without that type is ignored, so the test may assume a content of it.
template <class Test>
R AnyFails(const ShopOffer& offer, T type, Test fails) {
    const auto contents = GetContentByType(offer, type);
    if (contents.empty()) return R::Ignore;
    for (const ShopOfferContent& content : contents) {
        if (fails(content)) return R::Failure;
    }
    return R::Success;
}

// The asset is loaded on the first call and kept, even if the load gave nothing, but its list is
// read anew each time. None means that the segments are not known; an empty list means that the
// player is in no segment. SegmentTest treats the two differently.
const std::optional<std::vector<PlayerSegment>>& Segments() {
    static const Ref<PlayerSegments> segments = Assets::Load<PlayerSegments>("services/PlayerSegments");
    static std::optional<std::vector<PlayerSegment>> none;
    return segments ? segments->List().Value() : none;
}

R VersionTest(const ShopOffer& offer, const std::optional<std::string>& rule, bool minimum) {
    if (!rule) return R::Ignore;
    const auto wanted = Version::Parse(*rule);
    const auto game = Version::Parse(Version::OfGame().ToString());
    // A version that cannot be parsed hides the offer rather than leaving the rule out, and is
    // both logged and reported as an issue.
    if (!wanted || !game) {
        const std::string message = "Invalid Filter: Could not parse app version " + *rule;
        Fault(message);
        DebugUtils::ReportIssue(AppVersionException(message));
        (void)offer;
        return R::Failure;
    }
    return (minimum ? *wanted <= *game : *wanted >= *game) ? R::Success : R::Failure;
}

// Looks at the first licence alone. An empty list counts as owned, so a caller that needs to know
// whether there is a licence at all must test for that itself.
bool HasLicenceOf(const std::vector<ShopOfferContent>& licences) {
    return licences.empty() || LicenseUtils::HasLicense(licences.front().Id);
}

// Asks whether the player can use the offer's airlines: each needs a haul licence that the player
// holds. First purchase offers are left out of this test.
R AirlineHaulType(const ShopOffer& offer) {
    if (!HasContentOfType(offer, T::Airline) || IsFirstPurchase(offer)) return R::Ignore;
    if (!GameEngine::Instance()) return R::Failure;
    for (const ShopOfferContent& content : GetContentByType(offer, T::Airline)) {
        const Ref<Airline> airline = GameData::GetAirline(ToLowerAscii(content.Id));
        if (!airline) {
            Fault("No airline found with id " + content.Id);
            return R::Failure;
        }
        const auto licences = GetContentByType(offer, T::Licence);
        // A licence that comes with the offer and that the player still lacks lets the offer pass
        // at once, before the haul types of this airline or of later ones are compared.
        if (!licences.empty() && !HasLicenceOf(licences)) return R::Success;
        if (!LicenseUtils::HasHaulLicence(airline->HaulTypes())) return R::Failure;
    }
    return R::Success;
}

// Passes only while the event named by the rule is the main event and in progress. An event pack
// must name its event: without an id it fails, whereas any other offer without one is ignored.
R LiveEventTest(const ShopOffer& offer) {
    const auto& id = Rules(offer).EventId;
    const bool eventPack = ContainsCategory(offer, ShopOfferCategory::EventPacks);
    if (!id && !eventPack) return R::Ignore;
    if (!id) return R::Failure;
    const Ref<LiveEventManager>& events = LiveEventManager::Instance();
    // Data can only be set when the manager exists, so the check below covers both, and the
    // manager is used after it without a check of its own.
    const Ref<LiveEventData> data = events ? events->GetLiveEventDefinitionById(*id) : Ref<LiveEventData>();
    if (!data) {
        Fault("Invalid Filter: No existing event with id " + *id + " in offer " + offer.Id());
        return R::Failure;
    }
    const Ptr<paxhaven::LiveEvent> main = events->MainEvent().Value();
    const bool inProgress = events->MainEventInProgress() && main && main->Data() && main->Data()->Id() == data->Id();
    return inProgress ? R::Success : R::Failure;
}

// Serves both the included and the excluded list. With the player in segment A and a list of A and
// B, the included rule passes and the excluded one fails. Unknown segments fail both. A list that
// is set but empty still counts: as an included list it fails everyone, as an excluded list
// nobody, provided the segments are known.
R SegmentTest(const ShopOffer& offer, const std::optional<std::vector<std::string>>& listed, bool included) {
    if (!listed) return R::Ignore;
    const auto& segments = Segments();
    if (!segments) {
        Fault(fmt::format("The player segments are missing because the backend is not initialised: {} cannot be {}",
                          offer.Id(), included ? "included" : "excluded"));
        return R::Failure;
    }
    const bool member = std::ranges::any_of(
        *segments, [&](const PlayerSegment& segment) { return std::ranges::count(*listed, segment.Id) > 0; });
    return member == included ? R::Success : R::Failure;
}

// Works like SegmentTest on the current airport's id, except that an empty list is ignored like a
// missing one. Without a current airport both kinds of list fail.
R AirportList(const ShopOffer& offer, const std::optional<std::vector<std::string>>& listed, bool included) {
    if (!listed || listed->empty()) return R::Ignore;
    const Ref<AirportData> airport = Airport::Current();
    if (!airport) {
        Fault("There is no current airport! " + offer.Id() + " failed and would not be included!");
        return R::Failure;
    }
    const bool listedHere = std::ranges::count(*listed, airport->Id()) > 0;
    return listedHere == included ? R::Success : R::Failure;
}

// Gives a plain function the filter interface, so that a rule needs no class of its own.
struct Filter final : IShopOfferFilter {
    Filter(std::string name, Function<R(const ShopOffer&)> test) : _name(std::move(name)), _test(std::move(test)) {}
    R IsSatisfied(const ShopOffer& offer) const override { return _test(offer); }
    std::string Name() const override { return _name; }

private:
    std::string _name;
    Function<R(const ShopOffer&)> _test;
};

// Takes the condition for failing, not for passing, so the comparisons handed to it are written in
// the negative. It cannot give Ignore; that has to be returned before the call.
R Verdict(bool fails) {
    return fails ? R::Failure : R::Success;
}

}  // namespace

// Builds a new chain on each call and hands it over to the caller. The filters stand in the order
// in which they are added.
std::vector<std::unique_ptr<IShopOfferFilter>> CreateShopOfferFilterChain() {
    std::vector<std::unique_ptr<IShopOfferFilter>> chain;
    const auto add = [&](std::string name, Function<R(const ShopOffer&)> test) {
        chain.push_back(std::make_unique<Filter>(std::move(name), std::move(test)));
    };
    add("JsonValidShopOfferFilter", [](const ShopOffer& offer) {
        if (offer.PriceType() == ShopOfferPriceType::Unknown) {
            Fault("Price type " + ToString(offer.PriceType()) + " in " + offer.Id() + " is not handled or recognized!");
            return R::Failure;
        }
        if (offer.Type() == ShopOfferType::Unknown) {
            Fault("Type " + ToString(offer.Type()) + " in " + offer.Id() + " is not handled or recognized!");
            return R::Failure;
        }
        // An unknown category fails the offer without a log line, unlike the two checks above. One
        // unknown entry in the list is enough, even beside known ones.
        return Verdict(offer.Category() == ShopOfferCategory::Unknown ||
                       std::ranges::count(offer.CategoryList(), ShopOfferCategory::Unknown) > 0);
    });
    // AnyFails answers Ignore for an offer without contents, so emptiness has to be caught by a
    // test of its own.
    add("EmptyOfferShopOfferFilter", [](const ShopOffer& offer) { return Verdict(offer.Content()->empty()); });
    // With a limit of 3, the offer passes after two counted purchases and fails after the third.
    // The limit is read without a check, so HasOnlyPurchaseLimit may be true only when one is set.
    // Periodic offers are ignored here.
    add("PurchaseLimitShopOfferFilter", [](const ShopOffer& offer) {
        if (!HasOnlyPurchaseLimit(offer) || IsPeriodic(offer)) return R::Ignore;
        return Verdict(CountedPurchases(offer, false) >= *Rules(offer).PurchaseLimit);
    });
    // The limit depends on the player's level; none means that the rule does not apply. A limit of
    // 0 fails before any purchase, since 0 >= 0.
    add("PurchaseLimitByLevelShopOfferFilter", [](const ShopOffer& offer) {
        const auto eligible = TryCountEligiblePurchaseLimitByLevel(offer);
        if (!eligible || IsPeriodic(offer)) return R::Ignore;
        return Verdict(CountedPurchases(offer, false) >= *eligible);
    });
    // One bundle bought, whichever it was, ends all first purchase offers.
    add("FirstPurchaseShopOfferFilter", [](const ShopOffer& offer) {
        if (!IsFirstPurchase(offer)) return R::Ignore;
        return Verdict(!BackendManager::PlayerData().BoughtBundles().empty());
    });
    // Together with the expiration date this makes a window that includes both ends: from 100 to
    // 200, the offer passes at 100 and at 200 and fails at 99 and 201.
    add("StartDateShopOfferFilter", [](const ShopOffer& offer) {
        const auto& start = Rules(offer).StartDate;
        if (!start) return R::Ignore;
        return Verdict(ShopPurchaseUtils::Now() < *start);
    });
    add("ExpirationDateShopOfferFilter", [](const ShopOffer& offer) {
        const auto& end = Rules(offer).ExpirationDate;
        if (!end) return R::Ignore;
        return Verdict(*end < static_cast<double>(ShopPurchaseUtils::Now()));
    });
    // The time runs from the player's first view of the offer, not from a fixed date. Seen at 1000
    // with a duration of 600, it passes up to and including 1600.
    add("ExpirationDurationShopOfferFilter", [](const ShopOffer& offer) {
        const auto& duration = Rules(offer).ExpirationDuration;
        if (!duration || IsPeriodic(offer)) return R::Ignore;
        const Ptr<IShopEvent> view = ShopPurchaseUtils::GetOfferFirstTimeView(offer);
        // Not seen yet means that the time has not begun, so the offer must not fail here.
        if (!view) return R::Ignore;
        return Verdict(view->Timestamp + *duration < ShopPurchaseUtils::Now());
    });
    // Both level bounds are inclusive: a minimum of 5 passes at level 5, and a maximum of 10 in
    // the next filter passes at level 10.
    add("PlayerMinLevelShopOfferFilter", [](const ShopOffer& offer) {
        const auto& level = Rules(offer).MinPlayerLevel;
        return level ? Verdict(Level() < *level) : R::Ignore;
    });
    add("PlayerMaxLevelShopOfferFilter", [](const ShopOffer& offer) {
        const auto& level = Rules(offer).MaxPlayerLevel;
        return level ? Verdict(*level < Level()) : R::Ignore;
    });
    add("MinAppVersionShopOfferFilter",
        [](const ShopOffer& offer) { return VersionTest(offer, Rules(offer).MinAppVersion, true); });
    add("MaxAppVersionShopOfferFilter",
        [](const ShopOffer& offer) { return VersionTest(offer, Rules(offer).MaxAppVersion, false); });
    add("LiveEventShopOfferFilter", LiveEventTest);
    add("HaulTypeLicenseRequiredShopOfferFilter", [](const ShopOffer& offer) {
        const auto& licence = Rules(offer).HaulTypeLicense;
        if (!licence) return R::Ignore;
        if (!Airport::Current()) {
            Fault("Current airport is null");
            return R::Ignore;
        }
        return Verdict(!LicenseUtils::HasLicense(*licence));
    });
    // Selling an airline makes sense only while it is locked, so one that is already unlocked
    // fails the offer, as does one without player data.
    add("AirlineUnlockShopOfferFilter", [](const ShopOffer& offer) {
        if (!HasContentOfType(offer, T::Airline)) return R::Ignore;
        // Has to come before the airline lookup, whose empty answer would turn a missing airport
        // into a Failure instead of Ignore.
        if (!Airport::Current()) {
            Fault("Current airport is null");
            return R::Ignore;
        }
        return AnyFails(offer, T::Airline, [](const ShopOfferContent& content) {
            const Ptr<PlayerAirline> airline = PlayerAirlineOf(content.Id);
            return !airline || airline->IsUnlocked().Value();
        });
    });
    // Judges by the first livery alone and asks only that the game data has it.
    add("LiveryUnlockShopOfferFilter", [](const ShopOffer& offer) {
        const auto liveries = GetContentByType(offer, T::Livery);
        if (liveries.empty()) return R::Ignore;
        if (GameData::GetAircraftLivery(liveries.front().Id)) return R::Success;
        Fault("No livery found with id " + liveries.front().Id);
        return R::Failure;
    });
    // The service must exist and be available. Without a service manager the lookup stays empty,
    // so the offer fails and the service is logged as not found.
    add("ServiceUnlockShopOfferFilter", [](const ShopOffer& offer) {
        return AnyFails(offer, T::Service, [](const ShopOfferContent& content) {
            const Ref<ServiceManager>& services = ServiceManager::Instance();
            const Ref<Service> service = services ? services->Get(content.Id) : Ref<Service>();
            if (!service) Fault("No service found with id " + content.Id);
            return !service || !services->IsAvailable(service);
        });
    });
    // Rejects nothing: several licences are only logged, since HasLicenceOf reads just the first.
    add("LicenseUnlockShopOfferFilter", [](const ShopOffer& offer) {
        const auto licences = GetContentByType(offer, T::Licence);
        if (licences.empty()) return R::Ignore;
        if (licences.size() > 1) Fault("Invalid Content: Multiple licenses, only one is supported. Taking first!");
        return R::Success;
    });
    // A worksite that is unknown or already unlocked fails the offer. The engine is checked before
    // the airport, so with both missing the answer is Failure, not Ignore.
    add("WorksiteUnlockShopOfferFilter", [](const ShopOffer& offer) {
        if (!HasContentOfType(offer, T::Worksite)) return R::Ignore;
        if (!GameEngine::Instance()) return R::Failure;
        if (!Airport::Current()) {
            Fault("Current airport is null");
            return R::Ignore;
        }
        return AnyFails(offer, T::Worksite, [](const ShopOfferContent& content) {
            const Ref<BuildableConfiguration> worksite = GameEngineBuildableManager::GetWorksite(content.Id);
            return !worksite || BuildableExtensions::IsWorksiteUnlocked(*worksite);
        });
    });
    add("IncludedSegmentShopOfferFilter",
        [](const ShopOffer& offer) { return SegmentTest(offer, Rules(offer).IncludedSegments, true); });
    add("ExcludedSegmentShopOfferFilter",
        [](const ShopOffer& offer) { return SegmentTest(offer, Rules(offer).ExcludedSegments, false); });
    add("HiddenShopOfferFilter",
        [](const ShopOffer& offer) { return Verdict(ContainsCategory(offer, ShopOfferCategory::Hidden)); });
    // Fails for an airport that the game data does not know or that is already unlocked. Without
    // an airports holder, a known airport counts as still locked and passes.
    add("AirportUnlockShopOfferFilter", [](const ShopOffer& offer) {
        return AnyFails(offer, T::Airport, [](const ShopOfferContent& content) {
            if (!GameData::GetAirport(content.Id)) {
                Fault("No airport found with id " + content.Id);
                return true;
            }
            const Ref<AirportsHolder>& airports = AirportsHolder::Instance();
            return airports && airports->IsAirportUnlocked(content.Id);
        });
    });
    add("CurrencyValidShopOfferFilter", [](const ShopOffer& offer) {
        return AnyFails(offer, T::Currency, [](const ShopOfferContent& content) {
            if (CurrencyManager::GetInfo(content.Id)) return false;
            Fault("No currency found with id " + content.Id);
            return true;
        });
    });
    add("AirlineHaulTypeShopOfferFilter", AirlineHaulType);
    // All listed airlines must be unlocked; the first that is missing or locked settles it. An
    // empty list is ignored.
    add("AirlineRequiredShopOfferFilter", [](const ShopOffer& offer) {
        const auto& required = Rules(offer).AirlinesRequired;
        if (!required || required->empty()) return R::Ignore;
        for (const std::string& id : *required) {
            const Ptr<PlayerAirline> airline = PlayerAirlineOf(id);
            if (!airline) Fault("No airline found with id " + id);
            if (!airline || !airline->IsUnlocked().Value()) return R::Failure;
        }
        return R::Success;
    });
    // An airline without pass data fails just like one whose pass is completed: in both cases
    // there is no rank left to sell.
    add("AirlinePassCompletedShopOfferFilter", [](const ShopOffer& offer) {
        return AnyFails(offer, T::AirlinePassRank, [](const ShopOfferContent& content) {
            const Ptr<PlayerAirline> airline = PlayerAirlineOf(content.Id);
            return !airline || !airline->PassData() || airline->PassData()->Completed().Value();
        });
    });
    // A locked airline is accepted only if the offer contains an airline as well. The inner test
    // captures the offer by reference, which holds because AnyFails runs it before returning.
    add("AirlinePassSegmentValidShopOfferFilter", [](const ShopOffer& offer) {
        return AnyFails(offer, T::AirlinePassSegment, [&](const ShopOfferContent& content) {
            const Ptr<PlayerAirline> airline = PlayerAirlineOf(content.Id);
            return !airline || airline->HasReachedMaxSegment() || airline->HasOnlyOneSegment() ||
                   (!airline->IsUnlocked().Value() && !HasContentOfType(offer, T::Airline));
        });
    });
    add("RecurringRewardAvailableShopOfferFilter", [](const ShopOffer& offer) {
        return AnyFails(offer, T::RecurringReward, [](const ShopOfferContent& content) {
            const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance();
            return !manager || !manager->IsRecurringRewardRetrieved(content.Id);
        });
    });
    add("AirlinePassValidShopOfferFilter", [](const ShopOffer& offer) {
        if (!HasContentOfType(offer, T::AirlinePassRank) && !HasContentOfType(offer, T::AirlinePassSegment)) {
            return R::Ignore;
        }
        for (const ShopOfferContent& content : GetContentByTypes(offer, {T::AirlinePassRank, T::AirlinePassSegment})) {
            if (!PlayerAirlineOf(content.Id)) return R::Failure;
        }
        return R::Success;
    });
    add("BuildableAvailableShopOfferFilter", [](const ShopOffer& offer) {
        // Without this check the helper below would answer false for every buildable, and a
        // missing builder would fail the offer instead of leaving it undecided.
        if (!BuilderContentManager::Instance()) return R::Ignore;
        return AnyFails(offer, T::Buildable, [](const ShopOfferContent& content) {
            return !ShopUtils::IsBuildableAvailableCurrentInAirport(content.Id);
        });
    });
    add("IncludedAirportShopOfferFilter",
        [](const ShopOffer& offer) { return AirportList(offer, Rules(offer).IncludedAirports, true); });
    add("ExcludedAirportShopOfferFilter",
        [](const ShopOffer& offer) { return AirportList(offer, Rules(offer).ExcludedAirports, false); });
    // A single content of unknown type fails the whole offer, even if the others are known.
    add("ContentValidShopOfferFilter",
        [](const ShopOffer& offer) { return Verdict(HasContentOfType(offer, T::Unknown)); });
    add("AllContentAlreadyUnlocked", [](const ShopOffer& offer) { return Verdict(IsOfferCompletelyConverted(offer)); });
    // Searches the purchase history for any of the excluded offers. One such purchase is enough,
    // however long ago it was made.
    add("ExcludedOtherOfferShopOfferFilter", [](const ShopOffer& offer) {
        const auto& excluded = Rules(offer).ExcludedOtherPacks;
        if (!excluded) return R::Ignore;
        for (const Ptr<IShopEvent>& event : ShopManager::History().EventsOf(ShopEventType::Purchase)) {
            if (std::ranges::count(*excluded, event->OfferId) > 0) return R::Failure;
        }
        return R::Success;
    });
    return chain;
}

namespace ShopUtils {

// Compares the id with what the builder currently has available, skipping null entries. False also
// when there is no builder, so callers that must tell the two apart check for it first.
bool IsBuildableAvailableCurrentInAirport(std::string_view buildableId) {
    const Ref<BuilderContentManager>& builder = BuilderContentManager::Instance();
    if (!builder) return false;
    return std::ranges::any_of(builder->Available(), [&](const Ref<BuildableConfiguration>& each) {
        return each && each->Id() == buildableId;
    });
}

}  // namespace ShopUtils

}  // namespace paxhaven
