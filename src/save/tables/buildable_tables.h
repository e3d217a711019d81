#pragma once

#include <span>

#include "datastores/sql/database.h"
#include "engine/core/ordered_map.h"
#include "save/gateway/save_table.h"
#include "save/rows/buildable_rows.h"

namespace paxhaven {

/// One table for each kind of buildable, holding those of every airport. A buildable is named by its table and its
/// unique id; a write for one that has no row changes nothing.
class BuildableTables final : public SaveTable {
public:
    using SaveTable::SaveTable;
    using Uid = const std::string&;

    static std::span<const std::string_view> TableNames();

    /// These three still lack the columns of the kind and airport_id.
    static sql::CreateTable CreateBuildableTable(std::string_view table);
    static sql::CreateTable CreateEquipmentTable(std::string_view table);
    static sql::CreateTable CreateEquipmentTableWithoutIndex(std::string_view table);
    /// The whole definition of one kind's table. Throws std::invalid_argument for any other name.
    static sql::CreateTable Definition(std::string_view table);
    static std::vector<sql::AlterTable> AlterAllBuildableTables();
    void CreateBuildableTables();

    /// Replaces the row that has the same id.
    template <class Row>
    void AddBuildable(const Row& row, const std::vector<EquipmentUpgradeRow>& upgrades = {}) {
        Add(Database::Replace(Row::kTable).Entity(row), upgrades);
    }
    // A buildable of no table, as the one for debugging, is never saved: the writes below that name a table skip it.

    /// Its upgrades, expansions and vehicles stay.
    void RemoveBuildable(std::string_view table, Uid uid);

    void ActivateBuildable(std::string_view table, const BuildableRow& row);
    void ActivateEquipment(std::string_view table, const EquipmentRow& row);
    void SaveBuilderStatus(std::string_view table, Uid uid, BuilderStatus status);
    void SetConstructionTimes(std::string_view table, const BuildableRow& row);
    void SetConstructionEndTime(std::string_view table, Uid uid, std::int64_t irlEndTime);
    void UpdateSkin(std::string_view table, Uid uid, const std::string& skinId);
    void MoveBuildable(std::string_view table, const BuildableRow& row, RefreshEngineDate refresh);
    void SetStashed(std::string_view table, Uid uid, bool stashed);
    void SetStashDate(std::string_view table, Uid uid, std::int64_t gameTime);
    void UpdateIsBuildableClosed(std::string_view table, const EquipmentRow& row);
    void SavePerformanceRating(std::string_view table, const EquipmentRow& row);
    void SaveCurrentWear(std::string_view table, const EquipmentRow& row);
    void SaveWearResistance(std::string_view table, const EquipmentRow& row);
    void UpdateTruckCount(std::string_view table, const ServiceEquipmentRow& row);

    void MoveBoardingDesk(const BoardingDeskRow& row);
    /// An empty ramp id unlinks the desk.
    void UpdateBoardingDeskAttachedRamp(Uid desk, Uid ramp);
    void UpdateRampID(Uid ramp, int number);
    void UpdateShop(const ShopRow& row);
    void UpdateShopRent(const ShopRow& row);
    void UpdateShopDailyCustomers(const ShopRow& row);
    void UpdateMaintenanceAgentCount(Uid depot, int agents);
    void UpdateParkingSlotsUnlockedCount(Uid depot, int slots);

    void UpdateUncollectedEarnings(Uid shop, std::int64_t earnings);
    /// The day's customers and what they left in the till, which rise together.
    void UpdateShopTill(Uid shop, std::int64_t dailyCustomers, std::int64_t earnings);
    void UpdateFuelForDepot(Uid depot, float fuel);
    void UpdateCurrentMeals(Uid building, float meals);
    void UpdateCurrentGifts(Uid factory, float gifts);
    void UpdateCurrentGarbage(Uid building, float garbage);

    /// These write what has changed in the simulation's buildings since the last call.
    void UpdateUncollectedEarningsForTaggedShops();
    void UpdateFuelForTaggedDepots();
    void UpdateMealsForCateringBuildingsNeeded();
    void UpdateGiftsForChristmasFactoriesNeeded();
    void UpdateGarbageForCabinCleaningBuildingsNeeded();

    /// No airport id means the current airport.
    template <class Row>
    std::vector<Row> FetchBuildables(bool includeStashed, std::optional<int> airportId = {}) {
        return Read<Row>(Placed(Database::Select<Row>().From(Row::kTable), includeStashed, airportId));
    }
    /// Those of the current airport, from the one stashed first.
    template <class Row>
    std::vector<Row> FetchStashedBuildables() {
        return Read<Row>(Stashed(Database::Select<Row>().From(Row::kTable)));
    }
    /// With their upgrades and expansions, as these were at the first such read since the airport was loaded.
    template <class Row>
    std::vector<Row> FetchEquipments(bool includeStashed) {
        return RestoreEquipments(FetchBuildables<Row>(includeStashed));
    }
    /// Those of another airport, placed, with their upgrades and expansions.
    template <class Row>
    std::vector<Row> FetchEquipmentsOfAirport(int airportId) {
        return RestoreEquipments(FetchBuildables<Row>(false, airportId));
    }
    /// With their upgrades and expansions as they are now.
    template <class Row>
    std::vector<Row> FetchStashedEquipments() {
        ClearCache();
        return RestoreEquipments(FetchStashedBuildables<Row>());
    }
    /// Of every airport, with an entry for every table.
    OrderedMap<std::string, std::vector<BuildableRow>> FetchAllBuildablesInConstruction();

    void ClearCachedUpgrades() { _upgrades.reset(); }
    void ClearCache() override;

private:
    template <class Row>
    using ByBuildable = std::unordered_map<std::string, std::vector<Row>>;

    static sql::Select Placed(sql::Select select, bool includeStashed, std::optional<int> airportId);
    static sql::Select Stashed(sql::Select select);

    template <class Row>
    std::vector<Row> Read(const sql::Select& select) {
        return Db().Read<Row>(select);
    }
    template <class Row>
    std::vector<Row> RestoreEquipments(std::vector<Row> rows) {
        for (EquipmentRow& row : rows) RestoreEquipment(row);
        return rows;
    }
    void RestoreEquipment(EquipmentRow& row);
    void Add(const sql::Query& insert, const std::vector<EquipmentUpgradeRow>& upgrades);

    std::optional<ByBuildable<EquipmentUpgradeRow>> _upgrades;
    std::optional<ByBuildable<EquipmentExpansionRow>> _expansions;
};

}  // namespace paxhaven
