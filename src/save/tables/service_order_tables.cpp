/*
 * Keeps one fuel order and one garbage order per airport, in two tables that differ only in their
 * name and quantity column. An airport's row is added once, and later orders overwrite it through
 * updates instead of adding rows. The helpers build the statements that both kinds share, and each
 * public method supplies its table and quantity.
 */
#include "save/tables/service_order_tables.h"

#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

constexpr char kFuel[] = "fuel_order";
constexpr char kGarbage[] = "garbage_clean_order";

// The airport id is a text column, so an id of 3 is kept as the text '3'.
sql::CreateTable OrderTable(const char* table, const char* quantityColumn) {
    return Database::CreateTable(
        table,
        {{"delivery_time", kInteger}, {quantityColumn, kInteger}, {"time_reduction", kInteger}, {"airport_id", kText}});
}

// Targets the current airport, whatever airport the order names.
sql::Update SetTimeReduction(const char* table, const ServiceOrderRow& order) {
    return Database::Update(table).Set("time_reduction", order.TimeReduction).Where(InCurrentAirport());
}

// Extends the same statement, so both times change in one update. The delivery time is stored
// without the reduction applied: an original time of 600 with a reduction of 120 is kept as 600
// and 120.
sql::Update SetTimes(const char* table, const ServiceOrderRow& order) {
    return SetTimeReduction(table, order).Set("delivery_time", order.OriginalDeliveryTime);
}

}  // namespace

void ServiceOrderTables::CreateFuelOrderTable() {
    Db().Write(OrderTable(kFuel, "fuel_quantity"));
}

// Has to run before the updates for this airport, since they change nothing without a row. The
// check keeps a running order from being joined by a second row.
void ServiceOrderTables::AddFuelOrder(int airportId) {
    if (FetchFuelOrderFromSave(airportId)) return;
    Db().Write(Database::InsertInto(kFuel).Entity(FuelOrderRow(0, 0, airportId)));
}

void ServiceOrderTables::UpdateCurrentFuelOrder(const FuelOrderRow& order) {
    Request(SetTimes(kFuel, order).Set("fuel_quantity", order.FuelQuantity));
}

// Leaves the delivery time and the quantity as they are in the save.
void ServiceOrderTables::UpdateCurrentFuelOrderTimeReduction(const FuelOrderRow& order) {
    Request(SetTimeReduction(kFuel, order));
}

std::optional<FuelOrderRow> ServiceOrderTables::FetchFuelOrderFromSave(std::optional<int> airportId) {
    return Db().ReadOne<FuelOrderRow>(
        SelectRows<FuelOrderRow>(kFuel).Where(InCurrentOrSpecificAirport(airportId)).Limit(1));
}

std::vector<FuelOrderRow> ServiceOrderTables::FetchFuelOrderFromSaveForAllAirports() {
    return Db().Read<FuelOrderRow>(SelectRows<FuelOrderRow>(kFuel));
}

void ServiceOrderTables::CreateGarbageCleanOrderTable() {
    Db().Write(OrderTable(kGarbage, "garbage_clean_quantity"));
}

void ServiceOrderTables::AddGarbageCleanOrder(int airportId) {
    if (FetchGarbageCleanOrderFromSave(airportId)) return;
    Db().Write(Database::InsertInto(kGarbage).Entity(GarbageCleanOrderRow(0, 0, airportId)));
}

void ServiceOrderTables::UpdateCurrentGarbageCleanOrder(const GarbageCleanOrderRow& order) {
    Request(SetTimes(kGarbage, order).Set("garbage_clean_quantity", order.GarbageCleanQuantity));
}

void ServiceOrderTables::UpdateCurrentGarbageCleanOrderTimeReduction(const GarbageCleanOrderRow& order) {
    Request(SetTimeReduction(kGarbage, order));
}

std::optional<GarbageCleanOrderRow> ServiceOrderTables::FetchGarbageCleanOrderFromSave(std::optional<int> airportId) {
    return Db().ReadOne<GarbageCleanOrderRow>(
        SelectRows<GarbageCleanOrderRow>(kGarbage).Where(InCurrentOrSpecificAirport(airportId)).Limit(1));
}

std::vector<GarbageCleanOrderRow> ServiceOrderTables::FetchGarbageCleanOrderFromSaveForAllAirports() {
    return Db().Read<GarbageCleanOrderRow>(SelectRows<GarbageCleanOrderRow>(kGarbage));
}

}  // namespace paxhaven
