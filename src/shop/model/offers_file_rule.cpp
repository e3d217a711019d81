/*
 * Checks the shop's offers file against the rest of the game's content and logs what does not fit.
 * The rule at the end reads the file with ShopOfferReader and hands each offer it returns to
 * CheckOffer, which compares it with sets of known ids and with the published store and catalogue.
 * Faults travel back through a callback that puts the file and the offer's id in front. A fault
 * does not stop the check, so one run can report several for the same offer; an exception does end
 * it.
 */
#include <set>

#include "airlines/liveries/livery.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/vehicle_info.h"
#include "economy/wallet/currency_info.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/io/version.h"
#include "engine/io/yaml.h"
#include "progression/licences/licence.h"
#include "shop/model/shop_offer.h"
#include "shop/rules/shop_offer_extensions.h"

namespace paxhaven {

namespace {

using T = ShopOfferContentType;

template <class Config>
std::set<std::string> IdsOf() {
    std::set<std::string> ids;
    for (const Ref<Config>& each : Assets::LoadAllOfType<Config>()) ids.insert(each->Id());
    return ids;
}

// A file that is not there reads as an empty object, so the lists taken from it are empty and
// raise no error. Offers sold by IAP are then reported, since their ids are not found.
Json Published(const std::string& file) {
    const auto path = ContentFolders::Find("remote/" + file);
    return path ? YamlDocument::Load(*path)->Root() : Json::object();
}

/// What the store sells and what the backend's catalogue bundles.
std::pair<std::set<std::string>, std::set<std::string>> StoreAndCatalogue() {
    std::set<std::string> products, bundles;
    for (const Json& each : Published("store.yaml").value("products", Json::array()))
        products.insert(each.value("id", ""));
    for (const Json& each : Published("title.yaml").value("catalog", Json::array())) {
        // An entry without a bundle is left out, so an offer whose id names such an entry still
        // counts as having none.
        if (each.contains("bundle")) bundles.insert(each.value("id", ""));
    }
    return {products, bundles};
}

void CheckOffer(const ShopOffer& offer, const std::function<void(const std::string&)>& fault) {
    // Loaded once, at the first offer checked, and kept for the life of the program: content
    // loaded later does not reach these sets.
    static const auto currencies = IdsOf<CurrencyInfo>();
    static const auto liveries = IdsOf<Livery>();
    static const auto airlines = IdsOf<Airline>();
    static const auto airports = IdsOf<AirportData>();
    static const auto vehicles = IdsOf<VehicleInfo>();
    static const auto buildables = IdsOf<BuildableConfiguration>();
    static const auto licences = IdsOf<LicenceScreenLicenceData>();
    static const auto [products, bundles] = StoreAndCatalogue();
    const auto& rules = offer.DisplayRules();
    if (offer.Id().empty()) fault("an offer has no id");
    if (offer.PriceType() == ShopOfferPriceType::Unknown) fault("its price type is unknown");
    if (offer.Type() == ShopOfferType::Unknown) fault("its card type is unknown");
    for (const ShopOfferCategory category : ShopOfferExtensions::GetCategoryList(offer)) {
        if (category == ShopOfferCategory::Unknown) fault("a category is unknown");
    }
    // Its badge is filed under its single category: the tab that shows it counts it among the new offers only then.
    if (!ShopOfferExtensions::ContainsCategory(offer, offer.Category()))
        fault("its category is none of those it shows in (category_list)");
    if (offer.Content()->empty()) fault("it gives nothing");
    if (ShopOfferExtensions::IsPeriodic(offer) && !rules.ExpirationDuration) {
        fault("it comes back in cycles but has no expiration_duration");
    }
    // A missing price_rotation counts as false, so only offers that ask for rotation need the
    // delay.
    if (rules.PriceRotation.value_or(false) && !rules.MinimumDelay)
        fault("its prices rotate but it has no minimum_delay");
    if (ShopOfferExtensions::ContainsCategory(offer, ShopOfferCategory::EventPacks) && !rules.EventId) {
        fault("an event pack names no event_id");
    }
    for (const auto& version : {rules.MinAppVersion, rules.MaxAppVersion}) {
        if (version && !Version::Parse(*version)) fault("\"" + *version + "\" is no version of two to four numbers");
    }
    if (rules.HaulTypeLicense && !licences.contains(*rules.HaulTypeLicense)) {
        fault("no licence is called " + *rules.HaulTypeLicense);
    }
    // The offer's own id is the key in both places. The two lookups are separate, so an id known
    // to neither gives two faults.
    if (offer.PriceType() == ShopOfferPriceType::IAP) {
        if (!products.contains(offer.Id())) fault("the store does not sell it (content/remote/store.yaml)");
        if (!bundles.contains(offer.Id()))
            fault("the backend's catalogue has no bundle for it (content/remote/title.yaml)");
    }
    // The price is tested for presence before its currency is read; an offer with no price at all
    // gets this same fault.
    if (offer.PriceType() == ShopOfferPriceType::GameCurrency &&
        (!offer.Price() || !currencies.contains(offer.Price()->Currency))) {
        fault("its price is in no currency of the wallet");
    }
    for (const ShopOfferContent& content : *offer.Content()) {
        const auto known = [&](const std::set<std::string>& ids, const char* what) {
            if (!ids.contains(content.Id)) fault(fmt::format("no {} is called {}", what, content.Id));
        };
        switch (content.Type()) {
            case T::Unknown: fault("a content is of no known type"); break;
            case T::Licence:
            case T::Service: fault("licences and services are won, never sold"); break;
            case T::Currency:
                // The amount compared is the one after the multiplier, and an equal one is a fault
                // too: 5000 for 5000 is reported, 4999 for 5000 is not. A price of zero, or one in
                // another currency, is not compared.
                known(currencies, "currency");
                // Paying 5K dollars for 20K dollars is no purchase but a gift with a price tag on it.
                if (offer.PriceType() == ShopOfferPriceType::GameCurrency && offer.Price() &&
                    offer.Price()->Amount > 0 && offer.Price()->Currency == content.Id &&
                    content.MultipliedAmount() >= offer.Price()->Amount)
                    fault("it gives back at least as much of the money it costs");
                break;
            case T::Livery:
            // An aircraft is named by the id of a livery, so both types share one set.
            case T::Aircraft: known(liveries, "livery"); break;
            case T::Airline:
            case T::AirlinePassRank:
            case T::AirlinePassSegment: known(airlines, "airline"); break;
            case T::Airport: known(airports, "airport"); break;
            case T::Vehicle: known(vehicles, "vehicle"); break;
            case T::Buildable:
            case T::Worksite: known(buildables, "buildable"); break;
            case T::SkipTime:
                if (!content.Duration || !content.Order()) fault("a skip of time needs a duration and an order");
                break;
            case T::Worker:
            case T::Deliverer:
                // The id alone tells a temporary worker from the others. The search is
                // case-sensitive, and a worker whose id lacks the word may go without a duration.
                if (content.Id.find("temporary") != std::string::npos && !content.Duration) {
                    fault("a temporary worker needs a duration");
                }
                break;
            // Blueprints, skins and recurring rewards end up here: their ids are not looked up.
            default: break;
        }
    }
}

const ContentRule offersFileIsSound([] {
    const auto path = ContentFolders::Find("remote/shop/bundles.json");
    if (!path) return Log::Error("remote/shop/bundles.json: the offers file is missing");
    try {
        std::set<std::string> ids;
        // Offers that the reader leaves out show up only as warnings, so CheckOffer does not see
        // them and their ids do not count as taken.
        const ShopOfferList offers = ShopOfferReader::Read(
            ReadFile(*path), [&](const std::string& warning) { Log::Error("remote/shop/bundles.json: " + warning); });
        for (const Ptr<ShopOffer>& offer : offers) {
            // The second holder of an id is reported but still checked.
            if (!ids.insert(offer->Id()).second) Log::Error("remote/shop/bundles.json: two offers are " + offer->Id());
            CheckOffer(*offer, [&](const std::string& fault) {
                Log::Error("remote/shop/bundles.json: " + offer->Id() + ": " + fault);
            });
        }
    } catch (const std::exception& failure) {
        Log::Error(std::string("remote/shop/bundles.json: ") + failure.what());
    }
});

}  // namespace

}  // namespace paxhaven
