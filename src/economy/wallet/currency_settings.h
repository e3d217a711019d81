#pragma once

#include "economy/wallet/currency_operation_info.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/variables/listener_variable.h"

namespace paxhaven {

using CurrencyInfoListVariable = tools::ListVariable<Ref<CurrencyInfo>>;

class CurrencySettings final : public Asset {
    REFLECTED(CurrencySettings, Asset);

public:
    const std::vector<Ref<CurrencyInfo>>& Currencies() const;
    /// How many dollars one unit of each currency is worth.
    const std::vector<CurrencyOperationInfo>& SoftCurrencyConversion() const { return _softCurrencyConversion; }
    Ref<CurrencyInfo> GetCurrencyWithId(std::string_view id) const;

private:
    Ref<CurrencyInfoListVariable> _currencies;
    std::vector<CurrencyOperationInfo> _softCurrencyConversion;
};

/// Starts the wallet afresh when it is created, which must be before the save is restored.
class CurrencyManagerInitializer final : public Behaviour {
    REFLECTED(CurrencyManagerInitializer, Behaviour);

    void OnCreate() override;
    /// The event token takes the looks of each main event that runs.
    void OnStart() override;

    Ref<CurrencySettings> _currencySettings;
};

}  // namespace paxhaven
