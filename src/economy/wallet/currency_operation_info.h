#pragma once

#include "economy/wallet/financial_operation_id.h"
#include "engine/core/ref.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

enum class AbbreviationMode;
class CurrencyInfo;

/// An amount of one currency: a price, a gain or a rate.
class CurrencyOperationInfo {
    REFLECTED(CurrencyOperationInfo);

public:
    CurrencyOperationInfo() = default;
    CurrencyOperationInfo(const Ref<CurrencyInfo>& currency, std::int64_t value) : _currency(currency), _value(value) {}

    const Ref<CurrencyInfo>& Currency() const { return _currency; }
    std::int64_t Value() const { return _value; }
    void ChangeValue(std::int64_t value) { _value = value; }
    /// The currency's picture, then the abbreviated amount.
    std::string Format(AbbreviationMode mode) const;

private:
    Ref<CurrencyInfo> _currency;
    std::int64_t _value = 0;
};

/// An amount, and the operation under which it is recorded.
class FinancialOperationConfig final : public CurrencyOperationInfo {
    REFLECTED(FinancialOperationConfig, CurrencyOperationInfo);

public:
    FinancialOperationConfig() = default;
    explicit FinancialOperationConfig(FinancialOperationId id, const Ref<CurrencyInfo>& currency = {},
                                      std::int64_t value = 0)
        : CurrencyOperationInfo(currency, value), _id(id) {}

    FinancialOperationId Id() const { return _id; }

private:
    FinancialOperationId _id{};
};

}  // namespace paxhaven
