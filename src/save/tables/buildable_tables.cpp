/*
 * Defines the tables of buildables, one for each kind, and writes changes to their rows. A change
 * names a table and a buildable's unique id, which Change turns into an update that the calling
 * method completes with its columns. Definition puts each table together from shared columns,
 * equipment state and the columns of its kind. For loading, Placed and Stashed add their
 * conditions to a select, and RestoreEquipment attaches upgrades and expansions from a cache that
 * is filled on first use and kept until ClearCache.
 */
#include "save/tables/buildable_tables.h"

#include "save/tables/statements.h"
#include "save/tables/upgrade_tables.h"

namespace paxhaven {

using namespace statements;

namespace {

// The tables that Definition accepts and that the loops over all buildables visit. A new kind must
// be added here and to kCreationOrder.
constexpr std::string_view kTableNames[] = {
    SeatPackageRow::kTable,
    DecorationRow::kTable,
    WorksiteRow::kTable,
    CheckInDeskRow::kTable,
    SecurityGateRow::kTable,
    PoliceControlRow::kTable,
    BoardingDeskRow::kTable,
    RampRow::kTable,
    GeneralAviationRampRow::kTable,
    TaxiwayRow::kTable,
    RunwayRow::kTable,
    ShopRow::kTable,
    FuelStationRow::kTable,
    FuelDepotRow::kTable,
    CateringBuildingRow::kTable,
    InspectionBuildingRow::kTable,
    ATCRow::kTable,
    AdministrativeBuildingRow::kTable,
    PlaneHangarRow::kTable,
    VehicleDepotRow::kTable,
    PAXServiceRow::kTable,
    BaggageCarouselRow::kTable,
    ChristmasFactoryRow::kTable,
    CabinCleaningBuildingRow::kTable,
};

/// The order in which a new file gets them.
constexpr std::string_view kCreationOrder[] = {
    CheckInDeskRow::kTable,
    SecurityGateRow::kTable,
    PoliceControlRow::kTable,
    GeneralAviationRampRow::kTable,
    TaxiwayRow::kTable,
    RunwayRow::kTable,
    DecorationRow::kTable,
    SeatPackageRow::kTable,
    PAXServiceRow::kTable,
    ATCRow::kTable,
    AdministrativeBuildingRow::kTable,
    PlaneHangarRow::kTable,
    WorksiteRow::kTable,
    BaggageCarouselRow::kTable,
    BoardingDeskRow::kTable,
    RampRow::kTable,
    ShopRow::kTable,
    FuelStationRow::kTable,
    FuelDepotRow::kTable,
    CateringBuildingRow::kTable,
    VehicleDepotRow::kTable,
    InspectionBuildingRow::kTable,
    ChristmasFactoryRow::kTable,
    CabinCleaningBuildingRow::kTable,
};
// Catches a kind that was added to only one of the lists. Only the lengths are compared, not the
// names.
static_assert(std::size(kCreationOrder) == std::size(kTableNames));

/// The columns that only some kinds have, in their order in each table.
constexpr struct {
    std::string_view table;
    // Must match the names that the update methods below write to, letter for letter.
    const char* name;
    TypeAffinity type;
} kColumnsOfKinds[] = {
    {BoardingDeskRow::kTable, "ramp_uid", kText},
    {RampRow::kTable, "ramp_type", kText},
    {RampRow::kTable, "ramp_id", kInteger},
    {ShopRow::kTable, "cash_earned", kInteger},
    {ShopRow::kTable, "rent_earnings", kInteger},
    {ShopRow::kTable, "daily_customers", kInteger},
    {ShopRow::kTable, "uncollected_ingame_sales", kInteger},
    {FuelStationRow::kTable, "assigned_truck_count", kInteger},
    {FuelDepotRow::kTable, "current_fuel", kReal},
    {CateringBuildingRow::kTable, "currrent_meals", kReal},
    {CateringBuildingRow::kTable, "assigned_truck_count", kInteger},
    {InspectionBuildingRow::kTable, "assigned_truck_count", kInteger},
    {ChristmasFactoryRow::kTable, "current_gifts", kReal},
    {ChristmasFactoryRow::kTable, "assigned_truck_count", kInteger},
    {CabinCleaningBuildingRow::kTable, "current_garbage", kReal},
    {CabinCleaningBuildingRow::kTable, "assigned_truck_count", kInteger},
    {VehicleDepotRow::kTable, "parking_slots_unlocked", kInteger},
    {VehicleDepotRow::kTable, "maintenance_agents_assigned", kInteger},
};

sql::CreateTable WithEquipmentState(sql::CreateTable table) {
    return table.AddColumns({{"wear_percentage", kReal},
                             {"wear_resistance", kInteger},
                             {"closed", kText},
                             {"closed_date", kInteger},
                             {"performance_ranking", kText}});
}

// Returns the update unsent, so that callers can add columns to it; the builder takes the
// condition before or after them. An id that is not in the table matches no row, which SQL does
// not treat as an error.
sql::Update Change(std::string_view table, const std::string& uid) {
    return Database::Update(table).Where("buildable_uid = ?", uid);
}

// The part that ActivateBuildable and ActivateEquipment share. The builder status is written
// through Value(), so it must be set to a known one before activation.
sql::Update Activation(std::string_view table, const BuildableRow& row) {
    return Change(table, row.UID)
        .Set("activation_game_date", row.ActivationDate)
        .Set("builder_status", row.BuilderStatus.Value())
        .Set("default_buildable", row.IsDefaultBuildable);
}

// Rows keep their order within a group: rows of a, b and a again give two for a, in the order
// read, and one for b. A buildable without rows gets no group.
template <class Row>
auto GroupByBuildable(std::vector<Row> rows) {
    std::unordered_map<std::string, std::vector<Row>> groups;
    for (const Row& row : rows) groups[row.BuildableUid].push_back(row);
    return groups;
}

}  // namespace

std::span<const std::string_view> BuildableTables::TableNames() {
    // The span points at a constant array, so it stays valid for the whole run.
    return kTableNames;
}

// The columns that every kind shares. The statement is returned and not run, so that the methods
// below can append to it.
sql::CreateTable BuildableTables::CreateBuildableTable(std::string_view table) {
    return Database::CreateTable(table, {{"buildable_uid", kText, kPrimaryKey | kUnique | kNotNull},
                                         {"prefab_id", kText, kNotNull},
                                         {"skin_id", kText},
                                         {"position_x", kReal},
                                         {"position_y", kReal},
                                         {"position_z", kReal},
                                         {"rotation_x", kReal},
                                         {"rotation_y", kReal},
                                         {"rotation_z", kReal},
                                         {"construction_irl_start_time", kInteger},
                                         {"construction_irl_end_time", kInteger},
                                         {"activation_game_date", kInteger},
                                         {"default_buildable", kText},
                                         {"builder_status", kText},
                                         {"stashed", kText, kNotNull},
                                         {"stashed_date", kInteger}});
}

sql::CreateTable BuildableTables::CreateEquipmentTable(std::string_view table) {
    // The index is added before the state columns, which fixes its place in the table.
    return WithEquipmentState(CreateBuildableTable(table).AddColumn({"equipment_index", kInteger}));
}

sql::CreateTable BuildableTables::CreateEquipmentTableWithoutIndex(std::string_view table) {
    return WithEquipmentState(CreateBuildableTable(table));
}

// The column order is fixed: shared columns, index and state for equipment, the kind's own
// columns, and airport_id last. A shop's table gets 16 shared columns, 1 index, 5 for state, 4 of
// its own and airport_id, 27 in all.
sql::CreateTable BuildableTables::Definition(std::string_view table) {
    // An unknown name has to be refused here, or the next line would take it for equipment.
    if (std::ranges::count(kTableNames, table) == 0)
        throw std::invalid_argument(fmt::format("{} is not a table of buildables.", table));
    // Everything but these two counts as equipment. A new kind without wear or closing must be
    // excluded here too.
    const bool isEquipment = table != SeatPackageRow::kTable && table != DecorationRow::kTable;
    sql::CreateTable definition = isEquipment ? CreateEquipmentTable(table) : CreateBuildableTable(table);
    for (const auto& column : kColumnsOfKinds) {
        // AddColumn changes the definition in place, so its result can be ignored. The columns
        // follow the order of kColumnsOfKinds.
        if (column.table == table) definition.AddColumn({column.name, column.type});
    }
    return definition.AddColumn({"airport_id", kInteger});
}

// The statements name only their tables. The caller adds the change, the same for every kind or
// not, and runs them.
std::vector<sql::AlterTable> BuildableTables::AlterAllBuildableTables() {
    std::vector<sql::AlterTable> statements;
    for (const std::string_view table : kTableNames) statements.emplace_back(table);
    return statements;
}

void BuildableTables::CreateBuildableTables() {
    // Definition throws for a name that is missing from kTableNames, so a mismatch between the two
    // lists that leaves their lengths equal shows up here.
    for (const std::string_view table : kCreationOrder) Db().Write(Definition(table));
}

void BuildableTables::Add(const sql::Query& insert, const std::vector<EquipmentUpgradeRow>& upgrades) {
    // The buildable's own row goes in before its upgrades, which UpgradeTables stores separately.
    Request(insert);
    if (!upgrades.empty()) _save.Table<UpgradeTables>().AddEquipmentUpgrades(upgrades);
}

void BuildableTables::RemoveBuildable(std::string_view table, Uid uid) {
    // An empty name means that there is no row to change, and the call does nothing. The methods
    // below that take an EquipmentRow have no such check and need the name of a real table.
    if (table.empty()) return;
    // Deletes the buildable's own row only; its upgrades and expansions are not touched here.
    Request(Database::Delete(table).Where("buildable_uid = ?", uid));
}

void BuildableTables::ActivateBuildable(std::string_view table, const BuildableRow& row) {
    if (table.empty()) return;
    Request(Activation(table, row));
}

// Saves the equipment's state in the same statement as the activation, so a save never has one
// without the other. The table must be one of equipment: those of seat packages and decorations
// lack these columns.
void BuildableTables::ActivateEquipment(std::string_view table, const EquipmentRow& row) {
    Request(Activation(table, row)
                .Set("closed", row.Closed)
                .Set("closed_date", row.ClosedToggleDate)
                .Set("wear_percentage", row.WearPercentage)
                .Set("wear_resistance", row.WearResistance)
                .Set("performance_ranking", row.PerformanceRating.Text)
                .Set("equipment_index", row.Index));
}

void BuildableTables::SaveBuilderStatus(std::string_view table, Uid uid, BuilderStatus status) {
    if (table.empty()) return;
    Request(Change(table, uid).Set("builder_status", status));
}

void BuildableTables::SetConstructionTimes(std::string_view table, const BuildableRow& row) {
    if (table.empty()) return;
    // Goes to the database directly and not through Request, so no refresh of the engine date is
    // asked for. The same holds for the other methods here that call Db().Write.
    Db().Write(Change(table, row.UID)
                   .Set("construction_irl_end_time", row.ConstructionIrlEndTime)
                   .Set("construction_irl_start_time", row.ConstructionIrlStartTime));
}

void BuildableTables::SetConstructionEndTime(std::string_view table, Uid uid, std::int64_t irlEndTime) {
    if (table.empty()) return;
    // Leaves the start time alone, so a construction whose end moves keeps its original start.
    Db().Write(Change(table, uid).Set("construction_irl_end_time", irlEndTime));
}

void BuildableTables::UpdateSkin(std::string_view table, Uid uid, const std::string& skinId) {
    if (table.empty()) return;
    Db().Write(Change(table, uid).Set("skin_id", skinId));
}

void BuildableTables::MoveBuildable(std::string_view table, const BuildableRow& row, RefreshEngineDate refresh) {
    if (table.empty()) return;
    // All six values go into one statement, so a position is never saved with the rotation of
    // another. The caller decides whether the engine date is refreshed.
    Request(Change(table, row.UID)
                .Set("position_x", row.PositionX)
                .Set("position_y", row.PositionY)
                .Set("position_z", row.PositionZ)
                .Set("rotation_x", row.RotationX)
                .Set("rotation_y", row.RotationY)
                .Set("rotation_z", row.RotationZ),
            refresh);
}

void BuildableTables::SetStashed(std::string_view table, Uid uid, bool stashed) {
    if (table.empty()) return;
    // Does not touch stashed_date, by which Stashed sorts. Stashing a buildable therefore takes a
    // call of SetStashDate as well.
    Db().Write(Change(table, uid).Set("stashed", stashed));
}

void BuildableTables::SetStashDate(std::string_view table, Uid uid, std::int64_t gameTime) {
    if (table.empty()) return;
    Db().Write(Change(table, uid).Set("stashed_date", gameTime));
}

void BuildableTables::UpdateIsBuildableClosed(std::string_view table, const EquipmentRow& row) {
    // The date is that of the last switch between open and closed, so it is saved together with
    // the flag.
    Request(Change(table, row.UID).Set("closed", row.Closed).Set("closed_date", row.ClosedToggleDate));
}

void BuildableTables::SavePerformanceRating(std::string_view table, const EquipmentRow& row) {
    // Writes the name as it is held. Value() would throw for a rating that is unset or that this
    // version does not know.
    Request(Change(table, row.UID).Set("performance_ranking", row.PerformanceRating.Text));
}

void BuildableTables::SaveCurrentWear(std::string_view table, const EquipmentRow& row) {
    Request(Change(table, row.UID).Set("wear_percentage", row.WearPercentage));
}

void BuildableTables::SaveWearResistance(std::string_view table, const EquipmentRow& row) {
    Request(Change(table, row.UID).Set("wear_resistance", row.WearResistance));
}

void BuildableTables::UpdateTruckCount(std::string_view table, const ServiceEquipmentRow& row) {
    // Fits only the tables with this column: fuel stations, catering buildings, inspection
    // buildings, Christmas factories and cabin cleaning buildings.
    Db().Write(Change(table, row.UID).Set("assigned_truck_count", row.AssignedTruckCount));
}

// The given row must hold the ramp as well as the new position, because both are written from it,
// in two statements.
void BuildableTables::MoveBoardingDesk(const BoardingDeskRow& row) {
    MoveBuildable(BoardingDeskRow::kTable, row, RefreshEngineDate::Yes);
    UpdateBoardingDeskAttachedRamp(row.UID, row.Ramp);
}

void BuildableTables::UpdateBoardingDeskAttachedRamp(Uid desk, Uid ramp) {
    Db().Write(Change(BoardingDeskRow::kTable, desk).Set("ramp_uid", ramp));
}

void BuildableTables::UpdateRampID(Uid ramp, int number) {
    // Changes the ramp's number. The row is still found by its unique id, which stays the same.
    Request(Change(RampRow::kTable, ramp).Set("ramp_id", number));
}

// Overwrites all four of a shop's own columns, so each of these fields must be current. The
// narrower methods below leave the other columns as saved.
void BuildableTables::UpdateShop(const ShopRow& row) {
    Request(Change(ShopRow::kTable, row.UID)
                .Set("rent_earnings", row.RentEarnings)
                .Set("cash_earned", row.TotalCashEarned)
                .Set("daily_customers", row.DailyCustomers)
                .Set("uncollected_ingame_sales", row.UncollectedEarnings));
}

void BuildableTables::UpdateShopRent(const ShopRow& row) {
    Request(Change(ShopRow::kTable, row.UID).Set("rent_earnings", row.RentEarnings));
}

void BuildableTables::UpdateShopDailyCustomers(const ShopRow& row) {
    Request(Change(ShopRow::kTable, row.UID).Set("daily_customers", row.DailyCustomers));
}

void BuildableTables::UpdateMaintenanceAgentCount(Uid depot, int agents) {
    Db().Write(Change(VehicleDepotRow::kTable, depot).Set("maintenance_agents_assigned", agents));
}

void BuildableTables::UpdateParkingSlotsUnlockedCount(Uid depot, int slots) {
    Db().Write(Change(VehicleDepotRow::kTable, depot).Set("parking_slots_unlocked", slots));
}

void BuildableTables::UpdateUncollectedEarnings(Uid shop, std::int64_t earnings) {
    Request(Change(ShopRow::kTable, shop).Set("uncollected_ingame_sales", earnings));
}

void BuildableTables::UpdateShopTill(Uid shop, std::int64_t dailyCustomers, std::int64_t earnings) {
    // One statement for both columns, so a failure can't leave the customers saved without the
    // earnings.
    Request(
        Change(ShopRow::kTable, shop).Set("daily_customers", dailyCustomers).Set("uncollected_ingame_sales", earnings));
}

// This method and the three after it are handed to SaveIfChanged as pointers to members of one
// type. They must all keep taking an id and a float.
void BuildableTables::UpdateFuelForDepot(Uid depot, float fuel) {
    Request(Change(FuelDepotRow::kTable, depot).Set("current_fuel", fuel));
}

void BuildableTables::UpdateCurrentMeals(Uid building, float meals) {
    // The column name has three r's in the table's definition too; changing only one of them would
    // make the update fail.
    Request(Change(CateringBuildingRow::kTable, building).Set("currrent_meals", meals));
}

void BuildableTables::UpdateCurrentGifts(Uid factory, float gifts) {
    Request(Change(ChristmasFactoryRow::kTable, factory).Set("current_gifts", gifts));
}

void BuildableTables::UpdateCurrentGarbage(Uid building, float garbage) {
    Request(Change(CabinCleaningBuildingRow::kTable, building).Set("current_garbage", garbage));
}

// Works on its own copy of the select and returns it. No airport id means the current airport.
// Unless stashed buildables are wanted, a row stays when its flag is NULL or false in either
// spelling.
sql::Select BuildableTables::Placed(sql::Select select, bool includeStashed, std::optional<int> airportId) {
    select.Where(InCurrentOrSpecificAirport(airportId));
    // Rows older than the column hold NULL.
    if (!includeStashed) select.And("stashed IS NULL OR stashed IN ('false', 'False')");
    return select;
}

sql::Select BuildableTables::Stashed(sql::Select select) {
    // Covers only the current airport, unlike Placed. Sorting by date puts the buildable that was
    // stashed first at the front.
    return select.Where(InCurrentAirport()).And(IsTrue("stashed")).OrderBy("stashed_date");
}

// The result has an entry for each table, in the order of kTableNames, with an empty list where
// nothing is being built. There is no condition on the airport, so it covers all of them. Only the
// shared columns are read, which lets one row type serve every kind.
OrderedMap<std::string, std::vector<BuildableRow>> BuildableTables::FetchAllBuildablesInConstruction() {
    OrderedMap<std::string, std::vector<BuildableRow>> byTable;
    for (const std::string_view table : kTableNames) {
        byTable[std::string(table)] = Read<BuildableRow>(
            SelectRows<BuildableRow>(table).Where("builder_status = ?", BuilderStatus::BeingConstructed));
    }
    return byTable;
}

// The first call reads the upgrades and expansions of all equipment and groups them by buildable.
// Restoring 200 pieces thus takes 2 reads and not 400. What is saved after that is missing from
// the groups until ClearCache is called.
void BuildableTables::RestoreEquipment(EquipmentRow& row) {
    auto& history = _save.Table<UpgradeTables>();
    if (!_upgrades) _upgrades = GroupByBuildable(history.RequestEquipmentUpgrades());
    if (!_expansions) _expansions = GroupByBuildable(history.RequestEquipmentExpansions());
    // For equipment without upgrades, operator[] creates an empty list, which also clears whatever
    // the row held before.
    row.Upgrades = (*_upgrades)[row.UID];
    row.Expansions = (*_expansions)[row.UID];
}

void BuildableTables::ClearCache() {
    // Resets the optionals instead of emptying the maps: an empty map would still count as loaded,
    // and RestoreEquipment would not read again.
    _upgrades.reset();
    _expansions.reset();
}

}  // namespace paxhaven
