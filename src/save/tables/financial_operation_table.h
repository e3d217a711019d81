#pragma once

#include "save/gateway/save_table.h"

namespace paxhaven {

/// One money movement, or a month of them folded together. Its id and category are the names of their values.
struct FinancialOperationRow {
    REFLECTED(FinancialOperationRow);

    std::string OperationId;
    std::string CurrencyId;
    /// Game time.
    std::int64_t Date = 0;
    /// Negative for an expense.
    std::int64_t Value = 0;
    std::string Category;
    int AirportId = 0;
};

/// The finance history, and each game day's income.
class FinancialOperationTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateFinancialOperationTable();
    void AddFinancialOperation(const FinancialOperationRow& row);
    void AddFinancialOperations(const std::vector<FinancialOperationRow>& rows);
    /// The current airport's rows dated after `minTime`, in the order they were stored.
    std::vector<FinancialOperationRow> SelectFinancialOperationsRow(std::int64_t minTime) const;
    /// What an airport holds before it is first played came from another airport's calendar: this dates it before
    /// all of its own operations, as it has been written since, so that no month of that airport counts it.
    void DateBeforeTheAirportOpened(int airportId);
    /// Over all airports. It stops at the limits of an int.
    int SumFinancialOperationValues(const std::vector<std::string>& operationIds) const;
    /// Folds the current airport's rows from before the month of `limit` into one income and one expense for each
    /// month, operation and currency.
    void AggregateFinancialOperations(std::int64_t limit);

    void CreateDailyIncomeTable();
    /// Records what the current airport made in the game day before that of `gameTime`.
    void AddDailyIncome(std::int64_t gameTime);
    /// 0 before the first day has ended.
    float FetchMaxDailyIncomeFromSave() const;
};

}  // namespace paxhaven
