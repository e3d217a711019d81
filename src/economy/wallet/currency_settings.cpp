#include "economy/wallet/currency_settings.h"

#include "economy/wallet/currency_manager.h"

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

}  // namespace paxhaven
