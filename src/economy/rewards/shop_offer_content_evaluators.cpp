/*
 * Decides, by the type of a shop offer's content, whether to leave it out and whether to swap it
 * for something else, such as currency in place of an item already owned. A table maps content
 * types to evaluator objects; the free functions at the end look one up and pass the content on. A
 * transform returns the content to use, changed or not, or nothing to drop it, while the ignore
 * checks answer true to leave it out. The evaluators hold no state: they ask the managers and game
 * data at the time of the call.
 */
#include "economy/rewards/shop_offer_content_evaluators.h"

#include <map>

#include "airlines/liveries/buildable_skin.h"
#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable_extensions.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "foundation/logging/logs.h"
#include "liveops/airports/airports_holder.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_utils.h"

namespace paxhaven {

namespace {

using T = ShopOfferContentType;

// Gives an empty pointer both when there is no airline manager and when the airline has no player
// data in the current airport, so callers need one test for either case.
Ptr<PlayerAirline> AirlineOf(const std::string& id) {
    const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
    return airlines ? airlines->GetAirlinePlayerDataInCurrentAirport(id) : Ptr<PlayerAirline>();
}

struct UnknownShopOfferContentEvaluator final : IShopOfferContentEvaluator {
    bool ShouldIgnoreBackendContent(const std::string&) const override { return true; }
};

struct CurrencyShopOfferContentEvaluator final : IShopOfferContentEvaluator {
    static constexpr float DoubleMultiplier = ShopOfferContentEvaluators::DoubleMultiplier;

    std::optional<ShopOfferContent> TransformContentIfNeeded(const ShopOfferContent& content,
                                                             const ShopOffer& offer) const override {
        if (!ShopOfferExtensions::CanBeDoubled(offer)) return content;
        // The amount is copied as it stands and the doubling is carried by the multiplier alone:
        // an amount of 100 stays 100.
        return ShopOfferContent(content.Id, content.Amount, content.Duration, content.Order(), content.MinimumLevel(),
                                content.Type(), DoubleMultiplier, content.AdditionalInformation(), false);
    }
};

struct BuildableShopOfferContentEvaluator final : IShopOfferContentEvaluator {
    bool ShouldIgnoreBackendContent(const std::string& id) const override {
        return !ShopUtils::IsBuildableAvailableCurrentInAirport(id);
    }
};

// Leaves out an airline that the current airport has no data for, or that the player has already
// unlocked.
struct AirlineShopOfferContentEvaluator final : IShopOfferContentEvaluator {
    bool ShouldIgnoreBackendContent(const std::string& id) const override {
        const Ptr<PlayerAirline> airline = AirlineOf(id);
        return !airline || airline->IsUnlocked().Value();
    }
};

struct AirlinePassRankShopOfferContentEvaluator final : IShopOfferContentEvaluator {
    bool ShouldIgnoreBackendContent(const std::string& id) const override {
        const Ptr<PlayerAirline> airline = AirlineOf(id);
        // The order matters: the airline, then its pass data, must be present before the
        // completion state is read. A completed pass leaves the content out.
        return !airline || !airline->PassData() || airline->PassData()->Completed().Value();
    }
};

// Services are dropped on both paths: the transform returns nothing and the backend check says
// ignore, so a service is left out whichever is asked.
struct ServiceShopOfferContentEvaluator final : IShopOfferContentEvaluator {
    std::optional<ShopOfferContent> TransformContentIfNeeded(const ShopOfferContent&, const ShopOffer&) const override {
        return std::nullopt;
    }
    bool ShouldIgnoreBackendContent(const std::string&) const override { return true; }
};

struct AirportShopOfferContentEvaluator final : IShopOfferContentEvaluator {
    bool ShouldIgnoreBackendContent(const std::string& id) const override {
        const Ref<AirportsHolder>& airports = AirportsHolder::Instance();
        // With no airports holder the airport is kept, the reverse of the airline checks, where a
        // missing manager leaves the content out.
        return airports && airports->IsAirportUnlocked(id);
    }
};

struct AirlinePassSegmentShopOfferContentEvaluator final : IShopOfferContentEvaluator {
    // Needs the whole offer, not just an id, because a locked airline's segment depends on what is
    // sold beside it: together with the airline itself the segment stays, alone it goes. A missing
    // airline, one at its last segment or one with a single segment is left out whatever the offer
    // holds.
    bool ShouldIgnoreContent(const ShopOfferContent& content, const ShopOffer& offer) const override {
        const Ptr<PlayerAirline> airline = AirlineOf(content.Id);
        return !airline || airline->HasReachedMaxSegment() || airline->HasOnlyOneSegment() ||
               (!airline->IsUnlocked().Value() &&
                !ShopOfferExtensions::ContainsAirlineContentWithId(offer, content.Id));
    }
};

struct LiveryShopOfferContentEvaluator final : IShopOfferContentEvaluator {
    std::optional<ShopOfferContent> TransformContentIfNeeded(const ShopOfferContent& content,
                                                             const ShopOffer&) const override {
        const Ref<paxhaven::Livery> livery = GameData::Get().GetAircraftLivery(content.Id);
        // An unknown id is logged and the content goes through as it came, so the problem shows in
        // the log and the offer keeps its content.
        if (!livery) {
            Logs::Shop.Error().Write("No livery found with id " + content.Id);
            return content;
        }
        return livery->LiveryToCurrencyOfferContentIfNeeded(content);
    }
};

/// One of the airport in play; cleared already, it is worth its currency.
struct WorksiteShopOfferContentEvaluator final : IShopOfferContentEvaluator {
    std::optional<ShopOfferContent> TransformContentIfNeeded(const ShopOfferContent& content,
                                                             const ShopOffer&) const override {
        // A worksite unknown to the current airport is left unchanged here; the backend check
        // below is what rejects it.
        const Ref<BuildableConfiguration> worksite = AirportUtils::GetCurrentAirportBuildableConfiguration(content.Id);
        return worksite ? BuildableExtensions::WorksiteToCurrencyOfferIfNeeded(*worksite, content) : content;
    }
    bool ShouldIgnoreBackendContent(const std::string& id) const override {
        return !AirportUtils::GetCurrentAirportBuildableConfiguration(id);
    }
};

/// One the player has is worth the shop's default currency.
struct BuildableSkinShopOfferContentEvaluator final : IShopOfferContentEvaluator {
    std::optional<ShopOfferContent> TransformContentIfNeeded(const ShopOfferContent& content,
                                                             const ShopOffer&) const override {
        const Ref<paxhaven::BuildableSkin> skin = GameData::GetBuildableSkin(content.Id);
        return skin ? BuildableSkinExtensions::BuildableSkinToCurrencyOfferIfNeeded(*skin, content) : content;
    }
    // Ownership plays no part in this check: it rejects only ids the game data does not know, and
    // leaves skins the player has to the transform.
    bool ShouldIgnoreBackendContent(const std::string& id) const override { return !GameData::GetBuildableSkin(id); }
};

struct RecurringRewardShopOfferContentEvaluator final : IShopOfferContentEvaluator {
    /// One that the remote configuration did not switch on.
    bool ShouldIgnoreBackendContent(const std::string& id) const override {
        const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance();
        return !manager || !manager->IsRecurringRewardRetrieved(id);
    }
};

// Kinds that are shown as they are, whoever the player is.
struct AircraftShopOfferContentEvaluator final : IShopOfferContentEvaluator {};
struct LicenceShopOfferContentEvaluator final : IShopOfferContentEvaluator {};
struct WorkerShopOfferContentEvaluator final : IShopOfferContentEvaluator {};
struct DelivererShopOfferContentEvaluator final : IShopOfferContentEvaluator {};
struct VehicleShopOfferContentEvaluator final : IShopOfferContentEvaluator {};
struct BlueprintShopOfferContentEvaluator final : IShopOfferContentEvaluator {};
struct SkipTimeShopOfferContentEvaluator final : IShopOfferContentEvaluator {};

// Built on the first call and kept for the rest of the program, so evaluators can be handed out as
// plain pointers.
const std::map<T, std::unique_ptr<IShopOfferContentEvaluator>>& Table() {
    static const auto table = [] {
        // Filled by assignment because a braced initialiser list can only copy its elements, and a
        // unique_ptr cannot be copied.
        std::map<T, std::unique_ptr<IShopOfferContentEvaluator>> evaluators;
        evaluators[T::Unknown] = std::make_unique<UnknownShopOfferContentEvaluator>();
        evaluators[T::Currency] = std::make_unique<CurrencyShopOfferContentEvaluator>();
        evaluators[T::Buildable] = std::make_unique<BuildableShopOfferContentEvaluator>();
        evaluators[T::Airline] = std::make_unique<AirlineShopOfferContentEvaluator>();
        evaluators[T::AirlinePassRank] = std::make_unique<AirlinePassRankShopOfferContentEvaluator>();
        evaluators[T::Service] = std::make_unique<ServiceShopOfferContentEvaluator>();
        evaluators[T::Airport] = std::make_unique<AirportShopOfferContentEvaluator>();
        evaluators[T::AirlinePassSegment] = std::make_unique<AirlinePassSegmentShopOfferContentEvaluator>();
        evaluators[T::Livery] = std::make_unique<LiveryShopOfferContentEvaluator>();
        evaluators[T::RecurringReward] = std::make_unique<RecurringRewardShopOfferContentEvaluator>();
        evaluators[T::Worksite] = std::make_unique<WorksiteShopOfferContentEvaluator>();
        evaluators[T::BuildableSkin] = std::make_unique<BuildableSkinShopOfferContentEvaluator>();
        // Evaluators that override nothing still need their entry, as Get reports a type without
        // one as an error.
        evaluators[T::Aircraft] = std::make_unique<AircraftShopOfferContentEvaluator>();
        evaluators[T::Licence] = std::make_unique<LicenceShopOfferContentEvaluator>();
        evaluators[T::Worker] = std::make_unique<WorkerShopOfferContentEvaluator>();
        evaluators[T::Deliverer] = std::make_unique<DelivererShopOfferContentEvaluator>();
        evaluators[T::Vehicle] = std::make_unique<VehicleShopOfferContentEvaluator>();
        evaluators[T::Blueprint] = std::make_unique<BlueprintShopOfferContentEvaluator>();
        evaluators[T::SkipTime] = std::make_unique<SkipTimeShopOfferContentEvaluator>();
        return evaluators;
    }();
    return table;
}

}  // namespace

namespace ShopOfferContentEvaluators {

// The table keeps ownership, so callers must not delete the result. They must test it, since a
// type without an entry gives null.
const IShopOfferContentEvaluator* Get(ShopOfferContentType type) {
    const auto found = Table().find(type);
    if (found != Table().end()) return found->second.get();
    Logs::Shop.Error().Write("No shopOfferContentEvaluator found in dictionary with type {0}", ToString(type));
    return nullptr;
}

// An empty result means the content is to be dropped, as for services. A type without an evaluator
// leaves the content unchanged.
std::optional<ShopOfferContent> TransformOfferContentIfNeeded(const ShopOfferContent& content, const ShopOffer& offer) {
    const IShopOfferContentEvaluator* evaluator = Get(content.Type());
    return evaluator ? evaluator->TransformContentIfNeeded(content, offer) : std::optional(content);
}

// Unlike the transform, this does not alter content: it returns either the same content or
// nothing. Content whose type has no evaluator is kept, and a refusal is reported through the
// evaluator before the empty result goes back.
std::optional<ShopOfferContent> IgnoreOfferContentIfNeeded(const ShopOfferContent& content, const ShopOffer& offer) {
    const IShopOfferContentEvaluator* evaluator = Get(content.Type());
    if (evaluator && evaluator->ShouldIgnoreContent(content, offer)) {
        evaluator->LogContentIgnored(content);
        return std::nullopt;
    }
    return content;
}

}  // namespace ShopOfferContentEvaluators

}  // namespace paxhaven
