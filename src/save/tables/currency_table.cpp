/*
 * Keeps the player's currencies and consumables, one row per id and airport, where a null airport
 * marks a row that belongs to no single airport. Rows are first created by the Init methods, which
 * add only what is lacking; later updates change existing rows and create none. The Restore
 * methods pass the rows of the current airport and those without one to the managers. Gains for
 * other airports are added directly in SQL, optionally with a financial operation for each
 * airport.
 */
#include "save/tables/currency_table.h"

#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/errors.h"
#include "foundation/logging/logs.h"
#include "save/gateway/database_utils.h"
#include "save/tables/airport_tables.h"
#include "save/tables/date_table.h"
#include "save/tables/financial_operation_table.h"

namespace paxhaven {

using enum TypeAffinity;
using namespace DatabaseUtils;

REFLECT(CurrencyRow, COLUMN(Id, "id"), COLUMN(Value, "value"), COLUMN(AirportId, "airport_id"));
REFLECT(ConsumableRow, COLUMN(Id, "id"), COLUMN(Amount, "amount"), COLUMN(AirportId, "airport_id"));

namespace {

constexpr char kCurrency[] = "currency";
constexpr char kConsumable[] = "consumable";

// IS, unlike =, also matches null with null. With no airport the condition finds the row whose
// airport_id is null, where = would find nothing.
sql::Where IsRow(const std::string& id, std::optional<int> airportId) {
    return sql::Where("id = ? AND airport_id IS ?", id, airportId);
}

// With an airport, only that airport's row counts. Without one, any row with the id does, so a row
// without an airport is not added beside one that has an airport.
bool Lacks(Database& database, const char* table, const std::string& id, std::optional<int> airportId) {
    const sql::Where condition = airportId ? IsRow(id, airportId) : sql::Where("id = ?", id);
    return !database.ReadOne<std::string>(Database::Select({"id"}).From(table).Where(condition));
}

sql::Update SetValue(const CurrencyRow& row) {
    return Database::Update(kCurrency).Set("value", row.Value).Where(IsRow(row.Id, row.AirportId));
}

}  // namespace

// The id is no key, since it recurs for each airport; the table itself doesn't stop duplicates,
// which is why InitPlayerCurrencies looks before it inserts.
void CurrencyTable::CreateCurrencyTable() {
    Db().Write(
        Database::CreateTable(kCurrency, {{"id", Text, sql::kNotNull}, {"value", Integer}, {"airport_id", Integer}}));
}

void CurrencyTable::InitPlayerCurrencies(const std::vector<CurrencyRow>& rows) {
    for (const CurrencyRow& row : rows) {
        if (!Lacks(Db(), kCurrency, row.Id, row.AirportId)) continue;
        // A new currency starts at 0 whatever value the given row holds. Consumables differ: they
        // start with the amount given.
        Db().Write(Database::InsertInto(kCurrency).Entity(CurrencyRow{row.Id, 0, row.AirportId}));
    }
}

std::vector<CurrencyRow> CurrencyTable::FetchCurrencies() const {
    return Db().Read<CurrencyRow>(Database::Select().From(kCurrency).Where(InCurrentAirportOrNullAirport()));
}

void CurrencyTable::RestoreCurrencies() const {
    CurrencyManager::Restore(FetchCurrencies());
}

std::map<std::string, std::int64_t> CurrencyTable::GetCurrencies() const {
    if (!HasColumn(Db(), kCurrency, "airport_id")) {
        Logs::Currencies.Warning().Write("Airport column missing in currency, falling back to minimal select");
    }
    std::map<std::string, std::int64_t> amounts;
    for (const CurrencyRow& row : Db().Read<CurrencyRow>(Database::Select().From(kCurrency))) {
        // emplace keeps the first row read for an id and ignores later ones: rows of 5 and 9 for
        // the same currency give 5, not 14.
        amounts.emplace(row.Id, row.Value);
    }
    return amounts;
}

// Gives 0 when the airport has no row for the currency. A row with a null airport is not matched.
std::int64_t CurrencyTable::RequestAmountForAirport(const std::string& currencyId, int airportId) const {
    return Db()
        .ReadOne<std::int64_t>(Database::Select({"value"}).From(kCurrency).Where(IsRow(currencyId, airportId)).Limit(1))
        .value_or(0);
}

void CurrencyTable::UpdateCurrency(const CurrencyRow& row, RefreshEngineDate refresh) {
    Request(SetValue(row), refresh);
}

// Plain writes, one per row, with no choice about refreshing the date as UpdateCurrency has.
void CurrencyTable::UpdatePlayerCurrencies(const std::vector<CurrencyRow>& rows) {
    for (const CurrencyRow& row : rows) Db().Write(SetValue(row));
}

void CurrencyTable::SavePlayerCurrencies(const std::vector<CurrencyRow>& rows) {
    Db().Write(Database::Replace(kCurrency).Entities(rows).IgnoreIfValuesAreNullOrEmpty());
}

// The addition happens in SQL, so each airport keeps its own balance: 10 and 40 become 15 and 45
// for an amount of 5. Rows with a null airport are left out, because comparing null with != is
// never true.
void CurrencyTable::AddCurrencyToOtherAirports(const std::string& currencyId, std::int64_t amount,
                                               int currentAirportId) {
    Db().Write({"UPDATE currency SET value = value + ? WHERE id = ? AND airport_id != ?", amount, currencyId,
                currentAirportId});
}

void CurrencyTable::AddCurrencyToOtherAirports(const std::string& currencyId, std::int64_t amount, int currentAirportId,
                                               const std::string& operationId, const std::string& category) {
    // The same condition as in the UPDATE of the other overload, so the airports that get an
    // operation are those whose balance changes.
    const std::vector<int> others = Db().Read<int>(
        {"SELECT airport_id FROM currency WHERE id = ? AND airport_id != ?", currencyId, currentAirportId});
    std::vector<FinancialOperationRow> operations;
    for (const int airport : others) {
        // An airport that was never played has not started its clock, even when unlocking gave it a date row: what
        // it gains before it opens comes before all of its own operations, so no month of its finances counts it.
        std::int64_t date = 0;
        // If either table throws InvalidOperationError, the date stays 0 and the airport still
        // gets its operation.
        try {
            if (_save.Table<AirportTables>().IsAirportInitialized(airport))
                date = _save.Table<DateTable>().GameSavedDateForAirport(airport);
        } catch (const InvalidOperationError&) {
        }
        operations.push_back({operationId, currencyId, date, amount, category, airport});
    }
    // The balances and their operations are written in one transaction, so a failure can't leave
    // money without its record. The dates were all looked up beforehand.
    Db().InTransaction([&] {
        AddCurrencyToOtherAirports(currencyId, amount, currentAirportId);
        if (!operations.empty()) _save.Table<FinancialOperationTable>().AddFinancialOperations(operations);
    });
}

void ConsumableTable::CreateConsumableTable() {
    Db().Write(Database::CreateTable(kConsumable,
                                     {{"id", Text, sql::kNotNull}, {"amount", Integer}, {"airport_id", Integer}}));
}

// Rows already present keep their amount, so this can run again on a save that has been played.
void ConsumableTable::InitPlayerConsumables(const std::vector<ConsumableRow>& rows) {
    for (const ConsumableRow& row : rows) {
        if (Lacks(Db(), kConsumable, row.Id, row.AirportId)) Db().Write(Database::InsertInto(kConsumable).Entity(row));
    }
}

std::vector<ConsumableRow> ConsumableTable::FetchConsumables() const {
    return Db().Read<ConsumableRow>(Database::Select().From(kConsumable).Where(InCurrentAirportOrNullAirport()));
}

void ConsumableTable::RestoreConsumable() const {
    ConsumableManager::Instance()->Restore(FetchConsumables());
}

// Sets the amount outright rather than adding to it. The row must exist already, or nothing is
// saved.
void ConsumableTable::UpdateConsumable(const ConsumableRow& row, RefreshEngineDate refresh) {
    Request(Database::Update(kConsumable).Set("amount", row.Amount).Where(IsRow(row.Id, row.AirportId)), refresh);
}

}  // namespace paxhaven
