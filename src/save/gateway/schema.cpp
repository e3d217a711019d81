/*
 * Creates the tables of a new save in one transaction, by calling the creation methods of each
 * domain in turn. The domain objects come from Table<T>(), which builds them on first use, and the
 * same objects serve the rest of the session. The list is for new files: a table or column added
 * to a creation method has to reach existing saves by another way, such as AddColumnIfNotExists.
 */
#include "datastores/sql/database.h"
#include "save/gateway/save_table.h"
#include "save/tables/airline_tables.h"
#include "save/tables/airport_tables.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/contract_tables.h"
#include "save/tables/currency_table.h"
#include "save/tables/daily_reward_table.h"
#include "save/tables/date_table.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/flight_performance_tables.h"
#include "save/tables/flight_tables.h"
#include "save/tables/funnel_tables.h"
#include "save/tables/inventory_table.h"
#include "save/tables/livery_tables.h"
#include "save/tables/mission_tables.h"
#include "save/tables/objective_tables.h"
#include "save/tables/player_statistics_table.h"
#include "save/tables/progress_table.h"
#include "save/tables/reward_table.h"
#include "save/tables/service_order_tables.h"
#include "save/tables/shop_grant_table.h"
#include "save/tables/shop_history_table.h"
#include "save/tables/skip_time_table.h"
#include "save/tables/upgrade_tables.h"
#include "save/tables/upgrades_done_table.h"
#include "save/tables/used_feature_table.h"
#include "save/tables/vehicle_tables.h"

namespace paxhaven {

void DatabaseUserSave::Initialize() {
    // SQLite rolls back table creation like any other write, so a failure halfway does not leave a
    // file with only some of its tables. A single transaction also spares a commit for each table.
    // The rollback covers the file alone: domain objects already built stay in _tables.
    _database->InTransaction([&] {
        Table<DateTable>().CreateDateTable();
        Table<CurrencyTable>().CreateCurrencyTable();
        Table<UpgradeTables>().CreateGlobalUpgradeTable();
        Table<BuildableTables>().CreateBuildableTables();
        // A domain may come up more than once. This call gets the same UpgradeTables object as the
        // one above, since _tables is keyed by type.
        Table<UpgradeTables>().CreateEquipmentUpgradeTable();
        Table<UpgradeTables>().CreateEquipmentExpansionTable();
        Table<VehicleTable>().CreateVehicleTable();
        // Housekeeping's RemoveContracts names the tables that it clears by contract_id. A new
        // table with rows for each contract has to be added there as well, or its rows outlive
        // their contract.
        Table<ContractTables>().CreatePlayerContractTable();
        Table<ContractTables>().CreateContractInfoTable();
        Table<ContractTables>().CreateContractDelaysTable();
        Table<ContractTables>().CreateContractPrerequisitesTable();
        Table<ContractTables>().CreateContractServicesTable();
        Table<ObjectiveTables>().CreateContractObjectiveInfoTable();
        // Housekeeping finds the contract and end time of a flight's detail rows through the
        // flight table, which is why RemoveContracts deletes from it after the flight_performance
        // tables.
        Table<FlightTable>().CreateFlightTable();

        Table<SatisfactionTable>().CreateSatisfactionTable();
        Table<AirlineTables>().CreatePlayerAirlineTable();
        Table<ObjectiveTables>().CreatePlayerContractObjectiveTable();
        Table<ObjectiveTables>().CreateAirlineUnlockObjectiveTable();
        Table<FlightPerformanceTables>().CreateFlightPerformanceTable();
        Table<FlightPerformanceTables>().CreateFlightPerformanceObjectiveCompletionsTable();
        Table<FlightPerformanceTables>().CreateFlightPerformanceServiceSatisfactionTable();
        // Housekeeping clears the passenger details sooner than the rest of a flight's
        // performance: in a save dated 20 March, those of flights that ended in February or
        // earlier go at the next load, while the other performance rows stay until their contract
        // is removed.
        Table<FlightPerformanceTables>().CreateFlightPerformancePaxThoughtTable();
        Table<FlightPerformanceTables>().CreateFlightPerformancePaxSpendingTable();
        Table<FlightPerformanceTables>().CreateFlightPerformancePaxNeedsTable();
        Table<FunnelTables>().CreateFunnelTable();

        Table<FinancialOperationTable>().CreateFinancialOperationTable();
        // CurrentFlightTable is a type apart from FlightTable, so it gets its own entry in
        // _tables.
        Table<CurrentFlightTable>().CreateCurrentFlightTable();
        Table<MissionTables>().CreateActiveMissionTable();
        Table<MissionTables>().CreateCompletedMissionTable();
        Table<ServiceOrderTables>().CreateFuelOrderTable();
        Table<ServiceOrderTables>().CreateGarbageCleanOrderTable();
        Table<WorkerTables>().CreateWorkersTable();
        Table<WorkerTables>().CreateTemporaryWorkersTable();

        Table<TotalsTable>().CreateTotalsTable();
        // Starting rows that a creation method writes along with its table belong to the same
        // transaction, and are undone with it.
        Table<GlobalDataTable>().CreateAndInitGlobalDataAirportSpecificTable();
        Table<UsedFeatureTable>().CreateAndInitUsedFeatureTable();
        Table<FinancialOperationTable>().CreateDailyIncomeTable();
        Table<RewardTable>().CreateRewardTable();
        Table<UpgradesDoneTable>().CreateUpgradesDoneTable();
        Table<InventoryTable>().CreateInventoryTables();
        Table<ShopHistoryTable>().CreateStoreHistoryTable();
        Table<AirlineTables>().CreateAirlinePassRewardTable();
        Table<SkipTimeTable>().CreateAndInitSkipTimeTable();
        Table<DailyRewardTable>().CreateAndInitDailyRewardsTable();
        Table<PlayerProgressTable>().CreatePlayerProgressTable();
        Table<EventTables>().CreateLiveEventTable();
        Table<ChristmasCalendarTable>().CreateChristmasCalendarTable();
        Table<AchievementTable>().CreateAchievementTable();
        Table<DailyRewardAdsTable>().CreateAndInitDailyRewardAdsTable();
        Table<LiveryTables>().CreateAircraftLiveryByAirlineTable();
        Table<LiveryTables>().CreateAircraftMultipleLiveryByAirlineTable();
        Table<LiveryTables>().CreateLiveryObjectiveTable();
        Table<PlayerStatisticsTable>().CreateAndInitStatisticsTable();
        Table<StoreAdsTable>().CreateAndInitStoreAdsTable();
        Table<ShopHistoryTable>().CreateShopHistoryTable();
        Table<DurevAdUzudiTable>().CreateAndInitDurevAdUzudiTable();
        // The starting rows of a single airport are left to CreateNewAirport, which needs the
        // tables to exist by then.
        Table<AirportTables>().CreateAirportsTable();
        Table<AirportTables>().CreateAirportLicenseTable();
        Table<AirportTables>().CreateLicenceScreenTable();
        Table<FunnelTables>().CreateSkippedFunnelsTable();
        Table<ConsumableTable>().CreateConsumableTable();
        Table<RewardTable>().CreateRecurringRewardTable();
        Table<RewardTable>().CreateRecurringRewardGlobalTable();
        Table<EventTables>().CreateAirlineEventTable();
        Table<SkipTimeTable>().CreateSkipTimeShopTable();
        Table<ShopGrantTable>().CreateShopGrantTable();
    });
}

}  // namespace paxhaven
