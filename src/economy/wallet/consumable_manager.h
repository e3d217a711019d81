#pragma once

#include "economy/wallet/consumable.h"
#include "engine/core/ordered_map.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

struct ConsumableRow;

class ConsumableManager final : public BehaviourSingleton<ConsumableManager> {
    REFLECTED(ConsumableManager, BehaviourSingleton);

public:
    /// Puts every consumable at its initial amount.
    void Initialize();
    /// Skips the rows of consumables that the list does not have.
    void Restore(const std::vector<ConsumableRow>& rows);
    /// At its initial amount, in place of any of the same id. Empty for no consumable.
    Ptr<Consumable> CreateConsumable(const Ref<ConsumableInfo>& info) const;
    /// Empty for an id that the list does not have.
    Ptr<Consumable> GetOrCreateConsumable(const std::string& id) const;

    /// By id.
    static const OrderedMap<std::string, Ptr<Consumable>>& Consumables();
    /// These two are empty when there is none.
    static Ptr<Consumable> GetConsumable(const std::string& id);
    static Ref<ConsumableInfo> GetInfo(const std::string& id);
    /// Logs an error unless there is exactly one of that kind.
    static Ptr<Consumable> GetConsumable(ConsumableType type);
    static std::int64_t GetAmount(ConsumableType type) { return GetConsumable(type)->Amount(); }

    static void Grant(ConsumableType type, std::int64_t amount, ConsumableTransactionContext context,
                      bool sendAnalytics = true);
    /// Takes all of it or, when there is not enough, nothing.
    static void Consume(ConsumableType type, int amount, ConsumableTransactionContext context,
                        bool sendAnalytics = true);
    /// The developer's grant and spending: no context, and nothing sent to analytics.
    static void DebugGrant(ConsumableType type, std::int64_t amount);
    static void DebugConsume(ConsumableType type, int amount);

private:
    void OnCreate() override;

    std::vector<Ref<ConsumableInfo>> _currencyInfos;
};

}  // namespace paxhaven
