/*
 * Builds financial operations from code, configs or saved rows, turns them back into rows and
 * reports them to analytics. The constructors that take single values or a config all end in the
 * first one, while the row constructor fills the fields itself. It finds the currency in the
 * wallet, which must therefore be filled before rows are loaded. The analytics names share
 * EventPrefix, which sorts currencies into hard, soft and token.
 */
#include "economy/wallet/financial_operation.h"

#include "economy/wallet/currency_manager.h"
#include "engine/core/log.h"
#include "save/gateway/database_utils.h"
#include "save/tables/financial_operation_table.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_date.h"

namespace paxhaven {

FinancialOperation::FinancialOperation(FinancialOperationId id, const Ref<CurrencyInfo>& currency, std::int64_t value,
                                       FinancialOperationCategory category, std::int64_t date, bool notify)
    : Id(id), Currency(currency), Value(value), Category(category), Date(date), Notify(notify) {}

// Dates the operation when it is constructed, not when it is recorded.
FinancialOperation::FinancialOperation(FinancialOperationId id, const Ref<CurrencyInfo>& currency, std::int64_t value,
                                       FinancialOperationCategory category, bool notify)
    : FinancialOperation(id, currency, value, category, GameDate::Now(), notify) {}

// GetInfo does not throw, so a type without an entry in the wallet leaves Currency empty.
FinancialOperation::FinancialOperation(FinancialOperationId id, CurrencyType currency, std::int64_t value,
                                       FinancialOperationCategory category, bool notify)
    : FinancialOperation(id, CurrencyManager::GetInfo(currency), value, category, notify) {}

FinancialOperation::FinancialOperation(const FinancialOperationConfig& config, FinancialOperationCategory category,
                                       bool notify)
    : FinancialOperation(config.Id(), config.Currency(), config.Value(), category, notify) {}

FinancialOperation::FinancialOperation(FinancialOperationId id, const Ref<CurrencyInfo>& currency, std::int64_t value,
                                       std::int64_t date)
    : FinancialOperation(id, currency, value, FinancialOperationCategory::Default, date, false) {}

FinancialOperation::FinancialOperation(const FinancialOperationRow& row) {
    const auto id = ParseEnum<FinancialOperationId>(row.OperationId);
    // Parsing alone is not enough: the text must also equal the name of an enum entry exactly.
    // Otherwise the constructor returns before it takes any field from the row.
    if (!id || std::ranges::count(EnumTableOf(*id).Entries(), row.OperationId, &EnumTable::Entry::name) == 0) {
        Log::Warning("Unknown enum: " + row.OperationId);
        return;
    }
    Id = *id;
    // Empty if the wallet has no currency of that id.
    Currency = CurrencyManager::GetInfo(row.CurrencyId);
    Value = row.Value;
    // An unknown category does not discard the row, as an unknown operation id does; it becomes
    // Default.
    Category = ParseEnum<FinancialOperationCategory>(row.Category).value_or(FinancialOperationCategory::Default);
    Date = row.Date;
}

// Needs a currency, whose id goes into the row. The airport is the one current at the time of
// saving, and Notify is not kept.
FinancialOperationRow FinancialOperation::Save() const {
    return {ToString(Id), Currency->Id(), Date, Value, ToString(Category), DatabaseUtils::CurrentAirportId()};
}

FinancialOperation FinancialOperation::FromCurrencyOperation(const CurrencyOperationInfo& amount,
                                                             FinancialOperationId id,
                                                             FinancialOperationCategory category) {
    return {id, amount.Currency(), amount.Value(), category, true};
}

std::string FinancialOperation::GetEventName() const {
    return fmt::format("{}_{}", EventPrefix(), EventDirection());
}

std::string FinancialOperation::GetEventAmountName() const {
    return fmt::format("{}_amount_{}", EventPrefix(), EventDirection());
}

std::string FinancialOperation::GetEventPackName() const {
    return fmt::format("{}_pack_name", EventPrefix());
}

void FinancialOperation::SendAnalytics(std::string_view packName) const {
    // The amount is sent without its sign, so -500 and 500 both give 500.
    AnalyticsParameters parameters{
        {GetEventAmountName(), std::abs(static_cast<float>(Value))},
        {GetEventTypeName(), std::string(FinancialOperationMethods::GetEventType(Id, Category))}};
    const CurrencyType type = Currency->Type();
    // Hard currency names its pack in both directions, dollars only when gained. Spent dollars get
    // neither extra parameter, and every other type sends its id.
    if (type == CurrencyType::HardCurrency || (type == CurrencyType::Dollar && Value > 0)) {
        parameters.push_back({GetEventPackName(), std::string(packName)});
    } else if (type != CurrencyType::Dollar) {
        parameters.push_back({"token_id", Currency->Id()});
    }
    VelkorAnalytics::LogEvent(GetEventName(), false, false, std::move(parameters));
}

// All types but hard currency and dollars share one prefix, which is why SendAnalytics adds
// `token_id` to tell them apart.
std::string_view FinancialOperation::EventPrefix() const {
    if (Currency->Type() == CurrencyType::HardCurrency) return "hc";
    return Currency->Type() == CurrencyType::Dollar ? "sc" : "token";
}

}  // namespace paxhaven
