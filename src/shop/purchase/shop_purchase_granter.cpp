/*
 * Turns bought shop contents into changes to the player's wallet, inventory, airlines, workers and
 * airports. A purchase arrives either as an offer content, whose type picks the granter, or as a
 * backend item id with an amount, where a tag found in the id picks it. The granters sit in one
 * list built on first use, keep no state between purchases, and answer false when the grant fails,
 * which the caller then reports. A real-money offer is handed to the backend's inventory instead,
 * while other offers are granted content by content and then saved. List order matters for backend
 * ids, because the first granter that accepts an id takes it.
 */
#include "shop/purchase/shop_purchase_granter.h"

#include "airlines/liveries/buildable_skin.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable_extensions.h"
#include "airport/builder/builder_engine.h"
#include "airport/builder/worksite.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/content/game_data.h"
#include "economy/inventory/blueprint.h"
#include "economy/inventory/player_inventory.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "economy/rewards/shop_offer_content_evaluators.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/finance_utils.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/json.h"
#include "engine/core/outside_json.h"
#include "engine/core/strings.h"
#include "engine/locale/parse.h"
#include "foundation/logging/logs.h"
#include "liveops/airports/airports_holder.h"
#include "liveops/skip_time/skip_time_manager.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/backend_shop.h"
#include "shop/purchase/shop_purchase_process.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_manager.h"
#include "shop/shop_settings.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "ui/framework/navigation/relayn.h"

namespace paxhaven {

namespace {

using T = ShopOfferContentType;

// Returns false so that a granter can log and fail in one return statement. The result must stay a
// bool: the granter lambdas have no declared return type, and their returns must all deduce the
// same one.
bool Missing(const std::string& what, const std::string& id, const char* end = ".") {
    Logs::Shop.Error().Write(what + " with id " + id + " was not found" + end);
    return false;
}

bool NoTemporaryIAPError(const std::string& id) {
    Logs::Shop.Error().Write("IAP cannot be temporary! " + id + " is temporary and IAP!");
    return false;
}

bool MissingCustomDataError(const std::string& id, const std::string& key) {
    Logs::Shop.Error().Write("Item " + id + " is missing custom data key: " + key);
    return false;
}

bool MissingItemInBackendCatalog(const std::string& id) {
    Logs::Shop.Error().Write("Item " + id + " is missing from the backend catalogue");
    return false;
}

// Empty means that the error is already logged, so callers just return false. The duration is in
// seconds and is narrowed to int, which holds up to 2147483647, about 68 years.
std::optional<int> DurationOf(const ShopOfferContent& content) {
    if (content.Duration) return static_cast<int>(*content.Duration);
    Logs::Shop.Error().Write("There is no duration for item " + content.Id);
    return std::nullopt;
}

/// The catalogue's custom data of a backend item, as a map of texts.
std::optional<Json> CustomDataOf(const std::string& id) {
    // The key is the whole backend id, tag included. An empty result means only that the catalogue
    // has no such item; an item with empty data, or with data that is not an object, gives an
    // empty object. Callers can thus tell an unknown item from an absent key.
    const auto& all = ShopManager::CatalogItemCustomDataById();
    const auto found = all.find(id);
    if (found == all.end()) return std::nullopt;
    const Json data = ParseOutsideJson(found->second.empty() ? "{}" : found->second);
    return data.is_object() ? data : Json::object();
}

// The currency must not be null, since its type and id are read here. The amount stays 64-bit, so
// a large sum of dollars is not cut to an int on the way.
void GrantCurrency(const Ref<CurrencyInfo>& currency, std::int64_t amount) {
    CurrencyManager::AddAmount(FinancialOperation(CurrencyExtension::ToFinancialOperationId(currency->Type()), currency,
                                                  amount, FinancialOperationCategory::Default, true),
                               currency->Id());
}

/// The inventory that the shop's settings give their items to.
PlayerInventory& Inventory() {
    return *ShopSettings::Instance().Inventory();
}

// Null covers both an airline that the current airport's data does not give and a manager that
// does not exist. Callers that got an airline can therefore use the manager's instance without
// testing it again.
Ptr<PlayerAirline> AirlineOf(const std::string& id) {
    const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
    return airlines ? airlines->GetAirlinePlayerDataInCurrentAirport(id) : Ptr<PlayerAirline>();
}

/// A granter whose backend id is its tag and the content's id.
struct Tagged : IShopPurchaseGranter {
    Tagged(std::string tag, T type) : _tag(std::move(tag)), _type(type) {}
    std::string BackendType() const override { return _tag; }
    T ContentType() const override { return _type; }
    bool GrantPurchase(const ShopOfferContent& content) const override {
        // The multiplier is applied here, before Grant: an amount of 3 with a multiplier of 1.5 is
        // 4.5 and arrives as 4.
        return Grant(content.Id, content.MultipliedCount(), content);
    }
    bool GrantPurchase(const std::string& backendId, int amount) const override {
        // A stand-alone content lets the store's route share Grant with the offer's. For
        // "Livery:abc" and 2 it holds the id "abc" and the amount 2; its type stays Unknown, its
        // multiplier 1, and it has no order or minimum level, so a Grant must not rely on those.
        ShopOfferContent content;
        content.Id = ParsedBackendId(backendId);
        content.Amount = amount;
        return Grant(content.Id, amount, content);
    }
    // Both routes end here. The id has lost its tag and the amount is already multiplied, so an
    // implementation must use this amount and not multiply the content's own again. True means
    // granted; false makes the caller report a failure.
    virtual bool Grant(const std::string& id, int amount, const ShopOfferContent& content) const = 0;

private:
    std::string _tag;
    T _type;
};

// Keeps the callable by value under its own type, so each lambda gets its own class. Grant is
// const, so the callable must be callable when const: a mutable lambda would not compile.
template <class Fn>
struct Simple final : Tagged {
    Simple(std::string tag, T type, Fn grant) : Tagged(std::move(tag), type), _grant(std::move(grant)) {}
    bool Grant(const std::string& id, int amount, const ShopOfferContent& content) const override {
        return _grant(id, amount, content);
    }
    Fn _grant;
};

// Deduces Fn from the argument, which spares the list from naming lambda types, and returns the
// interface so that differing granters fit in one vector.
template <class Fn>
std::unique_ptr<IShopPurchaseGranter> Make(std::string tag, T type, Fn grant) {
    return std::unique_ptr<IShopPurchaseGranter>(new Simple<Fn>(std::move(tag), type, std::move(grant)));
}

/// Workers and fitters: for good, or for a while from an offer; the store sells none for a while.
struct Workers final : IShopPurchaseGranter {
    // The tag only serves to recognise backend ids. The two remaining arguments must describe the
    // same kind of worker: one is used for temporary grants, the other is called for permanent
    // ones.
    Workers(std::string tag, T type, WorkerType temporary, void (*forGood)(int))
        : _tag(std::move(tag)), _type(type), _temporary(temporary), _forGood(forGood) {}
    std::string BackendType() const override { return _tag; }
    T ContentType() const override { return _type; }
    bool GrantPurchase(const ShopOfferContent& content) const override {
        const int amount = content.MultipliedCount();
        // The id's text decides, not the content type or the presence of a duration. With
        // "temporary" in the id, an amount of 2 and a duration of 3600, two workers are added for
        // an hour; without that word the duration is ignored.
        if (content.Id.find("temporary") == std::string::npos) {
            _forGood(amount);
            return true;
        }
        const auto duration = DurationOf(content);
        if (!duration) return false;
        BuilderEngine::AddTemporaryWorkers(_temporary, amount, *duration);
        return true;
    }
    bool GrantPurchase(const std::string& backendId, int amount) const override {
        // This route carries no duration, so a temporary worker is refused before anything is
        // added.
        if (backendId.find("temporary") != std::string::npos) return NoTemporaryIAPError(backendId);
        _forGood(amount);
        return true;
    }

private:
    std::string _tag;
    T _type;
    WorkerType _temporary;
    void (*_forGood)(int);
};

// Offers name a currency by its own id, while backend ids carry the application id and a short
// code that ToCurrencyInfo translates. The two overloads therefore look the currency up
// differently.
struct CurrencyGranter final : IShopPurchaseGranter {
    std::string BackendType() const override { return std::string(BackendShop::ApplicationId); }
    T ContentType() const override { return T::Currency; }
    bool IsValidBackendIdForThisType(const std::string& id) const override {
        // Worker and deliverer ids are turned away even when they contain the application id, so
        // the choice between those granters and this one does not depend on their places in the
        // list.
        return id.find(BackendShop::ApplicationId) != std::string::npos && id.find("worker") == std::string::npos &&
               id.find("deliverer") == std::string::npos;
    }
    bool GrantPurchase(const ShopOfferContent& content) const override {
        const Ref<CurrencyInfo> currency = CurrencyManager::GetInfo(content.Id);
        if (!currency) return Missing("Currency", content.Id);
        // Uses the 64-bit multiplied amount rather than the count, which is limited to an int.
        GrantCurrency(currency, content.MultipliedAmount());
        return true;
    }
    bool GrantPurchase(const std::string& backendId, int amount) const override {
        const Ref<CurrencyInfo> currency = ShopPurchaseGranter::ToCurrencyInfo(backendId);
        if (!currency) {
            Logs::Shop.Error().Write("No currency was found for the backend coupon id " + backendId);
            return false;
        }
        GrantCurrency(currency, amount);
        return true;
    }
};

// Both routes need a duration and an order, and nothing is added unless both are present. An offer
// carries them in its content, the backend in the catalogue's custom data.
struct SkipTimeGranter final : IShopPurchaseGranter {
    std::string BackendType() const override { return "SkipTime:"; }
    T ContentType() const override { return T::SkipTime; }
    bool GrantPurchase(const ShopOfferContent& content) const override {
        const auto duration = DurationOf(content);
        if (!duration) return false;
        // Tests for presence, not value, so an order of 0 is accepted.
        if (!content.Order()) {
            Logs::Shop.Error().Write("There is no order for item " + content.Id);
            return false;
        }
        if (!SkipTimeManager::Instance()) return Missing("Skip time manager", content.Id);
        SkipTimeManager::Instance()->AddSkipTimeShop(content.Id, content.MultipliedCount(), *duration,
                                                     *content.Order());
        return true;
    }
    bool GrantPurchase(const std::string& backendId, int amount) const override {
        const auto data = CustomDataOf(backendId);
        if (!data) return MissingItemInBackendCatalog(backendId);
        // Custom data holds numbers as texts: "3600" is parsed, but a JSON number 3600 counts as
        // absent, as does a text that ParseInt gives no value for. In each case the missing-key
        // error is logged.
        const auto number = [&](const char* key) -> std::optional<int> {
            return data->contains(key) && (*data)[key].is_string() ? ParseInt((*data)[key].get<std::string>())
                                                                   : std::nullopt;
        };
        const auto duration = number("duration");
        if (!duration) return MissingCustomDataError(backendId, "duration");
        const auto order = number("order");
        if (!order) return MissingCustomDataError(backendId, "order");
        if (!SkipTimeManager::Instance()) return Missing("Skip time manager", backendId);
        // The catalogue was searched with the full id, but the manager gets it without the tag, in
        // the form that offers use.
        SkipTimeManager::Instance()->AddSkipTimeShop(ParsedBackendId(backendId), amount, *duration, *order);
        return true;
    }
};

/// A vehicle, and the airport's level of its kind raised to the content's minimum level.
struct VehicleGranter final : IShopPurchaseGranter {
    std::string BackendType() const override { return "Vehicle:"; }
    T ContentType() const override { return T::Vehicle; }
    bool GrantPurchase(const ShopOfferContent& content) const override {
        return Grant(content.Id, content.MultipliedCount(), content.MinimumLevel());
    }
    bool GrantPurchase(const std::string& backendId, int amount) const override {
        const auto data = CustomDataOf(backendId);
        if (!data) return MissingItemInBackendCatalog(backendId);
        // Unlike the time skip's data, the level is optional: when it is absent or not a text, the
        // vehicle is still granted and no level is raised.
        std::optional<int> minimumLevel;
        if (data->contains("minimum_level") && (*data)["minimum_level"].is_string()) {
            minimumLevel = ParseInt((*data)["minimum_level"].get<std::string>());
        }
        return Grant(ParsedBackendId(backendId), amount, minimumLevel);
    }

private:
    static bool Grant(const std::string& id, int amount, std::optional<int> minimumLevel) {
        const Ref<VehicleInfo> vehicle = GameData::GetVehicleInfo(id);
        if (!vehicle) return Missing("Vehicle", id);
        // The vehicle is added before the level is looked at. From here on the grant has
        // succeeded, so having no level to raise still answers true.
        Inventory().Vehicles->Add(*vehicle, amount);
        if (!minimumLevel || *minimumLevel < 2) return true;
        if (const Ptr<EngineVehicleLevel> level =
                GlobalUpgradeManager::TryFindEngineVehicleUpgrade(vehicle->GetVehicleType())) {
            // The minimum is capped at the number of upgrades that exist, and a level is only ever
            // raised. With a minimum of 5 and 4 upgrades the target is 4: level 2 is forced to 4,
            // while level 4 is left alone.
            const int target = std::min(*minimumLevel, level->GetTotalUpgradeCount());
            if (level->Level() < target) level->ForceUpgrade(target);
        }
        return true;
    }
};

// Each content type appears once, so lookup by type does not depend on the order, but lookup by
// backend id does. Licence and Service have no granter, and a content of either is logged and
// skipped. A new tag must not be contained in another granter's ids, or the earlier entry would
// take them.
std::vector<std::unique_ptr<IShopPurchaseGranter>> CreateGranters() {
    std::vector<std::unique_ptr<IShopPurchaseGranter>> granters;
    granters.push_back(Make("Livery:", T::Livery, [](const std::string& id, int amount, const ShopOfferContent&) {
        const Ref<Livery> livery = GameData::GetAircraftLivery(id);
        if (!livery) return Missing("Livery", id);
        // A livery that is to become currency pays its worth and returns here, so neither the
        // unlock nor its event happens.
        if (livery->TransformToCurrency()) {
            const CurrencyOperationInfo worth = livery->LiveryCurrencyEquivalent();
            GrantCurrency(worth.Currency(), worth.Value());
            return true;
        }
        // Unlock and event are repeated for each unit, so an amount of 2 sends two events.
        for (int each = 0; each < amount; ++each) {
            PlayerLiveryManager::Instance().UnlockLivery(livery, Inventory());
            PlayerLiveryManager::EventOnBuyLivery(*livery, "aircraft_livery_unlock_shop_item", id);
        }
        return true;
    }));
    granters.push_back(Make("Airline:", T::Airline, [](const std::string& id, int, const ShopOfferContent&) {
        const Ptr<PlayerAirline> airline = AirlineOf(id);
        if (!airline) return Missing("Airline", id);
        PlayerAirlineManager::Instance()->Unlock(airline);
        return true;
    }));
    granters.push_back(
        Make("AirlinePassRank:", T::AirlinePassRank, [](const std::string& id, int amount, const ShopOfferContent&) {
            const Ptr<PlayerAirline> airline = AirlineOf(id);
            if (!airline) return Missing("Airline", id);
            PlayerAirlineManager::Instance()->GiveAirlinePassRanks(*airline->GetAirline(), amount);
            return true;
        }));
    granters.push_back(Make("Aircraft:", T::Aircraft, [](const std::string& id, int, const ShopOfferContent&) {
        // Aircraft and liveries are found through the same lookup; the tag or content type alone
        // decides whether the result joins the aircraft inventory or is unlocked as a livery.
        const Ref<Livery> aircraft = GameData::GetAircraftLivery(id);
        if (!aircraft) return Missing("Aircraft", id);
        Inventory().Aircraft->Add(*aircraft);
        // The hangar and the unlock conditions read the new model from the inventory when told.
        PlayerLiveryManager::Instance().OnUnlock.Trigger();
        return true;
    }));
    granters.push_back(Make("Buildable:", T::Buildable, [](const std::string& id, int amount, const ShopOfferContent&) {
        const Ref<BuildableConfiguration> buildable = FindById(GameData::AllBuildableConfigurations(), id);
        if (!buildable) return Missing("Buildable", id);
        Inventory().Buildables->Add(*buildable, amount);
        return true;
    }));
    // This tag and the "worker" one below have no colon and are searched for anywhere in the id.
    // That suffices because these granters never need the rest of the id as a key.
    granters.push_back(std::make_unique<Workers>("deliverer", T::Deliverer, WorkerType::TemporaryInterior,
                                                 &BuilderEngine::AddInsideWorkers));
    granters.push_back(Make("Blueprint:", T::Blueprint, [](const std::string& id, int, const ShopOfferContent&) {
        const Ref<Blueprint> blueprint = GameData::GetBlueprint(id);
        if (!blueprint) return Missing("Buildable", id);
        Inventory().Blueprints->Add(*blueprint);
        return true;
    }));
    granters.push_back(
        Make("BuildableSkin:", T::BuildableSkin, [](const std::string& id, int, const ShopOfferContent&) {
            const Ref<BuildableSkin> skin = GameData::GetBuildableSkin(id);
            if (!skin) return Missing("Buildable", id);
            Inventory().BuildableSkins->Add(*skin);
            return true;
        }));
    granters.push_back(std::make_unique<Workers>("worker", T::Worker, WorkerType::TemporaryExterior,
                                                 &BuilderEngine::AddOutsideWorkers));
    granters.push_back(std::make_unique<VehicleGranter>());
    granters.push_back(Make("Worksite:", T::Worksite, [](const std::string& id, int, const ShopOfferContent&) {
        const Ref<BuildableConfiguration> config = GameEngineBuildableManager::GetWorksite(id);
        if (!config) return Missing("Worksite", id);
        // A worksite that is already unlocked has nothing left to remove, so its worth in currency
        // is given in its place.
        if (BuildableExtensions::IsWorksiteUnlocked(*config)) {
            const CurrencyOperationInfo worth = BuildableExtensions::WorksiteCurrencyEquivalence(*config);
            GrantCurrency(worth.Currency(), worth.Value());
            return true;
        }
        // Knowing the configuration is not enough: a Worksite object with this id must also exist.
        // The first one found starts its removal and ends the search; if there is none, the grant
        // fails.
        for (const Ref<Worksite>& worksite : FindObjectsOfType<Worksite>()) {
            if (worksite->BuildableId() != id) continue;
            worksite->StartRemove(true, true);
            return true;
        }
        return Missing("Worksite", id);
    }));
    granters.push_back(std::make_unique<CurrencyGranter>());
    granters.push_back(Make("Airport:", T::Airport, [](const std::string& id, int, const ShopOfferContent&) {
        const Ref<AirportData> airport = GameData::GetAirport(id);
        // The unlock needs both the airport's data and a live holder, and the absence of either is
        // logged with the same message.
        if (!airport || !AirportsHolder::Instance()) return Missing("Airport", id);
        AirportsHolder::Instance()->UnlockAirport(airport->DatabaseId(), "iap");
        return true;
    }));
    granters.push_back(Make(
        "AirlinePassSegment:", T::AirlinePassSegment, [](const std::string& id, int amount, const ShopOfferContent&) {
            const Ptr<PlayerAirline> airline = AirlineOf(id);
            if (!airline) return Missing("Airline", id, "!");
            PlayerAirlineManager::Instance()->GiveAirlinePassExtraSegments(*airline->GetAirline(), amount);
            return true;
        }));
    granters.push_back(
        Make("RecurringReward:", T::RecurringReward, [](const std::string& id, int amount, const ShopOfferContent&) {
            const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance();
            // The manager must exist and report the reward as retrieved before any cycle is added.
            if (!manager || !manager->IsRecurringRewardRetrieved(id)) return Missing("Recurring Reward", id, "!");
            // Each unit is a cycle, and one that fails leaves the others granted.
            bool granted = true;
            // The call stands to the left of the && so that an earlier failure cannot
            // short-circuit it. With an amount of 3 and a failing second unit, all three calls are
            // made, the result is false, and the flow below is not registered.
            for (int unit = 0; unit < amount; ++unit)
                granted = manager->AddRecurringRewardToActiveAndCollectable(id) && granted;
            if (granted) RelaynScheduler::Instance().Register(manager->RegisterFirstFlowFinished());
            return granted;
        }));
    granters.push_back(std::make_unique<SkipTimeGranter>());
    return granters;
}

// Built once, on the first call, and never changed afterwards, so the raw pointers handed out by
// the lookups stay valid while the program runs.
const std::vector<std::unique_ptr<IShopPurchaseGranter>>& Granters() {
    static const auto granters = CreateGranters();
    return granters;
}

// Names the item whose grant failed. The cause, such as an absent duration, is in the error that
// the granter logged before it.
void DebugGrantPurchaseFailed(const std::string& id) {
    DebugUtils::Report<GetPlayerInventoryFailedException>("Item " + id + " hasn't been granted to player!");
    Logs::Shop.Error().Write("Cannot grant purchase for " + id + "!");
}

}  // namespace

// Removes each occurrence of the tag: "Airline:abc" becomes "abc". An id without the tag comes
// back unchanged.
std::string IShopPurchaseGranter::ParsedBackendId(const std::string& backendId) const {
    return ReplaceAll(backendId, BackendType(), "");
}

// The tag may stand anywhere in the id, and case counts. The colon keeps similar tags apart:
// "Airline:" is not found in "AirlinePassRank:abc", nor "Buildable:" in "BuildableSkin:abc".
bool IShopPurchaseGranter::IsValidBackendIdForThisType(const std::string& backendId) const {
    return backendId.find(BackendType()) != std::string::npos;
}

namespace ShopPurchaseGranter {

void GrantPurchase(const ShopOffer& offer) {
    // Real-money contents are not granted from the offer here, and this branch returns before the
    // save upload below.
    if (offer.PriceType() == ShopOfferPriceType::IAP) return BackendShop::ApplyPlayerInventoryItems();
    // A local vector, so the sort below leaves the offer's shared content list in its own order.
    std::vector<ShopOfferContent> contents = ShopOfferExtensions::VisibleContent(offer);
    const auto key = [](const ShopOfferContent& content) {
        return content.Type() == T::AirlinePassRank ? 3 : content.Type() == T::AirlinePassSegment ? 2 : 1;
    };
    // Pass segments and then ranks go last, so an airline sold in the same offer is unlocked
    // before its pass is advanced. Rank, Currency, Segment, Livery becomes Currency, Livery,
    // Segment, Rank; the stable sort keeps the offer's order among equals.
    std::ranges::stable_sort(contents, {}, key);
    for (const ShopOfferContent& content : contents) GrantPurchaseItem(content);
    // One upload after the loop covers the whole offer. A content that fails is reported and does
    // not stop the others or the upload.
    BackendClientUtils::UploadUserSave(BackendSaveType::Normal);
}

// An unknown type and a failed grant are both logged rather than returned, so the caller gets no
// sign of either.
void GrantPurchaseItem(const ShopOfferContent& content) {
    const IShopPurchaseGranter* granter = GetGranterFromType(content.Type());
    if (!granter) {
        Logs::Shop.Error().Write(ToString(content.Type()) + " not existing in purchase granter dictionary!");
        return;
    }
    if (!granter->GrantPurchase(content)) DebugGrantPurchaseFailed(content.Id);
}

void GrantPurchaseItem(const std::string& backendId, std::int64_t amount) {
    const IShopPurchaseGranter* granter = GetGranterFromBackendId(backendId);
    if (!granter) {
        Logs::Shop.Error().Write("Item with id " + backendId + " cannot find type in purchase granter dictionary!");
        return;
    }
    const IShopOfferContentEvaluator* evaluator = ShopOfferContentEvaluators::Get(granter->ContentType());
    // The evaluator is asked with the untagged id and may drop the item; that is a normal outcome,
    // so nothing is logged. A type without an evaluator goes straight to its granter.
    if (evaluator && evaluator->ShouldIgnoreBackendContent(granter->ParsedBackendId(backendId))) return;
    if (!granter->GrantPurchase(backendId, static_cast<int>(amount))) DebugGrantPurchaseFailed(backendId);
}

// Walks the list in order and returns the first match, or null. The list keeps ownership, so the
// caller must not delete the result. Granters placed after the currency one see an id only if the
// currency test has refused it.
const IShopPurchaseGranter* GetGranterFromBackendId(const std::string& backendId) {
    for (const auto& granter : Granters()) {
        if (granter->IsValidBackendIdForThisType(backendId)) return granter.get();
    }
    return nullptr;
}

const IShopPurchaseGranter* GetGranterFromType(ShopOfferContentType type) {
    for (const auto& granter : Granters()) {
        if (granter->ContentType() == type) return granter.get();
    }
    return nullptr;
}

// Looks for each code anywhere in the id, in table order, and the first hit wins. No code in the
// table contains another, so an id ending in "tokenairline" is not mistaken for the airport token.
// The empty reference returned for an unknown code makes the currency granter fail.
Ref<CurrencyInfo> ToCurrencyInfo(const std::string& backendId) {
    static const std::pair<std::string_view, CurrencyType> kCodes[] = {
        {"sc", CurrencyType::Dollar},
        {"hc", CurrencyType::HardCurrency},
        {"tokenairport", CurrencyType::AirportToken},
        {"tokenairline", CurrencyType::AirlineToken},
        {"tokenconstruction", CurrencyType::ConstructToken},
        {"tokenevent", CurrencyType::Event}};
    for (const auto& [code, type] : kCodes) {
        if (backendId.find(code) != std::string::npos) return CurrencyManager::GetInfo(type);
    }
    DebugUtils::Report<CurrencyNotFoundCustomException>("Cannot convert coupon with id " + backendId +
                                                        " to currency info");
    return {};
}

// The reverse of the table in ToCurrencyInfo: the two hold the same six pairs and must change
// together, or a code written here would not be read back. Other currency types have no code and
// give an empty result.
std::optional<std::string> FromCurrencyInfo(const CurrencyInfo& currency) {
    switch (currency.Type()) {
        case CurrencyType::Dollar: return "sc";
        case CurrencyType::HardCurrency: return "hc";
        case CurrencyType::AirlineToken: return "tokenairline";
        case CurrencyType::ConstructToken: return "tokenconstruction";
        case CurrencyType::Event: return "tokenevent";
        case CurrencyType::AirportToken: return "tokenairport";
        default: return std::nullopt;
    }
}

}  // namespace ShopPurchaseGranter

}  // namespace paxhaven
