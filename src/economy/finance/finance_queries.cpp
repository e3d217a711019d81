/*
 * Builds the SQL that sums dollar operations from the financial_operation table, in two families.
 * The FinancesDatabaseUtils statements go through PeriodsOf, IndexColumn and PeriodStatement,
 * which turn each date into a column index and group by it, for the current airport. The
 * FinanceDataUtils sums go through SumSince, which takes an airport and a start date and gives a
 * single number. Both leave out rows without a category and compare names as the save stores them,
 * so a sum over shown pairs first spreads them into stored pairs with GetOverridenIdAndCategory,
 * the counterpart of Fold.
 */
#include "economy/finance/finance_queries.h"

#include <fmt/format.h>

#include "economy/finance/finance_configuration.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/helpers/time/timestamps.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/save_table.h"
#include "simulation/core/game_date.h"

namespace paxhaven {

// The column names have to match what SelectFinancesDetails selects: "total" and "timeIndex"
// repeat TotalFieldName and TimeIndexFieldName, which the statement uses as aliases.
REFLECT(FinanceDetailsQueryResult, COLUMN(_categoryString, "category"), COLUMN(_operationIdString, "operation_id"),
        COLUMN(_total, "total"), COLUMN(_timeIndex, "timeIndex"));

namespace {

using Pair = std::pair<FinancialOperationId, FinancialOperationCategory>;

/// Only the exact name of a value: the save holds names, and a misspelt one is no operation of ours.
template <class E>
std::optional<E> ParseExactName(const std::string& text) {
    // E{} only picks the enumeration's table; its value plays no part.
    for (const EnumTable::Entry& entry : EnumTableOf(E{}).Entries()) {
        if (entry.name == text) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

/// A text as SQL writes it, quoted.
std::string Literal(const std::string& text) {
    return GetSqlValue(SqlValue::Exact(text));
}

Database& SaveDatabase() {
    return OpenedSave().GetDatabase();
}

/// The origin, the length and the shift that turn a date into a period index.
struct Periods {
    // Shift is the number of whole periods from the origin to the oldest period asked for. It is
    // negative while the game is younger than the table is wide.
    std::int64_t Origin, Length, Shift;
};

// By days with 4 columns, a present time 10 days and some hours after the origin gives a shift of
// 10 - 3 = 7: day 7 becomes index 0 and day 10 index 3, while day 6 gets -1 and is filtered out.
// On day 1 the shift is -2, so day 0 lands on index 2 and the two oldest slots have no rows.
Periods PeriodsOf(FinanceTimeInterval interval, int periodCount) {
    const std::int64_t length = FinanceTimeIntervalExtensions::GetLongValue(interval);
    const std::int64_t origin = FinancesDatabaseUtils::GetGameStartTime();
    return {origin, length, (GameDate::Now() - origin) / length - (periodCount - 1)};
}

/// The dollars of the airport in play, within the periods asked for. Each term of `extra` comes before the airport's.
std::string PeriodStatement(std::string_view head, std::string_view extra, std::string_view grouping) {
    // The WHERE clause uses the alias timeIndex, so the head must define it, as IndexColumn does.
    // The extra text is pasted straight after NOT NULL and has to be empty or start with " AND ".
    return fmt::format(
        "{} FROM financial_operation WHERE {} >= 0 AND currency_id IS {} AND category IS NOT NULL{} AND airport_id = "
        "{} "
        "GROUP BY {}",
        head, FinanceDetailsQueryResult::TimeIndexFieldName, Literal(FinanceDataUtils::DollarCurrencyId()), extra,
        DatabaseUtils::CurrentAirportId(), grouping);
}

std::string IndexColumn(const Periods& periods) {
    // Relies on whole-number division, which drops all dates of one period to the same index, so
    // that they can be grouped.
    return fmt::format("((date - {}) / {}) - {} as {}", periods.Origin, periods.Length, periods.Shift,
                       FinanceDetailsQueryResult::TimeIndexFieldName);
}

std::vector<FinancePeriodTotal> SelectTotals(FinanceTimeInterval interval, int periodCount, std::string_view extra) {
    const Periods periods = PeriodsOf(interval, periodCount);
    const std::string head =
        fmt::format("SELECT SUM(value) as {}, {}", FinanceDetailsQueryResult::TotalFieldName, IndexColumn(periods));
    return SaveDatabase().Read<FinancePeriodTotal>(
        PeriodStatement(head, extra, FinanceDetailsQueryResult::TimeIndexFieldName));
}

std::string PairTerm(const Pair& pair) {
    return fmt::format("(operation_id = {} AND category = {})", Literal(ToString(pair.first)),
                       Literal(ToString(pair.second)));
}

// The filter must be one complete condition, since it stands between two ANDs: "1" lets every row
// pass. SUM over no rows is NULL in SQL, hence the optional result.
std::optional<std::int64_t> SumSince(std::string_view filter, std::int64_t start, int airportId) {
    return SaveDatabase().ReadOne<std::int64_t>(fmt::format(
        "SELECT SUM(value) as Result FROM financial_operation WHERE currency_id IS {} AND {} AND category IS NOT NULL "
        "AND airport_id = {} AND date >= {}",
        Literal(FinanceDataUtils::DollarCurrencyId()), filter, airportId, start));
}

// AND binds tighter than OR, so without the outer parentheses the currency would limit only the
// first pair, and the airport and date only the last. An empty list would leave "()", which is no
// condition.
std::string JoinTerms(const std::vector<Pair>& pairs) {
    if (pairs.empty()) throw std::invalid_argument("a finance sum needs at least one operation");
    std::vector<std::string> terms;
    for (const Pair& pair : pairs) terms.push_back(PairTerm(pair));
    return "(" + Join(terms, " OR ") + ")";
}

}  // namespace

// A month is 28 * 86,400 = 2,419,200, exactly four weeks. PeriodsOf divides by the result, so a
// new interval needs a length above 0 here.
std::int64_t FinanceTimeIntervalExtensions::GetLongValue(FinanceTimeInterval interval) {
    switch (interval) {
        case FinanceTimeInterval::Day: return 86'400;
        case FinanceTimeInterval::Week: return 604'800;
        case FinanceTimeInterval::Month: return 2'419'200;
    }
    throw std::out_of_range("interval");
}

// Works on the two text fields of the row. Until it or Override has run, Category() and
// OperationId() give zero values, whatever the texts say. The names are judged apart, so a row
// with one unknown name keeps the other and its total.
void FinanceDetailsQueryResult::ParseEnums() {
    if (const auto id = ParseExactName<FinancialOperationId>(_operationIdString)) {
        _operationId = *id;
    } else {
        Log::Error("Cannot parse enum " + _operationIdString);
        _operationId = FinancialOperationId::BusinessAngelBank;
    }
    if (const auto category = ParseExactName<FinancialOperationCategory>(_categoryString)) {
        _category = *category;
    } else {
        Log::Error("Cannot parse enum " + _categoryString);
        _category = FinancialOperationCategory::Default;
    }
}

std::int64_t FinancesDatabaseUtils::GetGameStartTime() {
    // A game begun at 08:30:15 has 28,800 + 1,800 + 15 = 30,615 seconds taken off, which leaves
    // midnight. Without this, a day column would run from 08:30:15 to 08:30:15.
    const DateTime start = GameDate::Current().GameStartOriginalDate();
    return Utils::DateTimeToTimestamp(start) - (start.Hour() * 3600 + start.Minute() * 60 + start.Second());
}

std::vector<FinancePeriodTotal> FinancesDatabaseUtils::SelectBenefitLoss(FinanceTimeInterval interval,
                                                                         int periodCount) {
    return SelectTotals(interval, periodCount, "");
}

std::vector<FinancePeriodTotal> FinancesDatabaseUtils::SelectCashFlow(FinanceTimeInterval interval, int periodCount) {
    // The condition acts on single operations, not on the sum: 300 earned and 500 spent in a
    // period give 300.
    return SelectTotals(interval, periodCount, " AND value > 0");
}

std::vector<FinancePeriodTotal> FinancesDatabaseUtils::SelectInvestments(FinanceTimeInterval interval,
                                                                         int periodCount) {
    using enum FinancialOperationId;
    // The match is by operation id alone, so a purchase counts under whatever category it was
    // stored.
    std::vector<std::string> names;
    for (const FinancialOperationId id :
         {AirlineUnlock, BuildablePurchase, Upgrade, VehiclePurchase, VehicleDepotSlotPurchase})
        names.push_back(fmt::format("'{0}'", ToString(id)));
    return SelectTotals(interval, periodCount, " AND operation_id IN (" + Join(names, ", ") + ")");
}

std::vector<FinanceDetailsQueryResult> FinancesDatabaseUtils::SelectFinancesDetails(FinanceTimeInterval interval,
                                                                                    int periodCount) {
    const Periods periods = PeriodsOf(interval, periodCount);
    // The pairs come as stored: two that Fold maps to one still have a row each.
    const std::string head = fmt::format("SELECT operation_id, category, SUM(value) as {}, {}",
                                         FinanceDetailsQueryResult::TotalFieldName, IndexColumn(periods));
    return SaveDatabase().Read<FinanceDetailsQueryResult>(PeriodStatement(
        head, "", fmt::format("operation_id, category, {}", FinanceDetailsQueryResult::TimeIndexFieldName)));
}

std::string FinanceDataUtils::DollarCurrencyId() {
    return CurrencyManager::GetInfo(CurrencyType::Dollar)->Id();
}

std::optional<std::int64_t> FinanceDataUtils::GetGlobalFinancialSum(std::int64_t start, int airportId) {
    return SumSince("1", start, airportId);
}

std::optional<std::int64_t> FinanceDataUtils::GetInvestmentsSum(
    std::int64_t start, int airportId, const std::vector<FinancialOperationId>& ids,
    const std::vector<FinancialOperationCategory>& categories) {
    if (ids.size() != categories.size()) throw std::invalid_argument("as many categories as operations");
    std::vector<Pair> pairs;
    // These pairs are matched as stored, without the spreading that GetFinancialSum does, so the
    // caller has to list each stored pair it wants counted.
    for (std::size_t i = 0; i < ids.size(); ++i) pairs.emplace_back(ids[i], categories[i]);
    return SumSince(JoinTerms(pairs), start, airportId);
}

std::int64_t FinanceDataUtils::GetBenefitLossForAirport(std::int64_t start, int airportId,
                                                        const std::vector<FinancialOperationId>& ids,
                                                        const std::vector<FinancialOperationCategory>& categories) {
    // Taking away a negative sum adds it back: a total of 500 that includes investments of -200
    // gives 500 - (-200) = 700. A sum without rows counts as 0, but empty lists still throw.
    return GetGlobalFinancialSum(start, airportId).value_or(0) -
           GetInvestmentsSum(start, airportId, ids, categories).value_or(0);
}

std::int64_t FinanceDataUtils::GetFinancialSum(std::int64_t start, int airportId,
                                               const FinanceSourceConfiguration& source) {
    std::vector<Pair> pairs;
    for (const Ref<FinanceCategoryConfiguration>& category : source.Categories()) {
        for (const FinanceTarget& target : category->Targets()) {
            // Without this spreading, operations that Fold moves under the line would be missed. A
            // pair that comes up twice does no harm: the terms are joined by OR, so a row counts
            // once.
            for (const Pair& stored : GetOverridenIdAndCategory(target.Id(), target.Category()))
                pairs.push_back(stored);
        }
    }
    const std::optional<std::int64_t> sum = SumSince(JoinTerms(pairs), start, airportId);
    // The log tells a sum of 0 from no rows at all, which the returned value does not.
    Log::Info("GetFinancialSum result: " + (sum ? std::to_string(*sum) : std::string("-")));
    return sum.value_or(0);
}

// GetOverridenIdAndCategory lists the same moves backwards, so a case changed here must change
// there too. One step is enough: every pair returned here folds to itself.
Pair FinanceDataUtils::Fold(FinancialOperationId id, FinancialOperationCategory category) {
    using enum FinancialOperationId;
    switch (id) {
        case SecurityGateCosts:
        case PoliceControlCosts:
        case BoardingDeskCosts: return {CheckInDeskCosts, category};
        case LevelReward:
        case FunnelReward: return {SoftCurrencyShopPurchase, category};
        case Expansion: return {BuildablePurchase, category};
        case GeneralAviationParking: return {GeneralAviation, category};
        case PlaneHangarExpenses: return {AdministrativeBuildingExpenses, category};
        case VehicleDepotCosts:
        case VehicleSale:
            // Here the category moves and the id stays: (VehicleSale, StairTruck) becomes
            // (VehicleSale, Pushback).
            if (category == FinancialOperationCategory::StairTruck) return {id, FinancialOperationCategory::Pushback};
            return {id, category};
        default: return {id, category};
    }
}

// A pair that Fold moves elsewhere, such as one of Expansion, comes back alone.
std::vector<Pair> FinanceDataUtils::GetOverridenIdAndCategory(FinancialOperationId id,
                                                              FinancialOperationCategory category) {
    using enum FinancialOperationId;
    const auto with = [category](std::initializer_list<FinancialOperationId> ids) {
        std::vector<Pair> pairs;
        for (const FinancialOperationId stored : ids) pairs.emplace_back(stored, category);
        return pairs;
    };
    switch (id) {
        case GeneralAviation: return with({GeneralAviationParking, GeneralAviation});
        case CheckInDeskCosts:
            return with({SecurityGateCosts, PoliceControlCosts, BoardingDeskCosts, CheckInDeskCosts});
        case AdministrativeBuildingExpenses: return with({PlaneHangarExpenses, AdministrativeBuildingExpenses});
        case SoftCurrencyShopPurchase: return with({LevelReward, FunnelReward, SoftCurrencyShopPurchase});
        case BuildablePurchase: return with({Expansion, BuildablePurchase});
        case VehicleDepotCosts:
        case VehicleSale:
            if (category == FinancialOperationCategory::Pushback)
                return {{id, FinancialOperationCategory::StairTruck}, {id, FinancialOperationCategory::Pushback}};
            return {{id, category}};
        default: return {{id, category}};
    }
}

}  // namespace paxhaven
