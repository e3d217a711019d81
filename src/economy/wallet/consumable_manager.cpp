/*
 * Holds the player's consumables in one static map by id and is the place where they are granted
 * and spent. Initialize fills the map from the configured list, and Restore then lays the saved
 * amounts over it, so it has to come second. Grant and Consume look a consumable up by type,
 * change it through SetAmount, which also handles saving, and then report the change to analytics
 * if asked.
 */
#include "economy/wallet/consumable_manager.h"

#include "foundation/helpers/numbers/saturating.h"
#include "foundation/logging/logs.h"
#include "save/tables/currency_table.h"
#include "services/analytics/events/economy_events.h"
#include "services/analytics/velkor_analytics.h"

namespace paxhaven {

REFLECT(ConsumableManager, _currencyInfos);

namespace {

Static<OrderedMap<std::string, Ptr<Consumable>>> consumables;

const char* ToAnalyticsValue(ConsumableTransactionContext context) {
    // Two contexts have a name of their own here; another one, such as MissionReward, is sent as
    // "undefined".
    if (context == ConsumableTransactionContext::AutoPlanning) return "auto_planning";
    return context == ConsumableTransactionContext::RecurringReward ? "recurring_reward" : "undefined";
}

void LogTransaction(const char* transaction, const Consumable& consumable, std::int64_t amount,
                    ConsumableTransactionContext context) {
    // A grant to a count already at its ceiling moves nothing, and then no event is sent.
    if (amount <= 0) return;
    VelkorAnalytics::LogEvent(
        ConsumableTransactionEvent(transaction, consumable.Info()->Id(), amount, ToAnalyticsValue(context)));
}

}  // namespace

void ConsumableManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    // Initialize empties the map that is shared by all instances, so it runs only if this one is
    // still alive after the base's OnCreate.
    if (IsAlive()) Initialize();
}

void ConsumableManager::Initialize() {
    // A Ptr kept from before this point refers to a consumable that the map no longer holds, so
    // look it up again afterwards.
    consumables->clear();
    for (const Ref<ConsumableInfo>& info : _currencyInfos) CreateConsumable(info);
}

void ConsumableManager::Restore(const std::vector<ConsumableRow>& rows) {
    for (const ConsumableRow& row : rows) {
        // A consumable without a row keeps the amount it has. SetAmount raises a negative saved
        // amount to 0 and, outside the catch-up, writes the row again.
        if (const Ptr<Consumable> consumable = GetOrCreateConsumable(row.Id)) consumable->SetAmount(row.Amount);
    }
}

Ptr<Consumable> ConsumableManager::CreateConsumable(const Ref<ConsumableInfo>& info) const {
    if (!info) return nullptr;
    const auto consumable = Make<Consumable>(info);
    consumables->insert_or_assign(info->Id(), consumable);
    return consumable;
}

Ptr<Consumable> ConsumableManager::GetOrCreateConsumable(const std::string& id) const {
    if (const Ptr<Consumable> consumable = GetConsumable(id)) return consumable;
    // Covers a consumable that is configured but not yet in the map; it starts at its initial
    // amount.
    return CreateConsumable(FindById(_currencyInfos, id));
}

const OrderedMap<std::string, Ptr<Consumable>>& ConsumableManager::Consumables() {
    return *consumables;
}

Ptr<Consumable> ConsumableManager::GetConsumable(const std::string& id) {
    return consumables->contains(id) ? consumables->at(id) : nullptr;
}

Ref<ConsumableInfo> ConsumableManager::GetInfo(const std::string& id) {
    const Ptr<Consumable> consumable = GetConsumable(id);
    return consumable ? consumable->Info() : nullptr;
}

Ptr<Consumable> ConsumableManager::GetConsumable(ConsumableType type) {
    Ptr<Consumable> first;
    for (const auto& [id, consumable] : *consumables) {
        if (consumable->Info()->Type() != type) continue;
        // The loop goes on after the first match just to notice a second one, and the map's order
        // decides which is first.
        if (first) {
            Log::Error(fmt::format("Multiple consumables of enum type {} found. Returning the first.", ToString(type)));
            break;
        }
        first = consumable;
    }
    if (!first) Log::Error(fmt::format("No consumable found with enum type {}.", ToString(type)));
    return first;
}

void ConsumableManager::Grant(ConsumableType type, std::int64_t amount, ConsumableTransactionContext context,
                              bool sendAnalytics) {
    if (amount < 1)
        return Logs::Consumables.Warning().Write("You are trying to add 0 or a negative value of consumable");
    const Ptr<Consumable> consumable = GetConsumable(type);
    // GetConsumable has already logged the missing type.
    if (!consumable) return;
    const std::int64_t old = consumable->Amount();
    // The sum stops at the top of the 64-bit range where it would otherwise overflow, so analytics
    // gets the difference from the old count and not the amount asked for.
    consumable->SetAmount(Saturating::Add(old, amount));
    if (sendAnalytics) LogTransaction("earned", *consumable, consumable->Amount() - old, context);
}

void ConsumableManager::Consume(ConsumableType type, int amount, ConsumableTransactionContext context,
                                bool sendAnalytics) {
    if (amount < 1) return Logs::Consumables.Warning().Write("You are trying to remove 0 consumable");
    const Ptr<Consumable> consumable = GetConsumable(type);
    if (!consumable) return Logs::Consumables.Error().Write("No consumable found of type {}", ToString(type));
    // Without this check SetAmount would stop at 0 and take a part: 3 in stock less 5 would leave
    // 0 and report 5 spent. The caller is not told of the refusal.
    if (consumable->Amount() < amount) return;
    consumable->SetAmount(consumable->Amount() - amount);
    if (sendAnalytics) LogTransaction("spent", *consumable, amount, context);
}

void ConsumableManager::DebugGrant(ConsumableType type, std::int64_t amount) {
    Grant(type, amount, ConsumableTransactionContext::Undefined, false);
}

void ConsumableManager::DebugConsume(ConsumableType type, int amount) {
    Consume(type, amount, ConsumableTransactionContext::Undefined, false);
}

}  // namespace paxhaven
