#include "services/backend/backend_shop.h"

#include <climits>

#include "app/startup/in_game_loading.h"
#include "datastores/sql/write_batch.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/outside_json.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/io/preferences.h"
#include "engine/locale/culture.h"
#include "engine/locale/parse.h"
#include "engine/locale/translations.h"
#include "foundation/logging/logs.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/shop_grant_table.h"
#include "services/analytics/events/account_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/backend_manager.h"
#include "services/backend/backend_player_data.h"
#include "services/backend/backend_utils.h"
#include "services/backend/coupon_failure.h"
#include "services/remote/remote_config_manager.h"
#include "shop/purchase/shop_purchase_granter.h"
#include "shop/purchase/shop_purchase_process.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

namespace {

/// The items of the inventory that are about to be consumed, or that were consumed and not yet given for good: a
/// start after a kill gives them first. Each entry holds the item, its amount and its instance; "consumed" is false
/// while the backend has not answered its consumption. An entry is struck off only once the save that holds its gift
/// is committed, and the save marks each gift with its instance (ShopGrantTable), in the same commit: so a kill at
/// any moment gives every item once.
constexpr std::string_view kItemsToGrant = "ShopItemsToGrant";

struct State {
    std::optional<BackendShopShopEventConfig> currentEvent;
    BackendInventoryStatus status = BackendInventoryStatus::Idle;
    std::vector<InventoryItem> toConsume;
    /// Given in the frame under way: struck off once it is committed.
    std::vector<Json> given;
    /// Run once a check that began after they were asked for has read the inventory and noted what it took.
    std::vector<Action> afterNextCheck, afterThisCheck;
};

Static<State> state;

std::optional<DateTime> DateOf(const Json& entry, std::string_view name) {
    for (const auto& [key, value] : entry.items()) {
        if (!EqualsIgnoreCase(key, name) || value.is_null()) continue;
        if (!value.is_string()) throw std::invalid_argument("A date is not a text");
        const auto date = ParseDateTime(value.get<std::string>());
        if (!date) throw std::invalid_argument("A date cannot be read: " + value.get<std::string>());
        return date;
    }
    return std::nullopt;
}

Json Journal() {
    const Json journal = ParseStoredJson(Preferences::GetString(kItemsToGrant, "[]"));
    if (!journal.is_array()) return Json::array();
    Json entries = Json::array();
    for (const Json& entry : journal) {
        if (BackendShop::IsGivableJournalEntry(entry)) {
            entries.push_back(entry);
        } else if (entry.is_object() && entry.contains("item")) {
            Logs::Shop.Error().Write("An item to give cannot be read, and is left out: " + entry.dump());
        }
    }
    return entries;
}

void WriteJournal(const Json& journal) {
    if (journal.empty()) {
        Preferences::DeleteKey(kItemsToGrant);
    } else {
        Preferences::SetString(kItemsToGrant, journal.dump());
    }
    Preferences::Save();
}

std::string InstanceOf(const Json& entry) {
    const auto instance = entry.find("instance");
    return instance != entry.end() && instance->is_string() ? instance->get<std::string>() : "";
}

/// An entry of an earlier game has no "consumed": it was noted once consumed.
bool IsConsumed(const Json& entry) {
    const auto consumed = entry.find("consumed");
    return consumed == entry.end() || !consumed->is_boolean() || consumed->get<bool>();
}

/// The entries that do not match.
template <class Matches>
Json Without(const Json& journal, Matches matches) {
    Json kept = Json::array();
    for (const Json& entry : journal) {
        if (!matches(entry)) kept.push_back(entry);
    }
    return kept;
}

bool IsEntryOf(const Json& entry, const Json& other) {
    const std::string instance = InstanceOf(other);
    return instance.empty() ? entry == other : InstanceOf(entry) == instance;
}

int UsesOf(const InventoryItem& item) {
    return item.RemainingUses.value_or(1);
}

/// A consumption that a kill cut short before its answer came: the item is still in the inventory when it was not
/// consumed, and its note goes, as it is consumed again; when it is gone, the backend took it, and it is given.
void SettleUnansweredConsumptions(const std::vector<InventoryItem>& items) {
    Json journal = Journal();
    bool changed = false;
    for (auto entry = journal.begin(); entry != journal.end();) {
        if (IsConsumed(*entry)) {
            ++entry;
            continue;
        }
        changed = true;
        const std::string instance = InstanceOf(*entry);
        if (std::ranges::any_of(items, [&](const InventoryItem& item) { return item.ItemInstanceId == instance; })) {
            entry = journal.erase(entry);
        } else {
            (*entry)["consumed"] = true;
            ++entry;
        }
    }
    if (changed) WriteJournal(journal);
}

void RunAll(std::vector<Action>& actions) {
    for (const Action& action : std::exchange(actions, {})) {
        if (action) action();
    }
}

void ReadInventory();

void OnCheckInventoryFinished(bool read) {
    if (read) {
        RunAll(state->afterThisCheck);
    } else {
        // Those waiting are told by a later check that reads the inventory, the player's retry's or the next start's.
        for (Action& action : std::exchange(state->afterThisCheck, {}))
            state->afterNextCheck.push_back(std::move(action));
    }
    if (state->status == BackendInventoryStatus::CheckingInventoryWithAnotherCheckQueued) {
        state->status = BackendInventoryStatus::CheckingInventory;
        return ReadInventory();
    }
    state->status = BackendInventoryStatus::Idle;
}

/// Pass segments before ranks, others first; then the save goes up. Without an open save nothing is given: the
/// journal keeps it for the next check.
void GrantJournal() {
    if (!UserSaveManager::UserSave()) return;
    const Json journal = Journal();
    const auto group = [](const Json& entry) {
        const std::string id = entry.value("item", "");
        return id.find("AirlinePassRank:") != std::string::npos      ? 2
               : id.find("AirlinePassSegment:") != std::string::npos ? 1
                                                                     : 0;
    };
    std::vector<Json> ordered;
    for (const Json& entry : journal) {
        const bool waiting =
            std::ranges::any_of(state->given, [&](const Json& each) { return IsEntryOf(each, entry); });
        if (IsConsumed(entry) && !waiting) ordered.push_back(entry);
    }
    std::ranges::stable_sort(ordered, {}, group);
    bool gaveAny = false;
    for (const Json& entry : ordered) {
        const std::string instance = InstanceOf(entry);
        // Given by a start that a kill cut short after its commit: only the strike-off is missing.
        if (instance.empty() || !Saved<ShopGrantTable>().WasGranted(instance)) {
            BackendShop::GrantItem(entry.value("item", ""), entry.value("amount", 1));
            if (!instance.empty()) Saved<ShopGrantTable>().RecordGranted(instance);
            gaveAny = true;
        }
        state->given.push_back(entry);
    }
    // A check that gave nothing leaves the save as it was, and so leaves the cloud's copy alone.
    if (gaveAny) BackendClientUtils::UploadUserSave(BackendSaveType::Normal);
}

/// At the end of a frame, once its writes are committed: the gifts that the file now holds are struck off. A commit
/// that failed keeps them, and the next start gives them to the file as it was.
void StrikeOffCommitted() {
    if (state->given.empty()) return;
    const Ptr<DatabaseUserSave>& save = UserSaveManager::UserSave();
    if (!save || !save->Commit()) return;
    Json journal = Journal();
    std::vector<std::string> instances;
    for (const Json& entry : std::exchange(state->given, {})) {
        journal = Without(journal, [&](const Json& each) { return IsEntryOf(each, entry); });
        if (!InstanceOf(entry).empty()) instances.push_back(InstanceOf(entry));
    }
    WriteJournal(journal);
    // A kill before this leaves marks that no entry names, which change nothing.
    save->Table<ShopGrantTable>().Forget(instances);
}

const FrameHook strikeOffAtFrameEnd(FramePhase::EndOfFrame, &StrikeOffCommitted, sql::WriteBatch::kCommitOrder + 2);

void ConsumeNext() {
    if (state->toConsume.empty()) {
        GrantJournal();
        return OnCheckInventoryFinished(true);
    }
    const InventoryItem item = state->toConsume.front();
    state->toConsume.erase(state->toConsume.begin());
    // Noted before it is consumed: a kill before the answer must not lose an item that the backend took.
    Json journal = Journal();
    journal.push_back(
        {{"item", item.ItemId}, {"amount", UsesOf(item)}, {"instance", item.ItemInstanceId}, {"consumed", false}});
    WriteJournal(journal);
    BackendClientUtils::ConsumeInventoryItems(
        item,
        [](const InventoryItem& consumed) {
            Json journal = Journal();
            for (Json& entry : journal) {
                if (InstanceOf(entry) == consumed.ItemInstanceId) entry["consumed"] = true;
            }
            WriteJournal(journal);
            ConsumeNext();
        },
        [](const InventoryItem& refused, const std::string& text) {
            WriteJournal(Without(Journal(), [&](const Json& entry) {
                return !IsConsumed(entry) && InstanceOf(entry) == refused.ItemInstanceId;
            }));
            DebugUtils::Report<CouponItemConsumedFailedException>("Item " + refused.ItemId + " not granted! Error " +
                                                                  text);
            Logs::Backend.Error().Write("OnConsumeCouponsFailed: " + text);
            ConsumeNext();
        });
}

void ReadInventory() {
    for (Action& action : std::exchange(state->afterNextCheck, {})) state->afterThisCheck.push_back(std::move(action));
    BackendClientUtils::GetPlayerInventory(
        [](const std::vector<InventoryItem>& items) {
            SettleUnansweredConsumptions(items);
            state->toConsume.clear();
            for (const InventoryItem& item : items) {
                if (item.ItemClass == BackendShop::Coupon) state->toConsume.push_back(item);
            }
            ConsumeNext();
        },
        [](const std::string& text) {
            ShopManager::TransactionError().SetValue(ShopTransactionError{
                Translations::Translate("Popup/Shop/PurchaseFailureReason/ContentRetrieveFailed/Title"),
                Translations::Translate("Popup/Shop/PurchaseFailureReason/ContentRetrieveFailed/Description"),
                Translations::Translate("BaseTranslation/Retry"), &BackendShop::ApplyPlayerInventoryItems});
            DebugUtils::Report<GetPlayerInventoryFailedException>("Get Player Inventory failed! Error: " + text);
            Logs::Backend.Error().Write("OnPlayerInventoryFailed: " + text);
            OnCheckInventoryFinished(false);
        });
}

}  // namespace

bool BackendShopShopEventConfig::IsValid() const {
    const DateTime now = WallClock::UtcNow();
    return (!StartDate || now >= *StartDate) && (!EndDate || now < *EndDate);
}

bool BackendStoreShopEventConfig::IsValid() const {
    const DateTime now = WallClock::UtcNow();
    return (!startDate || now >= *startDate) && (!endDate || now < *endDate);
}

BackendStoreShopEventConfig BackendStoreShopEventConfig::Read(const Json& entry) {
    if (!entry.is_object()) throw std::invalid_argument("a shop event is not an object");
    BackendStoreShopEventConfig event;
    for (const auto& [key, value] : entry.items()) {
        if (key == "id" && value.is_string()) {
            event.id = value.get<std::string>();
        } else if ((key == "startDate" || key == "endDate") && value.is_string()) {
            const auto date = ParseDateTime(value.get<std::string>());
            if (!date) throw std::invalid_argument("the date " + value.get<std::string>() + " cannot be read");
            (key == "startDate" ? event.startDate : event.endDate) = date;
        } else if (key != "startDate" && key != "endDate") {
            throw std::invalid_argument("a shop event has no " + key + ": it has id, startDate and endDate");
        } else if (!value.is_null()) {
            throw std::invalid_argument("the " + key + " of a shop event is not a text");
        }
    }
    if (event.id.empty()) throw std::invalid_argument("a shop event has no id");
    return event;
}

namespace BackendShopEvent {

std::optional<BackendShopShopEventConfig> CurrentShopEvent() {
    return state->currentEvent;
}

void OnShopEventsUpdated(const std::string& json) {
    const Json events = ParseOutsideJson(json);
    // An absent key is published as an empty object: there is no event.
    if (events.is_object() && events.empty()) {
        state->currentEvent.reset();
        return;
    }
    try {
        if (!events.is_array()) throw std::invalid_argument("It is not a list");
        std::vector<BackendShopShopEventConfig> valid;
        for (const Json& entry : events) {
            if (!entry.is_object()) throw std::invalid_argument("An event is not an object");
            BackendShopShopEventConfig event;
            for (const auto& [key, value] : entry.items()) {
                if (EqualsIgnoreCase(key, "ID") && value.is_string()) event.ID = value.get<std::string>();
            }
            event.StartDate = DateOf(entry, "StartDate");
            event.EndDate = DateOf(entry, "EndDate");
            if (event.IsValid()) valid.push_back(std::move(event));
        }
        std::ranges::stable_sort(valid, [](const auto& a, const auto& b) {
            if (!a.StartDate || !b.StartDate) return !a.StartDate && b.StartDate;
            return *a.StartDate < *b.StartDate;
        });
        state->currentEvent = valid.empty() ? std::nullopt : std::optional(valid.front());
    } catch (const std::exception& failure) {
        Logs::Shop.Error().Write(std::string("The shop events cannot be read, and the current one stays: ") +
                                 failure.what());
    }
}

std::string GetPackIdWithShopEventIdIfApplicable(const std::string& packId) {
    return state->currentEvent ? packId + "!" + state->currentEvent->ID : packId;
}

bool IsPackDoubled(const std::string& packId) {
    const std::set<std::string>& bought = BackendManager::PlayerData().BoughtBundles();
    if (state->currentEvent) return !bought.contains(packId + "!" + state->currentEvent->ID);
    return std::ranges::none_of(
        bought, [&](const std::string& entry) { return entry == packId || entry.starts_with(packId + "!"); });
}

}  // namespace BackendShopEvent

/// Hands the remote configuration's shop events to the current event once the backend is ready. The configuration
/// may publish them before the login has ended and keeps no copy, so the last list heard before then is held for it.
class BackendShopInitializer final : public BackendReadyBehaviour {
    REFLECTED(BackendShopInitializer, BackendReadyBehaviour);

    void OnCreate() override;
    void OnBackendReady() override;

private:
    std::optional<std::string> _heldShopEvents;
    bool _ready = false;
};

REFLECT(BackendShopInitializer);

void BackendShopInitializer::OnCreate() {
    BackendReadyBehaviour::OnCreate();
    RemoteConfigManager::ShopEventsUpdatedSubject()
        .Subscribe([this](const std::string& json) {
            if (!_ready) {
                _heldShopEvents = json;
                return;
            }
            BackendShopEvent::OnShopEventsUpdated(json);
        })
        .AddTo(this);
}

void BackendShopInitializer::OnBackendReady() {
    _ready = true;
    if (_heldShopEvents) BackendShopEvent::OnShopEventsUpdated(*std::exchange(_heldShopEvents, std::nullopt));
}

BackendBundles BackendBundles::From(const std::vector<CatalogItem>& catalog) {
    BackendBundles bundles;
    const auto has = [](const CatalogItem& item, std::string_view tag) {
        return std::ranges::count(item.Tags, tag) > 0;
    };
    const std::pair<std::vector<CatalogItem> BackendBundles::*, std::string_view> groups[] = {
        {&BackendBundles::SpecialPacks, "SP"},
        {&BackendBundles::SpecialPacksType2, "S2P"},
        {&BackendBundles::SpecialPacksType3, "S3P"},
        {&BackendBundles::HardCurrency, "HC"},
        {&BackendBundles::SoftCurrency, "SC"},
        {&BackendBundles::Workers, "WO"},
        {&BackendBundles::Tokens, "TO"}};
    for (const CatalogItem& item : catalog) {
        if (!item.BundledItems) continue;
        const bool hidden = has(item, "hidden") || has(item, "Hidden");
        if (hidden) bundles.Hidden.push_back(item);
        for (const auto& [group, tag] : groups) {
            if (!hidden && has(item, tag)) (bundles.*group).push_back(item);
        }
    }
    for (auto* group :
         {&bundles.SpecialPacks, &bundles.SpecialPacksType2, &bundles.SpecialPacksType3, &bundles.HardCurrency,
          &bundles.SoftCurrency, &bundles.Workers, &bundles.Tokens, &bundles.Hidden}) {
        *group = ReorderBundles(*group);
    }
    return bundles;
}

std::vector<CatalogItem> BackendBundles::ReorderBundles(const std::vector<CatalogItem>& items) {
    std::vector<std::pair<int, CatalogItem>> ordered;
    for (const CatalogItem& item : items) {
        if (std::ranges::any_of(ordered, [&](const auto& each) { return each.second.ItemId == item.ItemId; })) continue;
        int order = INT_MAX;
        if (!item.CustomData.empty()) {
            const Json data = ParseOutsideJson(item.CustomData);
            if (!data.is_object()) {
                Log::Error("Incorrect custom data configuration for bundle " + item.ItemId);
            } else if (data.contains("order")) {
                const auto parsed =
                    data["order"].is_string() ? ParseInt(data["order"].get<std::string>()) : std::nullopt;
                if (parsed) {
                    order = *parsed;
                } else {
                    Log::Error("Incorrect custom data configuration for bundle " + item.ItemId);
                }
            }
        }
        ordered.emplace_back(order, item);
    }
    std::ranges::stable_sort(ordered, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.ItemId < b.second.ItemId;
    });
    std::vector<CatalogItem> result;
    for (auto& [order, item] : ordered) result.push_back(std::move(item));
    return result;
}

void TryCouponRedeem(const std::string& code) {
    if (code.empty()) return;
    VelkorAnalytics::LogEvent(CouponCodeSentEvent(code));
    InGameLoading::Show(InGameLoadingIds::Coupon);
    // The answer may come after the page that asked has gone.
    BackendUtils::ExecuteServerScriptFunctionObservable(
        {.FunctionName = "CouponRedeem", .FunctionParameter = {{"code", Culture::Current().ToUpper(code)}}})
        .Subscribe(
            [code](const ServerFunctionResult& result) {
                InGameLoading::Hide(InGameLoadingIds::Coupon);
                // What the coupon gives waits in the inventory; its offer only tells the shop what to show.
                BackendShop::ApplyPlayerInventoryItems();
                const Ptr<ShopData>& data = ShopManager::Data().Value();
                const Ptr<ShopOffer> offer = data ? data->GetOffer(result.FunctionResult) : Ptr<ShopOffer>();
                if (!offer) return Logs::Shop.Error().Write("Cannot redeem coupon for {0} ", result.FunctionResult);
                ShopManager::LastShopOffersPurchased().Add(offer);
                VelkorAnalytics::LogEvent(CouponCodeSuccessfulEvent(code, offer->Id()));
                Log::Info(fmt::format("The {0} function took {1} to complete", result.FunctionName,
                                      result.ExecutionTimeMilliseconds));
                Log::Info(fmt::format("Result: {0}", result.FunctionResult));
            },
            [code](const Error& failure) {
                InGameLoading::Hide(InGameLoadingIds::Coupon);
                const BackendError error = BackendUtils::ErrorOf(failure);
                const std::string reason = CouponFailure::ReasonOf(error.Message);
                UIManager::Instance()->OpenGenericFeedbackAnswer(
                    Translations::Translate(CouponFailure::TextKeyOf(reason)));
                VelkorAnalytics::LogEvent(CouponCodeFailedEvent(code, reason));
                Log::Info("Error calling the coupon function: " + error.Message);
            })
        .Detach();
}

namespace BackendShop {

void AfterNextInventoryCheck(Action action) {
    state->afterNextCheck.push_back(std::move(action));
}

void ApplyPlayerInventoryItems() {
    if (state->status != BackendInventoryStatus::Idle) {
        state->status = BackendInventoryStatus::CheckingInventoryWithAnotherCheckQueued;
        return;
    }
    state->status = BackendInventoryStatus::CheckingInventory;
    ReadInventory();
}

BackendInventoryStatus InventoryStatus() {
    return state->status;
}

std::int64_t ExtractNumberFromString(const std::string& text) {
    std::string digits;
    for (const char each : text) {
        if (each >= '0' && each <= '9') digits += each;
    }
    return digits.empty() ? 1 : ParseInt64(digits).value_or(1);
}

bool IsGivableJournalEntry(const Json& entry) {
    if (!entry.is_object()) return false;
    const auto item = entry.find("item");
    if (item == entry.end() || !item->is_string()) return false;
    const auto amount = entry.find("amount");
    if (amount == entry.end()) return true;
    if (amount->is_number_unsigned()) return amount->get<std::uint64_t>() <= INT_MAX;
    return amount->is_number_integer() && amount->get<std::int64_t>() >= 0 && amount->get<std::int64_t>() <= INT_MAX;
}

void GrantItem(const std::string& itemId, int amount) {
    std::int64_t granted = amount;
    const bool currency = itemId.find(ApplicationId) != std::string::npos &&
                          itemId.find("worker") == std::string::npos && itemId.find("deliverer") == std::string::npos;
    if (currency) granted *= ExtractNumberFromString(itemId);
    ShopPurchaseGranter::GrantPurchaseItem(itemId, granted);
}

}  // namespace BackendShop

}  // namespace paxhaven
