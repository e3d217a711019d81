/*
 * Gives currencies their own ways of being added or removed, each a CurrencyBehaviour asset that
 * hands the work to CurrencyManager. The classes are declared only here, so other code reaches
 * them through the base's Execute. Dollars go through the manager's Earn and Pay, while event
 * tokens use its plain add and remove calls, with earning tied to a running event.
 */
#include "economy/wallet/currency_behaviour.h"

#include "economy/wallet/currency_manager.h"
#include "engine/locale/translations.h"
#include "liveops/events/live_event_manager.h"

namespace paxhaven {

class AddDollarBehaviour final : public CurrencyBehaviour {
    REFLECTED(AddDollarBehaviour, CurrencyBehaviour);

    std::int64_t Execute(FinancialOperation& operation, std::string_view packName) const override {
        CurrencyManager::Earn(operation, packName);
        return operation.Value;
    }
};

/// Refuses what the player cannot afford. The result is negative when it was paid.
class RemoveDollarBehaviour final : public CurrencyBehaviour {
    REFLECTED(RemoveDollarBehaviour, CurrencyBehaviour);

    std::int64_t Execute(FinancialOperation& operation, std::string_view) const override {
        CurrencyManager::Pay(operation, Translations::Translate(_notEnoughFundsErrorKey), true);
        return operation.Value;
    }

    std::string _notEnoughFundsErrorKey;
};

/// Tokens are earned only while their event runs.
class AddEventTokenBehaviour final : public CurrencyBehaviour {
    REFLECTED(AddEventTokenBehaviour, CurrencyBehaviour);

    std::int64_t Execute(FinancialOperation& operation, std::string_view packName) const override {
        // The check comes before the operation is saved, so tokens refused outside an event leave
        // no record and count as 0 moved.
        if (!AreEventTokensEarned()) return 0;
        CurrencyManager::SaveOperation(operation, packName);
        return CurrencyManager::AddAmount(operation.Currency->Type(), operation.Value);
    }
};

// Unlike earning, this makes no check for a running event, so it does not itself stop tokens being
// spent after the event ends.
class RemoveEventTokenBehaviour final : public CurrencyBehaviour {
    REFLECTED(RemoveEventTokenBehaviour, CurrencyBehaviour);

    std::int64_t Execute(FinancialOperation& operation, std::string_view packName) const override {
        return CurrencyManager::RemoveAmount(operation, packName);
    }
};

REFLECT(AddDollarBehaviour);
REFLECT(RemoveDollarBehaviour, _notEnoughFundsErrorKey);
REFLECT(AddEventTokenBehaviour);
REFLECT(RemoveEventTokenBehaviour);

bool AreEventTokensEarned() {
    const Ref<LiveEventManager> events = LiveEventManager::Instance();
    // With no event manager the answer is false, so no tokens are earned.
    return events && events->MainEventWithTokenInProgress();
}

}  // namespace paxhaven
