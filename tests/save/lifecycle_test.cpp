/*
 * Follows a save file through its life: creation, opening with the migrations it still needs, the
 * commit at the end of a frame, the dating of the file, uploads and closing. Much of it is about
 * things going wrong: a file size limit plays the full disk, junk plays a broken file, and forked
 * games are killed at varied moments. Writes stay pending until a frame, an upload, a dating or a
 * closing commits them, and the tests look at the file before and after that point. A failed load
 * or commit must leave the file readable and block uploads.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iterator>
#include <random>
#include <sstream>
#include <thread>

#include "engine/io/preferences.h"
#include "engine/scene/engine.h"
#include "foundation/failures/startup_exceptions.h"
#include "save/gateway_test.h"
#include "save/migrations/migration_utils.h"
#include "save/migrations/save_migration_manager.h"
#include "save/tables/currency_table.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/progress_table.h"
#include "save/tables/upgrades_done_table.h"

namespace paxhaven {
namespace {

/// While it lives, no file can grow past a few pages.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which would end the process. The initialiser of
    // _handler has ignored the signal before this body sets the limit, so writes fail with an
    // error instead. The destructor goes the other way round: first the limit, then the handler.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops. With the hard one kept, the destructor may raise it again
        // without privileges.
        const rlimit limit{16'384, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SaveLifecycle : public GatewayTest {
protected:
    static bool IsLoaded() { return GameInitializationStatus::SaveFileLoaded().Value(); }
    static std::vector<MigrationId> Done() { return Saved<UpgradesDoneTable>().GetDatabaseUpgradesDone().Migrations; }

    int _failures = 0;
    UserSaveManager::OnError _onError = [this](const std::exception_ptr&) { ++_failures; };
};

TEST_F(SaveLifecycle, ANewSaveHasHadEveryMigration) {
    UserSaveManager::CreateNewSave(_onError);
    EXPECT_TRUE(IsLoaded());
    EXPECT_EQ(Preferences::GetInt("first_session"), 1);
    EXPECT_EQ(Done().size(), 109U);
    // Row ids give the order of recording, so this samples the order of the migrations as well as
    // their number. The names are stored data and must match letter for letter.
    EXPECT_EQ(Rows("SELECT name FROM upgrades_done WHERE rowid IN (17, 60, 108)"),
              (Texts{"BuildablStashedStatus", "DeleteDestinationColumns", "SavesCleaning"}));
    EXPECT_EQ(Rows("PRAGMA journal_mode"), Texts{"wal"});

    Restart();
    UserSaveManager::UpgradeSaveFile(_onError);
    EXPECT_TRUE(IsLoaded());
    EXPECT_TRUE(UserSaveManager::PrepareForUpload());
}

TEST_F(SaveLifecycle, ANewFileHasEveryTableInOrderAndTheStartingRowsOfNoAirport) {
    UserSaveManager::CreateNewSave(_onError);
    std::istringstream order(
        "date currency global_upgrade checkin_desk security_gate police_control general_aviation_ramp taxiway runway "
        "decoration seat_package pax_service atc administrative_building plane_hangar worksite baggage_carousel "
        "boarding_desk ramp shop fuel_station fuel_depot catering_building vehicle_depot inspection_building "
        "christmas_factory cabin_cleaning_building equipment_upgrade equipment_expansion vehicle player_contract "
        "contract delay contract_prerequisite contract_service contract_objective flight satisfaction player_airline "
        "player_contract_objective airline_unlock_objective flight_performance flight_performance_objective_completion "
        "flight_performance_service_satisfaction flight_performance_pax_thought flight_performance_pax_spending "
        "flight_performance_pax_needs funnel financial_operation current_flight active_mission completed_mission "
        "fuel_order garbage_clean_order workers temporary_workers totals global_data_airport_specific used_feature "
        "daily_income reward upgrades_done buildable_inventory blueprint_inventory buildable_skin_inventory "
        "aircraft_inventory aircraft_livery_inventory vehicle_inventory store_history airline_pass_reward skip_time "
        "daily_rewards player_progress live_event christmas_calendar achievements daily_reward_ads "
        "daily_reward_ads_event aircraft_livery_by_airline_directory aircraft_multiple_livery_by_airline_directory "
        "livery_objective player_statistics store_ads shop_history durev_ad_uzudi airport airport_license "
        "licence_screen skipped_funnels consumable recurring_reward shop_recurring_reward_global airline_event "
        "skip_time_shop shop_grant");
    const Texts tables{std::istream_iterator<std::string>(order), {}};
    // Ordering by row id compares the order in which the tables were made, not only the set of
    // them.
    EXPECT_EQ(Rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"), tables);
    Texts filled;
    for (const std::string& table : tables) {
        if (!Rows("SELECT * FROM " + table).empty()) filled.push_back(table);
        // Naming airport_id in a table without that column would be an SQL error, so the column is
        // looked up first.
        const bool perAirport =
            !Rows("SELECT 1 FROM pragma_table_info('" + table + "') WHERE name = 'airport_id'").empty();
        if (perAirport) EXPECT_TRUE(Rows("SELECT 1 FROM " + table + " WHERE airport_id IS NOT NULL").empty()) << table;
    }
    EXPECT_EQ(filled, (Texts{"upgrades_done", "skip_time", "daily_rewards", "player_progress", "player_statistics",
                             "store_ads", "durev_ad_uzudi"}));
}

TEST_F(SaveLifecycle, ASaveThatCannotBeCreatedLeavesNoFile) {
    {
        // The limit covers the creation alone; the checks run once it is lifted.
        const FullDisk fullDisk;
        UserSaveManager::CreateNewSave(_onError);
    }
    TakeErrors();
    EXPECT_EQ(_failures, 1);
    EXPECT_FALSE(IsLoaded());
    EXPECT_FALSE(UserSaveManager::SaveExists());
}

TEST_F(SaveLifecycle, AFileThatIsNoDatabaseIsKeptAndNeverUploaded) {
    const std::string junk(4096, 'x');
    WriteFileAtomically(UserSaveManager::GetSavePath(), junk);
    UserSaveManager::UpgradeSaveFile(_onError);
    EXPECT_EQ(_failures, 1);
    EXPECT_FALSE(IsLoaded());
    EXPECT_FALSE(UserSaveManager::PrepareForUpload());
    EXPECT_EQ(ReadFile(UserSaveManager::GetSavePath()), junk);
    TakeErrors();
}

TEST_F(SaveLifecycle, AFailedCommitIsReportedAndBlocksUploads) {
    Enter(1);
    // Commits what entering the airport wrote, so that only the update below is pending when the
    // disk fills.
    RunFrames();
    {
        const FullDisk fullDisk;
        // The write only joins the open transaction; the error comes when the frame commits.
        EXPECT_NO_THROW(Db().Write("UPDATE totals SET total_pax = 5"));
        RunFrames();
    }
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_FALSE(UserSaveManager::PrepareForUpload());
    UserSaveManager::Disconnect();
    // Closing the save does not lift the block on uploads. The update itself is lost: reopened,
    // the file still holds 0.
    EXPECT_FALSE(UserSaveManager::PrepareForUpload());
    UserSaveManager::OpenUserSave();
    EXPECT_EQ(Rows("SELECT total_pax FROM totals"), Texts{"0"});
}

TEST_F(SaveLifecycle, AFramesWritesReachTheFileBeforeItIsUploadedDatedOrClosed) {
    Enter(1);
    GameInitializationStatus::GameStateLoaded().SetValue(true);
    // A second connection sees only what is committed, so it tells pending writes from those in
    // the file.
    const auto onDisk = [] {
        return Database(UserSaveManager::GetSavePath()).ReadOne<int>("SELECT total_pax FROM totals");
    };
    const std::function<void()> commits[] = {
        [] { EXPECT_TRUE(UserSaveManager::PrepareForUpload()); },
        [] { UserSaveManager::SaveLastUpdate(); },
        [] { UserSaveManager::Disconnect(); },
    };
    int pax = 0;
    for (const auto& commit : commits) {
        UserSaveManager::OpenUserSave();
        Saved<TotalsTable>().UpdateTotalPax(++pax);
        EXPECT_EQ(onDisk(), pax - 1);
        commit();
        EXPECT_EQ(onDisk(), pax);
    }
}

TEST_F(SaveLifecycle, TheFileIsDatedByTheDevicesClockAsTheCloudCopyIs) {
    // Both to the millisecond, as the file's date is read.
    const auto fileDate = [] {
        const auto written =
            std::chrono::file_clock::to_sys(std::filesystem::last_write_time(UserSaveManager::GetSavePath()));
        return DateTime::FromUnixMilliseconds(
            std::chrono::floor<std::chrono::milliseconds>(written).time_since_epoch().count());
    };
    // Through milliseconds and back, to drop the finer part of the clock before comparing.
    const auto now = [] { return DateTime::FromUnixMilliseconds(WallClock::UtcNow().ToUnixMilliseconds()); };
    WallClock::Simulate(DateTime::Utc(2031, 5, 4, 10));
    Enter(1);
    // A frame's writes are dated once the frame has committed them, as a kill would leave them.
    RunFrames();
    DateTime written = now();
    EXPECT_EQ(fileDate(), written);
    WallClock::Advance(TimeSpan::FromHours(1));
    RunFrames();
    EXPECT_EQ(fileDate(), written) << "nothing was written";
    Saved<TotalsTable>().UpdateTotalPax(1);
    RunFrames();
    // The date lies past the hour that was added and not after the present, so it is that of this
    // commit and not of the one before.
    EXPECT_GT(fileDate(), written.AddHours(1));
    EXPECT_LE(fileDate(), now());
    // Committed before they are dated for the comparison with the cloud.
    WallClock::Advance(TimeSpan::FromHours(1));
    Saved<TotalsTable>().UpdateTotalPax(2);
    EXPECT_EQ(UserSaveManager::SaveLastUpdate(), now());
    // Closing writes what is pending; opening again writes nothing.
    WallClock::Advance(TimeSpan::FromHours(1));
    Saved<TotalsTable>().UpdateTotalPax(3);
    // Taken before the closing, which writes and dates the file. The hour added after it would
    // show if opening dated the file again.
    written = now();
    UserSaveManager::Disconnect();
    WallClock::Advance(TimeSpan::FromHours(1));
    UserSaveManager::OpenUserSave();
    RunFrames();
    EXPECT_EQ(UserSaveManager::SaveLastUpdate(), written);
}

/// A game on airport 1 whose every money movement writes the balance and the operation: in any whole file the balance
/// is the sum of the operations.
class KilledGame : public SaveLifecycle {
protected:
    static std::int64_t Balance() {
        return Db().ReadOne<std::int64_t>("SELECT value FROM currency WHERE id = 'cash'").value_or(0);
    }
    // SUM over no rows is NULL, which reads as 0 here.
    static std::int64_t Sum() {
        return Db().ReadOne<std::int64_t>("SELECT SUM(value) FROM financial_operation").value_or(0);
    }

    static bool HasGame() { return Db().ReadOne<int>("SELECT COUNT(*) FROM currency WHERE id = 'cash'") == 1; }

    static void StartGame() {
        UserSaveManager::CreateNewSave();
        // Airport, currency and padding come in one transaction, after the save itself was made. A
        // kill therefore leaves either a save without the airport, which HasGame tells by the
        // absent cash row, or a whole game.
        Db().InTransaction([] {
            OpenedSave().CreateNewAirport(1);
            Saved<CurrencyTable>().InitPlayerCurrencies({{"cash", 0, 1}});
            // A few megabytes, as a long game has, so that a VACUUM takes a while to write the file back.
            Db().Write(
                "CREATE TABLE padding (bytes BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                "WHERE i < 1000) INSERT INTO padding SELECT randomblob(4000) FROM n");
        });
    }

    /// What the start-up does with the file of a creation that was killed before its first table.
    static bool DiscardedEmptyFile() {
        if (!UserSaveManager::SaveExists()) return false;
        // SQLite raises the schema version with each change of the tables, so 0 means that none
        // was ever committed.
        if (Database(UserSaveManager::GetSavePath()).ReadOne<int>("PRAGMA schema_version") != 0) return false;
        Database::Drop(UserSaveManager::GetSavePath());
        return true;
    }

    /// Frames of money movements, until it is killed. They reach the file by every road there is: the frame's commit,
    /// a VACUUM, a transaction of the caller's and a catch-up that spans two frames.
    [[noreturn]] static void PlayUntilKilled(bool fromNothing) {
        RunGuarded([&] {
            if (fromNothing) StartGame();
            DatabaseUserSave& save = UserSaveManager::OpenUserSave();
            std::int64_t balance = Balance();
            const auto move = [&] {
                // Adds 25 to the balance and writes the new total, next to an operation of 25. A
                // file holding one write without the other would show as a balance that differs
                // from the sum.
                Saved<CurrencyTable>().UpdateCurrency({"cash", balance += 25, 1});
                Saved<FinancialOperationTable>().AddFinancialOperation(
                    {"ShopSales", "cash", 0, 25, "TerminalShops", 1});
            };
            for (int frame = 0;; ++frame) {
                // SQLite refuses a VACUUM inside a transaction, so it comes first in the frame,
                // before a movement is written and, in frames such as 6 and 14, before the
                // catch-up begins.
                if (frame % 4 == 2) save.GetDatabase().Write("VACUUM");
                if (frame % 8 == 4)
                    save.GetDatabase().InTransaction([&] {
                        move();
                        move();
                    });
                // Begun in frame 6 and committed in frame 7, so the movements of both frames must
                // reach the file together or not at all.
                if (frame % 8 == 6) save.BeginCatchUp();
                for (int movement = 0; movement < 10; ++movement) move();
                if (frame % 8 == 7) save.CommitCatchUp();
                Engine::RunFrame(kFrameSeconds);
            }
        });
        // The loop has no end, so this is reached only if the guarded play stops early. _exit
        // skips the exit handlers that the child inherited from the test process.
        _exit(1);
    }
};

TEST_F(KilledGame, AtAnyMomentItLeavesASoundFileThatOpensWithWholeFramesOnly) {
    Enter(1);
    GameInitializationStatus::GameStateLoaded().SetValue(true);
    // A SQLite connection must not be carried across a fork, so the parent holds none open
    // whenever it forks.
    UserSaveManager::Disconnect();
    // A fixed seed repeats the same series of moments at each run of the test.
    std::minstd_rand moments(2026);
    std::int64_t lastBalance = 0;
    int runsThatPlayed = 0;
    for (int run = 0; run < 40; ++run) {
        const bool fromNothing = run % 5 == 0;
        if (fromNothing) {
            Database::Drop(UserSaveManager::GetSavePath());
            lastBalance = 0;
        }
        // From half a millisecond to a tenth of a second, so that some kills fall in the opening
        // or the creation and others in play.
        const int moment = std::uniform_int_distribution(500, 100'000)(moments);
        SCOPED_TRACE(fmt::format("run {}, killed after {} us", run, moment));

        const pid_t child = fork();
        if (child == 0) PlayUntilKilled(fromNothing);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment));
        kill(child, SIGKILL);
        // Waits until the child is gone, and its file locks with it, before the parent opens the
        // file.
        waitpid(child, nullptr, 0);

        if (DiscardedEmptyFile() || !UserSaveManager::SaveExists()) {
            // Only a game that started without a file may leave none, or an empty one. In the
            // other runs a whole save was there before the kill.
            EXPECT_TRUE(fromNothing);
        } else {
            UserSaveManager::UpgradeSaveFile(_onError);
            ASSERT_EQ(_failures, 0);
            EXPECT_EQ(Rows("PRAGMA integrity_check"), Texts{"ok"});
            EXPECT_EQ(Done().size(), 109U);
            EXPECT_EQ(Balance(), Sum());
            EXPECT_TRUE(UserSaveManager::PrepareForUpload());
            // Counts the runs whose kill came after at least one new commit. The check after the
            // loop wants more than 10 of the 40, or the test could pass without ever having
            // interrupted play.
            runsThatPlayed += Balance() > lastBalance;
            lastBalance = Balance();
        }
        // A creation that was cut short leaves no save, or one without the airport.
        if (!UserSaveManager::SaveExists() || !HasGame()) {
            UserSaveManager::Disconnect();
            Database::Drop(UserSaveManager::GetSavePath());
            StartGame();
            lastBalance = 0;
        }
        UserSaveManager::Disconnect();
    }
    EXPECT_GT(runsThatPlayed, 10);
    TakeErrors();
}

TEST_F(SaveLifecycle, AFullDiskWhileLoadingGivesTheErrorKeepsTheFileAndUploadsNothing) {
    UserSaveManager::CreateNewSave(_onError);
    // Forgetting one migration gives the next loading something to write, which the full disk then
    // refuses.
    Db().Write("DELETE FROM upgrades_done WHERE name = 'InventoryTable'");
    UserSaveManager::Disconnect();
    GameInitializationStatus::SaveFileLoaded().SetValue(false);
    {
        const FullDisk fullDisk;
        UserSaveManager::UpgradeSaveFile(_onError);
        EXPECT_FALSE(UserSaveManager::PrepareForUpload());
    }
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(_failures, 1);
    EXPECT_FALSE(IsLoaded());
    EXPECT_FALSE(UserSaveManager::PrepareForUpload());

    UserSaveManager::Disconnect();
    ASSERT_TRUE(UserSaveManager::SaveExists());
    // With room on the disk the same file loads: the migration runs now, and the failure count
    // stays at the 1 from before.
    UserSaveManager::UpgradeSaveFile(_onError);
    EXPECT_EQ(_failures, 1);
    EXPECT_TRUE(IsLoaded());
    EXPECT_EQ(Done().size(), 109U);
    EXPECT_TRUE(UserSaveManager::PrepareForUpload());
}

TEST_F(SaveLifecycle, AGameWhoseSaveFailedToLoadUploadsNothing) {
    UserSaveManager::CreateNewSave(_onError);
    EXPECT_TRUE(UserSaveManager::PrepareForUpload());
    GameInitializationStatus::Error().SetValue(std::make_exception_ptr(SaveLoadFailedException()));
    EXPECT_FALSE(UserSaveManager::PrepareForUpload());
}

TEST_F(SaveLifecycle, ALegacyVersionStandsForItsMigrations) {
    using enum MigrationId;
    UserSaveManager::OpenUserSave();
    // A version stands for one migration fewer than its number: 1 for none, 4 for three, 20 for
    // nineteen. Repeated names in the list are recorded as often as they occur, so the comparison
    // is of the full sequence.
    const std::pair<int, std::vector<MigrationId>> cases[] = {
        {1, {}},
        {4, {FlightWear, PlayerContractTableHiddenType, DailyCustomers}},
        {20,
         {FlightWear, PlayerContractTableHiddenType, DailyCustomers, ShopUncollectedGains, BuildableIds, Worksites,
          TemporaryWorkers, InventoryTable, MigrateCurrencyTable, VehicleDepotAndInspection, AircraftUnlock,
          AddBuildableSkinInventory, AddBuildableSkinColumn, AircraftUnlock, MigrateSeatPackages, RunwayAsphalt,
          DervansMistake, FlightWear, FlightWear}},
    };
    for (const auto& [version, expected] : cases) {
        Db().Write(
            {"DELETE FROM upgrades_done; DROP TABLE IF EXISTS system; CREATE TABLE system AS SELECT ? AS version",
             version});
        Saved<UpgradesDoneTable>().UpdateUpgradesDoneTableWithVersionSystem();
        EXPECT_EQ(Done(), expected);
    }
    Db().Write("INSERT INTO upgrades_done VALUES ('FromTheFuture')");
    EXPECT_TRUE(Saved<UpgradesDoneTable>().GetDatabaseUpgradesDone().HasUnknown);
}

TEST_F(SaveLifecycle, AMigrationThatFailsIsUndoneAndTheNextRunBeginsWithIt) {
    UserSaveManager::OpenUserSave();
    // The migrations run in their own order, with the records of the other 106 left in place.
    Db().Write("DELETE FROM upgrades_done WHERE name IN ('FlightWear', 'SkipTime', 'RemoveForeignKeys')");
    bool fail = true;
    Texts ran;
    const auto step = [&](DatabaseUserSave&, MigrationId id) {
        ran.push_back(ToString(id));
        // There is no IF NOT EXISTS: the second attempt at SkipTime can make its table only
        // because the first one was rolled back.
        Db().Write("CREATE TABLE of_" + ToString(id) + " (x)");
        if (id == MigrationId::SkipTime && fail) throw std::runtime_error("cut short");
    };
    EXPECT_THROW(SaveMigrationManager::PerformMissingMigrations(OpenedSave(), Done(), step), std::runtime_error);
    fail = false;
    SaveMigrationManager::PerformMissingMigrations(OpenedSave(), Done(), step);
    EXPECT_EQ(ran, (Texts{"FlightWear", "SkipTime", "SkipTime", "RemoveForeignKeys"}));
    EXPECT_EQ(Done().size(), 109U);
}

TEST_F(SaveLifecycle, StashedBuildablesAreAddedToTheInventory) {
    UserSaveManager::OpenUserSave();
    Db().Write("CREATE TABLE stall (x, stashed); INSERT INTO stall (x) VALUES (1), (1), (2), (3)");
    // 9 matches no row and adds nothing, 1 matches two rows and 2 one, which makes 3 in the
    // inventory. The row of 3 is not touched.
    for (const int x : {9, 1, 2}) MigrationUtils::StashBuildable(Db(), "stall", "kiosk", sql::Where("x = ?", x));
    EXPECT_EQ(Rows("SELECT id, count FROM buildable_inventory"), Texts{"kiosk|3"});
    EXPECT_EQ(Rows("SELECT x FROM stall WHERE stashed IS NULL"), Texts{"3"});
}

}  // namespace
}  // namespace paxhaven
