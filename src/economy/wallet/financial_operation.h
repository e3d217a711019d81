#pragma once

#include "economy/wallet/currency_operation_info.h"
#include "economy/wallet/currency_type.h"

namespace paxhaven {

struct FinancialOperationRow;

/// The record of one movement of money. Unless it is given a date, it takes the present game time.
struct FinancialOperation {
    FinancialOperation(FinancialOperationId id, const Ref<CurrencyInfo>& currency, std::int64_t value,
                       FinancialOperationCategory category, bool notify);
    FinancialOperation(FinancialOperationId id, const Ref<CurrencyInfo>& currency, std::int64_t value,
                       FinancialOperationCategory category, std::int64_t date, bool notify);
    FinancialOperation(FinancialOperationId id, CurrencyType currency, std::int64_t value,
                       FinancialOperationCategory category, bool notify);
    FinancialOperation(const FinancialOperationConfig& config, FinancialOperationCategory category, bool notify);
    FinancialOperation(FinancialOperationId id, const Ref<CurrencyInfo>& currency, std::int64_t value,
                       std::int64_t date);
    /// A row of an unknown operation gives the defaults, and one of an unknown currency gives no Currency.
    explicit FinancialOperation(const FinancialOperationRow& row);

    static FinancialOperation FromCurrencyOperation(const CurrencyOperationInfo& amount, FinancialOperationId id,
                                                    FinancialOperationCategory category);

    /// Its row in the current airport.
    FinancialOperationRow Save() const;

    /// The name of its analytics event, and the keys of that event's parameters.
    std::string GetEventName() const;
    std::string GetEventAmountName() const;
    std::string GetEventTypeName() const { return GetEventName() + "_type"; }
    std::string GetEventPackName() const;
    void SendAnalytics(std::string_view packName) const;

    FinancialOperationId Id{};
    Ref<CurrencyInfo> Currency;
    /// Once it is recorded, a spending is negative.
    std::int64_t Value = 0;
    FinancialOperationCategory Category{};
    /// Game time, in Unix seconds.
    std::int64_t Date = 0;
    /// The player sees it as a floating amount.
    bool Notify = false;

private:
    std::string_view EventPrefix() const;
    std::string_view EventDirection() const { return Value > 0 ? "earned" : "spent"; }
};

}  // namespace paxhaven
