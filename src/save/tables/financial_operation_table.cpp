/*
 * Stores money movements and the income of each game day, and keeps the history short by folding
 * past months. AggregateFinancialOperations reads the months not folded yet, sums them with
 * FoldByMonth and puts the sums in place of the rows. How far it has come is kept in the current
 * airport's row of DateTable, so the next run goes on from there. AddDailyIncome derives its
 * figure from the same movements, and FetchMaxDailyIncomeFromSave takes the highest one recorded.
 */
#include "save/tables/financial_operation_table.h"

#include "engine/core/ordered_map.h"
#include "foundation/helpers/time/times.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/housekeeping.h"
#include "save/tables/date_table.h"

namespace paxhaven {

using enum TypeAffinity;
using namespace DatabaseUtils;

REFLECT(FinancialOperationRow, COLUMN(OperationId, "operation_id"), COLUMN(CurrencyId, "currency_id"),
        COLUMN(Date, "date"), COLUMN(Value, "value"), COLUMN(Category, "category"), COLUMN(AirportId, "airport_id"));

namespace {

constexpr char kTable[] = "financial_operation";

sql::InsertInto InsertAll(const std::vector<FinancialOperationRow>& rows) {
    return Database::InsertInto(kTable).Entities(rows).IgnoreIfValuesAreNullOrEmpty();
}

/// Incomes come first; then the order is by month, and by operation and currency as they were first met.
std::vector<FinancialOperationRow> FoldByMonth(const std::vector<FinancialOperationRow>& rows) {
    using ByCurrency = OrderedMap<std::string, FinancialOperationRow>;
    // False sorts before true in the key, which puts incomes ahead of expenses. A value of 0
    // counts as an income.
    std::map<std::pair<bool, std::int64_t>, OrderedMap<std::string, ByCurrency>> sums;
    for (const FinancialOperationRow& row : rows) {
        const std::int64_t month = Housekeeping::MonthStart(row.Date);
        FinancialOperationRow& sum = sums[{row.Value < 0, month}][row.OperationId][row.CurrencyId];
        // An empty operation id marks an entry that the lookup above has just created, so the rows
        // must carry an id. The first row also lends the sum its category and airport. For one
        // operation and currency, 100 and 50 earned and 30 spent in a month become two rows, 150
        // and -30, both dated at the month's start.
        if (sum.OperationId.empty()) {
            sum = row;
            sum.Date = month;
        } else {
            sum.Value += row.Value;
        }
    }
    std::vector<FinancialOperationRow> folded;
    for (const auto& [sideAndMonth, operations] : sums) {
        for (const auto& [operation, currencies] : operations) {
            for (const auto& [currency, sum] : currencies) folded.push_back(sum);
        }
    }
    return folded;
}

}  // namespace

void FinancialOperationTable::CreateFinancialOperationTable() {
    Db().Write(Database::CreateTable(kTable, {
                                                 {"operation_id", Text, sql::kNotNull},
                                                 {"currency_id", Text},
                                                 {"date", Integer, sql::kNotNull},
                                                 {"value", Integer},
                                                 {"category", Text},
                                                 {"airport_id", Text},
                                             }));
}

void FinancialOperationTable::AddFinancialOperation(const FinancialOperationRow& row) {
    Request(Database::InsertInto(kTable).Entity(row));
}

void FinancialOperationTable::AddFinancialOperations(const std::vector<FinancialOperationRow>& rows) {
    Request(InsertAll(rows));
}

std::vector<FinancialOperationRow> FinancialOperationTable::SelectFinancialOperationsRow(std::int64_t minTime) const {
    return Db().Read<FinancialOperationRow>(
        Database::Select().From(kTable).Where(InCurrentAirport().And("date > ?", minTime)));
}

void FinancialOperationTable::DateBeforeTheAirportOpened(int airportId) {
    // This moves every row of the airport, so it has to run before the airport has operations of
    // its own.
    Db().Write({"UPDATE financial_operation SET date = 0 WHERE airport_id = ?", airportId});
}

int FinancialOperationTable::SumFinancialOperationValues(const std::vector<std::string>& operationIds) const {
    // The sum is read in 64 bits and then clamped, so 3,000,000,000 comes back as 2,147,483,647
    // instead of wrapping. Without matching rows the sum is null and counts as 0.
    const auto sum = Db().ReadOne<std::int64_t>(
        {"SELECT SUM(value) FROM financial_operation WHERE operation_id IN ?", SqlValue::List(operationIds)});
    return static_cast<int>(
        std::clamp<std::int64_t>(sum.value_or(0), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void FinancialOperationTable::AggregateFinancialOperations(std::int64_t limit) {
    DateTable& dates = _save.Table<DateTable>();
    const std::int64_t from = dates.FinancialOperationsArchivingMonth();
    const std::int64_t until = Housekeeping::MonthStart(limit);
    // The month of `limit` is still running and stays unfolded, so further calls within that month
    // end here.
    if (from >= until) return;

    // The read and the delete share this condition, so exactly the rows that were summed are
    // replaced. Sums from earlier runs are dated before `from` and are not taken again.
    const sql::Where unfolded = InCurrentAirport().And("date >= ? AND date < ?", from, until);
    const auto folded = FoldByMonth(Db().Read<FinancialOperationRow>(Database::Select().From(kTable).Where(unfolded)));
    // The three writes succeed or fail together: a delete without its insert would lose the
    // history, and the new month must not be recorded without the sums.
    Db().InTransaction([&] {
        Db().Write(Database::Delete(kTable).Where(unfolded));
        Db().Write(InsertAll(folded));
        dates.SetFinancialOperationsArchivingMonth(until);
    });
}

void FinancialOperationTable::CreateDailyIncomeTable() {
    Db().Write(Database::CreateTable("daily_income",
                                     {{"income", Integer, sql::kNotNull}, {"timestamp", Integer, sql::kNotNull}}));
}

void FinancialOperationTable::AddDailyIncome(std::int64_t gameTime) {
    // For a game time of 200000, midnight is 172800, and the day summed runs from 86401 to 172800.
    // A movement at exactly midnight belongs to the day that ends there, so no movement falls into
    // two days.
    const std::int64_t midnight = gameTime - gameTime % Times::OneDayInSeconds;
    const auto income = Db().ReadOne<std::int64_t>(
        Database::Select({sql::FunctionExpression::Sum("value")})
            .From(kTable)
            .Where(InCurrentAirport().And("date > ? AND date <= ?", midnight - Times::OneDayInSeconds, midnight)));
    // A day without movements is recorded as 0. Expenses are part of the sum, so a day can be
    // negative.
    Request(Database::InsertInto("daily_income")
                .Columns({"income", "timestamp"})
                .AddValues({income.value_or(0), gameTime}));
}

float FinancialOperationTable::FetchMaxDailyIncomeFromSave() const {
    return Db().ReadOne<float>("SELECT MAX(income) FROM daily_income").value_or(0);
}

}  // namespace paxhaven
