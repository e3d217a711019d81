#pragma once

#include "economy/wallet/currency_info.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

struct CurrencyRow;

/// One balance of the wallet. Change it through the CurrencyManager, which also saves it.
class Currency {
public:
    explicit Currency(const Ref<CurrencyInfo>& info) : _info(info), _currentValue(info->InitialValue()) {}

    const Ref<CurrencyInfo>& Info() const { return _info; }
    void SetInfo(const Ref<CurrencyInfo>& info) { _info = info; }

    const ReadOnlyReactiveProperty<std::int64_t>& CurrentValue() const { return _currentValue; }
    std::int64_t Value() const { return _currentValue.Value(); }
    /// Stops at the currency's limits.
    void SetValue(std::int64_t value) {
        _currentValue.SetValue(std::min(std::max(value, _info->MinValue()), _info->MaxValue()));
    }
    void SetValueAndForceNotify(std::int64_t value) { _currentValue.SetValueAndForceNotify(value); }

    /// Its row in the current airport, or in that one.
    CurrencyRow Save() const;
    CurrencyRow Save(int airportId) const;

private:
    Ref<CurrencyInfo> _info;
    ReactiveProperty<std::int64_t> _currentValue;
};

}  // namespace paxhaven
