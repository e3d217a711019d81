#include "datastores/sql/database.h"
#include "save/gateway/save_table.h"
#include "save/tables/currency_table.h"
#include "save/tables/daily_reward_table.h"
#include "save/tables/date_table.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/inventory_table.h"
#include "save/tables/player_statistics_table.h"
#include "save/tables/progress_table.h"
#include "save/tables/reward_table.h"
#include "save/tables/shop_history_table.h"
#include "save/tables/skip_time_table.h"
#include "save/tables/upgrades_done_table.h"
#include "save/tables/used_feature_table.h"

namespace paxhaven {

void DatabaseUserSave::Initialize() {
    _database->InTransaction([&] {
        Table<DateTable>().CreateDateTable();
        Table<CurrencyTable>().CreateCurrencyTable();

        // TODO(save): global_upgrade, the buildable tables, equipment_upgrade, equipment_expansion, vehicle.

        // TODO(save): player_contract, contract, delay, its prerequisites, services and objectives, flight.

        Table<SatisfactionTable>().CreateSatisfactionTable();

        // TODO(save): player_airline, the two objective tables, the flight performance tables, funnel.

        Table<FinancialOperationTable>().CreateFinancialOperationTable();

        // TODO(save): current_flight, the missions, fuel_order, garbage_clean_order, workers, temporary_workers.

        Table<TotalsTable>().CreateTotalsTable();
        Table<GlobalDataTable>().CreateAndInitGlobalDataAirportSpecificTable();
        Table<UsedFeatureTable>().CreateAndInitUsedFeatureTable();
        Table<FinancialOperationTable>().CreateDailyIncomeTable();
        Table<RewardTable>().CreateRewardTable();
        Table<UpgradesDoneTable>().CreateUpgradesDoneTable();
        Table<InventoryTable>().CreateInventoryTables();
        Table<ShopHistoryTable>().CreateStoreHistoryTable();
        Table<SkipTimeTable>().CreateAndInitSkipTimeTable();
        Table<DailyRewardTable>().CreateAndInitDailyRewardsTable();
        Table<PlayerProgressTable>().CreatePlayerProgressTable();
        Table<ChristmasCalendarTable>().CreateChristmasCalendarTable();
        Table<DailyRewardAdsTable>().CreateAndInitDailyRewardAdsTable();
        Table<PlayerStatisticsTable>().CreateAndInitStatisticsTable();
        Table<StoreAdsTable>().CreateAndInitStoreAdsTable();
        Table<ShopHistoryTable>().CreateShopHistoryTable();
        Table<ConsumableTable>().CreateConsumableTable();
        Table<RewardTable>().CreateRecurringRewardTable();
        Table<RewardTable>().CreateRecurringRewardGlobalTable();
        Table<SkipTimeTable>().CreateSkipTimeShopTable();

        // TODO(save): airline_pass_reward, live_event, achievements, the livery tables, durev_ad_uzudi, airport,
        // airport_license, licence_screen, skipped_funnels, airline_event.
    });
}

}  // namespace paxhaven
