#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/wallet/financial_operation_id.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

class FinanceSourceConfiguration;

/// The length of a column of the finance screens. A month is 28 days.
ENUM(FinanceTimeInterval, Day, Week, Month);

namespace FinanceTimeIntervalExtensions {
/// In seconds. Throws std::out_of_range for a value outside the enumeration.
std::int64_t GetLongValue(FinanceTimeInterval interval);
}  // namespace FinanceTimeIntervalExtensions

/// One operation id and category of one period, as the details statement sums it.
struct FinanceDetailsQueryResult {
    REFLECTED(FinanceDetailsQueryResult);

public:
    static constexpr char TotalFieldName[] = "total";
    static constexpr char TimeIndexFieldName[] = "timeIndex";

    FinancialOperationCategory Category() const { return _category; }
    FinancialOperationId OperationId() const { return _operationId; }
    std::int64_t Total() const { return _total; }
    int TimeIndex() const { return _timeIndex; }

    /// A name that is not exactly one of the enumeration's is logged, and reads as its first value.
    void ParseEnums();
    void Override(FinancialOperationId id) { _operationId = id; }
    void Override(FinancialOperationCategory category) { _category = category; }

    std::string _categoryString;
    std::string _operationIdString;
    std::int64_t _total = 0;
    int _timeIndex = 0;

private:
    FinancialOperationCategory _category{};
    FinancialOperationId _operationId{};
};

/// A total, and the index of its period: 0 the oldest asked for, the count less one the present one.
using FinancePeriodTotal = std::pair<std::int64_t, int>;

/// The dollar sums of the airport in play, cut into the last periods of game time. Periods are counted from the
/// midnight that began the game's first day, so a week begins on the weekday the game began. A period without any
/// operation has no row. Rows without a category never count.
namespace FinancesDatabaseUtils {
std::int64_t GetGameStartTime();
/// Earnings and spendings.
std::vector<FinancePeriodTotal> SelectBenefitLoss(FinanceTimeInterval interval, int periodCount);
/// Earnings only.
std::vector<FinancePeriodTotal> SelectCashFlow(FinanceTimeInterval interval, int periodCount);
/// Purchases of airlines, buildables, upgrades, vehicles and depot slots.
std::vector<FinancePeriodTotal> SelectInvestments(FinanceTimeInterval interval, int periodCount);
/// One row for each operation id, category and period.
std::vector<FinanceDetailsQueryResult> SelectFinancesDetails(FinanceTimeInterval interval, int periodCount);
}  // namespace FinancesDatabaseUtils

/// Dollar sums of any airport of the save, from a moment on.
namespace FinanceDataUtils {
std::string DollarCurrencyId();
/// Nothing when the airport has no such operation.
std::optional<std::int64_t> GetGlobalFinancialSum(std::int64_t start, int airportId);
/// The operations of the pairs of `ids` and `categories`, position by position. Throws std::invalid_argument when
/// the lists are empty or of different lengths.
std::optional<std::int64_t> GetInvestmentsSum(std::int64_t start, int airportId,
                                              const std::vector<FinancialOperationId>& ids,
                                              const std::vector<FinancialOperationCategory>& categories);
/// All operations, less the investments.
std::int64_t GetBenefitLossForAirport(std::int64_t start, int airportId, const std::vector<FinancialOperationId>& ids,
                                      const std::vector<FinancialOperationCategory>& categories);
/// What the source's detail lines sum to, with the operations that the finance screens show under them. Throws
/// std::invalid_argument for a source without any line.
std::int64_t GetFinancialSum(std::int64_t start, int airportId, const FinanceSourceConfiguration& source);

/// The pair under which the finance screens show a stored operation.
std::pair<FinancialOperationId, FinancialOperationCategory> Fold(FinancialOperationId id,
                                                                 FinancialOperationCategory category);
/// Every stored pair that is shown under that one, itself last.
std::vector<std::pair<FinancialOperationId, FinancialOperationCategory>> GetOverridenIdAndCategory(
    FinancialOperationId id, FinancialOperationCategory category);
}  // namespace FinanceDataUtils

}  // namespace paxhaven
