/*
 * Checks the save's tables against a real database: what a new airport starts with, when a write
 * moves the saved clocks, which rows belong to one airport and which are shared, and what is still
 * there after the file is closed. The tests mostly write through the table classes and then read
 * the raw rows with SQL, so a mistake in a table's own reading cannot hide one in its writing.
 * Airport 1 is in play at the start of each test; Enter switches to another, and tables that work
 * on the current airport follow it.
 */
#include "save/gateway_test.h"

#include "airlines/generation/contract_generation.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_manager.h"
#include "engine/scene/scene.h"
#include "progression/missions/mission_manager.h"
#include "save/gateway/database_utils.h"
#include "save/player.h"
#include "save/tables/airport_tables.h"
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
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"

namespace paxhaven {
namespace {

class Gateway : public GatewayTest {
protected:
    Gateway() { Enter(1); }

    // Closes the file and opens it again, so that what is read afterwards has been through the
    // disk. The airport in play stays the same.
    static void Reopen() {
        UserSaveManager::Disconnect();
        UserSaveManager::OpenUserSave();
    }
};

TEST_F(Gateway, ANewSaveHasItsStartingRowsAndAnAirportGetsItsOwnOnce) {
    // The constructor has already entered airport 1. Entering it again must add nothing, which is
    // why the queries below expect a single row for it in each table.
    Enter(1);
    EXPECT_EQ(Rows("SELECT * FROM skip_time"), Texts{"0|0|0|0"});
    EXPECT_EQ(Rows("SELECT * FROM daily_rewards"), Texts{"0|0|0|0|-1|0"});
    EXPECT_EQ(Rows("SELECT * FROM store_ads"), Texts{"unclaimed_luggage_ad_collected|0"});
    EXPECT_EQ(Rows("SELECT value FROM player_statistics"), (Texts{"1", "1", "1772442000", "1"}));
    EXPECT_EQ(Saved<PlayerProgressTable>().GetPlayerLevel(), 1);
    for (const std::string table : {"date", "totals", "satisfaction"}) {
        EXPECT_EQ(Rows("SELECT airport_id FROM " + table), Texts{"1"}) << table;
    }
    EXPECT_TRUE(OpenedSave().AirportExists(1));
    EXPECT_FALSE(OpenedSave().AirportExists(2));
}

TEST_F(Gateway, AnAirportWhoseRowsCannotAllBeWrittenDoesNotExist) {
    // With this table gone, one of the new airport's starting rows cannot be written. The rows
    // that could be written must not be enough for the airport to count as existing.
    Db().Write("DROP TABLE satisfaction");
    OpenedSave().CreateNewAirport(2);
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_FALSE(OpenedSave().AirportExists(2));
    // The flag has to come down on the failing path too: while it is set, writes no longer move
    // the saved game date, as the next test shows.
    EXPECT_FALSE(OpenedSave().Patching);
}

TEST_F(Gateway, WritesStampTheClocksUnlessPatchingOrLoading) {
    // Sets the game clock, makes an ordinary write whose value is that same date, and returns the
    // date saved for airport 1. The date tells whether the clock was stamped, and the total tells
    // whether the write itself was made.
    const auto savedAfterAWrite = [](std::int64_t gameDate) {
        GameDate::Current().Set(gameDate);
        Saved<TotalsTable>().UpdateTotalPax(gameDate);
        return Saved<DateTable>().GameSavedDateForAirport(1);
    };
    const std::int64_t start = Saved<DateTable>().GameSavedDate();
    EXPECT_EQ(savedAfterAWrite(start + 10), start + 10);
    OpenedSave().Patching = true;
    // The clock stood at start + 20 for this write, but the saved date stays at start + 10 because
    // a patch is not play.
    EXPECT_EQ(savedAfterAWrite(start + 20), start + 10);

    Reopen();
    // The save is open again but the game state is not yet loaded. The write is still made, so the
    // total becomes start + 30, while the date stays at start + 10 and one error is logged.
    EXPECT_EQ(savedAfterAWrite(start + 30), start + 10);
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(Saved<TotalsTable>().FetchTotalsFromSave()->TotalPaxCount, start + 30);
    GameInitializationStatus::GameStateLoaded().SetValue(true);
    EXPECT_EQ(savedAfterAWrite(start + 40), start + 40);

    // The game's clock is the engine's: without it the date is left as it was, and the write itself is made.
    DestroyImmediate(&GameEngine::Instance()->GetSceneObject());
    EXPECT_EQ(savedAfterAWrite(start + 50), start + 40);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("Trying to modify game date before the game engine has been initialized!"),
              std::string::npos);
    EXPECT_EQ(Saved<TotalsTable>().FetchTotalsFromSave()->TotalPaxCount, start + 50);
}

TEST_F(Gateway, TheGameDateNeverGoesBackAndANewAirportStartsAtTheLatest) {
    DateTable& dates = Saved<DateTable>();
    const std::int64_t later = dates.GameSavedDate() + 500;
    dates.AdvanceGameDate(later, false);
    // Passing true accepts an earlier date without an error, and passing false logs one. In both
    // cases the saved date stays at later, as the comparison of all airports below confirms.
    dates.AdvanceGameDate(later - 1, true);
    EXPECT_TRUE(TakeErrors().empty());
    dates.AdvanceGameDate(later - 1, false);
    EXPECT_EQ(TakeErrors().size(), 1U);

    // The five seconds set the two airports' real-time dates apart. Without them there would be no
    // latest airport to find and no difference to measure.
    WallClock::Advance(TimeSpan::FromSeconds(5));
    Enter(2);
    // Airport 2 has never been played, yet it starts at the latest game date of the save and not
    // at the default one.
    EXPECT_EQ(dates.GameDateForAllAirports(), (DateTable::AirportDates{{1, later}, {2, later}}));
    EXPECT_EQ(dates.IrlSavedDate(), dates.IrlSavedDateForAirport(1) + 5);
    EXPECT_EQ(dates.GetAirportWithHighestIrlDate(), 2);
    EXPECT_THROW(dates.GameSavedDateForAirport(3), InvalidOperationError);
}

// A new airport's row starts with the time of the last daily refresh of the missions, and with the shop's next refresh
// when the shop in play is that airport's: one unlocked from another airport's shop waits for no refresh of the other.
TEST_F(Gateway, ANewAirportStartsWithTheRefreshTimesOfTheMissionsAndOfItsOwnShop) {
    constexpr std::int64_t kLastDailyRefresh = 1'780'000'000, kNextShopRefresh = 1'780'003'600;
    const auto refreshes = [] {
        return Rows("SELECT airport_id, next_contract_refresh_date, last_daily_mission_refresh FROM date");
    };
    EXPECT_EQ(refreshes(), Texts{"1|0|315532800"}) << "no shop, and missions never refreshed: 1980 at the earliest";

    MissionManager::SetLastDailyMissionRefreshDate(kLastDailyRefresh);
    const Ref<SceneObject> object = SceneObject::Create("Shop");
    object->AddComponent<ContractGeneration>()->Restore(kNextShopRefresh);
    Enter(2);
    // Airport 2 is still in play here, so the open shop is not airport 3's and its refresh date
    // stays 0. The time of the missions' daily refresh is shared, so both new airports get it.
    OpenedSave().CreateNewAirport(3);
    EXPECT_EQ(refreshes(), (Texts{"1|0|315532800", "2|1780003600|1780000000", "3|0|1780000000"}));
}

TEST_F(Gateway, ADatePastEitherEndOfTheCalendarIsReadAsThatEnd) {
    constexpr std::int64_t kLastSecond = 253'402'300'799, kFirstSecond = -62'135'596'800;
    const struct {
        std::int64_t stored, read;
    } cases[] = {{INT64_MAX, kLastSecond}, {kLastSecond, kLastSecond}, {INT64_MIN, kFirstSecond}};
    DateTable& dates = Saved<DateTable>();
    // The middle case shows that the limit itself is a valid date: only what lies beyond it is
    // changed, as when INT64_MAX is read as 253402300799.
    for (const auto& [stored, read] : cases) {
        SCOPED_TRACE(stored);
        UserSaveManager::UserSave()->GetDatabase().Write(
            fmt::format("UPDATE date SET irl_date = {0}, game_date = {0}", stored));
        // The row was changed by plain SQL, without the table's knowledge, so the table is told to
        // switch airport before its dates are read.
        dates.OnAirportSwitch();
        EXPECT_EQ(dates.IrlSavedDate(), read);
        EXPECT_EQ(dates.IrlSavedDateForAirport(1), read);
        EXPECT_EQ(dates.GameDateForAllAirports(), (DateTable::AirportDates{{1, read}}));
        // The end of the calendar must also survive the conversion to a DateTime and back, without
        // overflowing.
        EXPECT_EQ(DateTime::FromUnixSeconds(read).ToUnixSeconds(), read);
    }
}

TEST_F(Gateway, QueuedWritesRunInOrderAndOneFailureLosesNoOther) {
    OpenedSave().Queue("UPDATE totals SET total_pax = 3");
    OpenedSave().Queue("UPDATE nowhere SET x = 1");
    OpenedSave().Queue("UPDATE totals SET total_pax = total_pax * 2");
    // Queuing alone writes nothing: the total stays 0 until the queue is played back.
    EXPECT_EQ(Rows("SELECT total_pax FROM totals"), Texts{"0"});
    EXPECT_THROW(OpenedSave().PlaybackRequestQueue(), SQLiteError);
    TakeErrors();
    // The failed statement must be gone from the queue, or this call would throw again. The result
    // shows the order: 3 doubled once is 6, while doubling first would give 0 and then 3, and a
    // second doubling would give 12.
    OpenedSave().PlaybackRequestQueue();
    EXPECT_EQ(Rows("SELECT total_pax FROM totals"), Texts{"6"});
}

TEST_F(Gateway, AmountsAreKeptByAirportOrShared) {
    CurrencyTable& table = Saved<CurrencyTable>();
    Db().Write("DELETE FROM currency; DELETE FROM consumable");
    // Airport 2 comes twice and the rows without an airport come four times, yet each is created
    // once. A new currency row starts at 0 whatever amount is passed, so the 99 appears nowhere
    // below.
    for (const int airport : {1, 2, 2, 3}) {
        table.InitPlayerCurrencies({{"cash", 99, airport}, {"gold", 99, {}}});
        Saved<ConsumableTable>().InitPlayerConsumables({{"token", 4, {}}});
    }
    table.UpdateCurrency({"cash", 50, 1});
    table.UpdatePlayerCurrencies({{"cash", 70, 2}, {"gold", 10, {}}});
    // Airport 2 is the one left out: cash goes from 50 to 150 at airport 1 and from 0 to 100 at
    // airport 3, and stays 70 at airport 2. Gold has no airport, so the same call leaves its
    // shared row at 10.
    table.AddCurrencyToOtherAirports("cash", 100, 2);
    table.AddCurrencyToOtherAirports("gold", 100, 2);
    Saved<ConsumableTable>().UpdateConsumable({"token", 3, {}});

    EXPECT_EQ(Rows("SELECT * FROM currency"), (Texts{"cash|150|1", "gold|10|", "cash|70|2", "cash|100|3"}));
    EXPECT_EQ(Rows("SELECT * FROM consumable"), Texts{"token|3|"});
    // Only the cash of the airport in play and the shared gold are fetched, not the three cash
    // rows.
    EXPECT_EQ(table.FetchCurrencies().size(), 2U);
    EXPECT_EQ(table.RequestAmountForAirport("cash", 2), 70);

    Db().Write("ALTER TABLE currency DROP COLUMN airport_id");
    // A currency table without the airport column can still be read. Three cash rows remain in it,
    // and the amount returned is the 150 of the first.
    EXPECT_EQ(table.GetCurrencies(), (std::map<std::string, std::int64_t>{{"cash", 150}, {"gold", 10}}));
}

TEST_F(Gateway, WhatTheOtherAirportsGainIsInTheirFinancesByTheirOwnClocks) {
    Db().Write("DELETE FROM currency; DELETE FROM financial_operation; DELETE FROM date; DELETE FROM airport");
    // The first has been played. The third and the fourth never were: unlocking gave the fourth a date row, but its
    // clock has not started, so neither has a clock yet.
    Saved<AirportTables>().AddAvailableAirport(1, true);
    Saved<AirportTables>().AddAvailableAirport(4, false);
    Saved<DateTable>().InitDateTable(1, 1000);
    Saved<DateTable>().InitDateTable(4, 1000);
    for (const int airport : {1, 2, 3, 4}) Saved<CurrencyTable>().InitPlayerCurrencies({{"cash", 10, airport}});
    // Airport 2 is the one that already has the reward, so it gets neither money nor a record.
    // Airport 1's record carries its own date, 1000, and those of airports 3 and 4 carry 0.
    Saved<CurrencyTable>().AddCurrencyToOtherAirports("cash", 100, 2, "CalendarDailyReward", "Default");
    EXPECT_EQ(Rows("SELECT value FROM currency ORDER BY airport_id"), (Texts{"100", "0", "100", "100"}));
    EXPECT_EQ(Rows("SELECT operation_id, currency_id, date, value, category, airport_id FROM financial_operation "
                   "ORDER BY airport_id"),
              (Texts{"CalendarDailyReward|cash|1000|100|Default|1", "CalendarDailyReward|cash|0|100|Default|3",
                     "CalendarDailyReward|cash|0|100|Default|4"}));
}

TEST_F(Gateway, AGiftAnAirportHeldBeforeItOpenedIsDatedBeforeItsOwnAndTheOthersKeepTheirs) {
    Db().Write("DELETE FROM financial_operation");
    Saved<FinancialOperationTable>().AddFinancialOperations({{"CalendarDailyReward", "cash", 1000, 100, "Default", 1},
                                                             {"CalendarDailyReward", "cash", 1000, 100, "Default", 3},
                                                             {"CalendarDailyReward", "cash", 5000, 100, "Default", 3},
                                                             {"PaxCharges", "cash", 2000, 40, "Default", 1}});
    // Both gifts of airport 3 move to date 0, whether they were dated 1000 or 5000. They are then
    // identical and must still stay two records, or the finances would miss 100.
    Saved<FinancialOperationTable>().DateBeforeTheAirportOpened(3);
    EXPECT_EQ(Rows("SELECT operation_id, date, value, airport_id FROM financial_operation ORDER BY airport_id, date"),
              (Texts{"CalendarDailyReward|1000|100|1", "PaxCharges|2000|40|1", "CalendarDailyReward|0|100|3",
                     "CalendarDailyReward|0|100|3"}));
}

TEST_F(Gateway, ChangesInOneAirportLeaveTheOthersAlone) {
    for (const int airport : {1, 2}) {
        Enter(airport);
        // Each value is written twice, first from 5 and then from the airport's number, so the
        // second write has to update the row and not add another. Airport 1 ends with 1 and
        // airport 2 with 2.
        for (const int count : {5, airport}) {
            Saved<InventoryTable>().UpdateInventoryItem(BuildableItemSave{{"bench"}, count, airport});
            // Blueprints have no airport: the four writes share one row, and the last one leaves
            // it true.
            Saved<InventoryTable>().UpdateInventoryItem(BlueprintItemSave{{"tower"}, count < 5});
            Saved<RewardTable>().UpdateRewards("chest", airport, {{"Experience", "chest", "", count, true, airport}});
            Saved<GlobalDataTable>().UpdateGlobalDataAirportSpecific("slots", std::to_string(count));
            Saved<SatisfactionTable>().UpdateSatisfaction(airport, 45.5F * static_cast<float>(count));
        }
    }
    // Airport 2 is the current one after the loop, so its bench goes and airport 1's stays.
    Saved<InventoryTable>().DeleteInventoryItemForCurrentAirport("bench", BuildableItemSave::DatabaseTableName);

    EXPECT_TRUE(Saved<InventoryTable>().FetchBuildableInventoryContent().empty());
    EXPECT_EQ(Rows("SELECT * FROM buildable_inventory"), Texts{"bench|1|1"});
    EXPECT_EQ(Rows("SELECT * FROM blueprint_inventory"), Texts{"tower|true"});
    EXPECT_EQ(Rows("SELECT * FROM reward"), (Texts{"chest|true|Experience|1||1", "chest|true|Experience|2||2"}));
    EXPECT_EQ(Rows("SELECT * FROM global_data_airport_specific"), (Texts{"slots|1|1", "slots|2|2"}));
    // Satisfaction is written as a percentage and read as a fraction: 45.5 * 1 comes back as
    // 0.455, untouched by the 91 written for airport 2.
    EXPECT_FLOAT_EQ(Saved<SatisfactionTable>().GetGlobalSatisfactionForAirport(1), 0.455F);
}

TEST_F(Gateway, CountersCalendarsAndShopRowsOutlastTheFileBeingClosed) {
    Saved<DailyRewardTable>().SetMonthlyRewardsObtained(3);
    Saved<DailyRewardAdsTable>().AddDayWatchedMonthly(2);
    Saved<DailyRewardAdsTable>().AddDayWatchedEvent(9);
    Saved<ChristmasCalendarTable>().InitializeChristmasRewards(3);
    Saved<ChristmasCalendarTable>().SetRewardOpened(2);
    Saved<SkipTimeTable>().UpdateSkipTimeCounterAd(2);
    // The third entry brings the count of "a" down to 0, which removes its row; only "b" is left
    // in the file.
    for (const SkipTimeShopRow& row : {SkipTimeShopRow{"a", 60, 3, 1}, {"b", 90, 1, 2}, {"a", 60, 0, 1}}) {
        Saved<SkipTimeTable>().AddOrUpdateSkipTimeShop(row);
    }
    Saved<ShopHistoryTable>().AddShopEventItem(
        StoreEventRow{"pack", 7, StoreEventRow::StoreEventType::FirstView, 2}.ToShopEventData());
    Saved<RewardTable>().AddNewRecurringReward({.Id = "pass", .TotalRewards = 7});
    // The struct's fields and the table's columns are in different orders: 99 and 14 change places
    // in the row read back below.
    Saved<RewardTable>().UpdateRecurringReward({"pass", 1, 99, 2, 14});
    Saved<PlayerStatisticsTable>().SetLastAirportVisited(2);
    Reopen();

    EXPECT_EQ(Saved<DailyRewardTable>().MonthlyRewardsObtained(), 3);
    EXPECT_EQ(Saved<SkipTimeTable>().SkipTimeCounterAd(), 2);
    EXPECT_EQ(Saved<PlayerStatisticsTable>().GetLastAirportVisited(), 2);
    EXPECT_EQ(Rows("SELECT * FROM christmas_calendar"), (Texts{"1|false", "2|True", "3|false"}));
    EXPECT_EQ(Rows("SELECT * FROM skip_time_shop"), Texts{"b|90|1|2"});
    EXPECT_EQ(Rows("SELECT * FROM shop_history"), Texts{"pack|7|10|2"});
    EXPECT_EQ(Saved<ShopHistoryTable>().FetchShopHistoryFromSave().at(0).Type, ShopEventType::FirstView);
    EXPECT_EQ(Rows("SELECT * FROM recurring_reward"), Texts{"pass|1|14|2|99"});

    DailyRewardAdsTable& ads = Saved<DailyRewardAdsTable>();
    // Day 2 was read from the reopened file and day 5 joins it, so a reload does not start the
    // list afresh.
    ads.AddDayWatchedMonthly(5);
    EXPECT_EQ(ads.AdDaysWatchedMonthly().Items(), (std::vector{2, 5}));
    ads.DailyRewardsAdsNewMonth();
    EXPECT_TRUE(ads.AdDaysWatchedMonthly().IsEmpty());
    EXPECT_TRUE(Rows("SELECT * FROM daily_reward_ads").empty());
    // The days of the event are kept apart from the monthly ones, so a new month does not clear
    // them.
    EXPECT_EQ(ads.AdDaysWatchedEvent().Items(), std::vector{9});
}

TEST_F(Gateway, TheWalletAndTheInventoryComeBackFromTheSave) {
    Instantiate(Assets::Load<SceneObject>("economy/managers"));
    Enter(2);
    // From here on, changes to the wallet and the inventory are written to the save as they
    // happen; nothing else in this test stores them.
    OpenedSave().RegisterListeners();
    const Ref<CurrencyInfo> anyItem = CurrencyManager::GetInfo(CurrencyType::Dollar);
    Player::Inventory().Buildables->Add(*anyItem, 3);
    CurrencyManager::SetAmount(CurrencyType::Dollar, 1234);

    // This empties only what is held in memory. If it reached the save, the restore below would
    // bring back nothing and 0 in place of 3 and 1234.
    Player::Inventory().Clear();
    CurrencyManager::GetCurrency(CurrencyType::Dollar)->SetValue(0);
    Player::Restore(OpenedSave());
    UserSaveManager::RestoreGameFromSave();
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 1234);
    EXPECT_EQ(Player::Inventory().Buildables->Count(*anyItem), 3);

    Player::Inventory().Buildables->Remove(*anyItem, 3);
    // An item whose count reaches 0 loses its row. This also shows that the restored inventory
    // still writes to the save.
    EXPECT_TRUE(Rows("SELECT * FROM buildable_inventory").empty());
}

TEST_F(Gateway, AnOlderTableIsReshapedWithItsRows) {
    Db().Write("CREATE TABLE t (hidden INTEGER); INSERT INTO t VALUES (1)");
    // The callback creates the table under its old name, so the old one has to be out of the way
    // when it runs. The row is then carried over, and the TEXT column turns the integer 1 into
    // text.
    DatabaseUtils::RecreateTable(Db(), "t", [] { Db().Write("CREATE TABLE t (hidden TEXT)"); });
    for (const int value : {4, 5}) {
        // The second pass finds the column already there and changes nothing, so the row keeps the
        // default 4 and not 5.
        DatabaseUtils::AddColumnIfNotExists(Db(), "t", sql::Column("wear", TypeAffinity::Integer).Default(value));
    }
    EXPECT_EQ(Rows("SELECT typeof(hidden), wear FROM t"), Texts{"text|4"});
}

}  // namespace
}  // namespace paxhaven
