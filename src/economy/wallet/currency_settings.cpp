/*
 * Gives the wallet its settings and keeps its Event currency dressed as the running main event.
 * OnCreate fills the wallet before OnStart subscribes, as the handler needs an Event entry to
 * change.
 */
#include "economy/wallet/currency_settings.h"

#include "economy/wallet/currency_manager.h"
#include "liveops/events/live_event_manager.h"

namespace paxhaven {

REGISTER_TYPE("CurrencyInfoListVariable", CurrencyInfoListVariable);
REFLECT(CurrencySettings, _currencies, _softCurrencyConversion);
REFLECT(CurrencyManagerInitializer, _currencySettings);

const std::vector<Ref<CurrencyInfo>>& CurrencySettings::Currencies() const {
    return _currencies->Items();
}

Ref<CurrencyInfo> CurrencySettings::GetCurrencyWithId(std::string_view id) const {
    return FindById(Currencies(), id);
}

void CurrencyManagerInitializer::OnCreate() {
    CurrencyManager::Initialize(_currencySettings);
}

void CurrencyManagerInitializer::OnStart() {
    const Ref<LiveEventManager> events = LiveEventManager::Instance();
    if (!events) return;
    // Holds its own reference to the manager, since it outlives OnStart. When no main event is in
    // progress it does nothing, so the last token's looks remain.
    const auto dressToken = [events](const Ptr<LiveEvent>& event) {
        if (!events->MainEventInProgress()) return;
        if (const auto& token = event->Data()->GetEventCurrencyInfo()) CurrencyManager::UpdateEventCurrency(*token);
    };
    events->MainEvent().Subscribe(dressToken).AddTo(this);
}

}  // namespace paxhaven
