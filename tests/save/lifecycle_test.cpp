#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/io/preferences.h"
#include "save/gateway_test.h"
#include "save/migrations/migration_utils.h"
#include "save/migrations/save_migration_manager.h"
#include "save/tables/progress_table.h"
#include "save/tables/upgrades_done_table.h"

namespace paxhaven {
namespace {

/// While it lives, no file can grow past a few pages.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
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
    EXPECT_EQ(Done().size(), 108U);
    EXPECT_EQ(Rows("SELECT name FROM upgrades_done WHERE rowid IN (17, 60, 108)"),
              (Texts{"BuildablStashedStatus", "DeleteDestinationColumns", "SavesCleaning"}));
    EXPECT_EQ(Rows("PRAGMA journal_mode"), Texts{"delete"});

    Restart();
    UserSaveManager::UpgradeSaveFile(_onError);
    EXPECT_TRUE(IsLoaded());
    EXPECT_TRUE(UserSaveManager::PrepareForUpload());
}

TEST_F(SaveLifecycle, ASaveThatCannotBeCreatedLeavesNoFile) {
    {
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
    RunFrames();
    {
        const FullDisk fullDisk;
        EXPECT_NO_THROW(Db().Write("UPDATE totals SET total_pax = 5"));
        RunFrames();
    }
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_FALSE(UserSaveManager::PrepareForUpload());
    UserSaveManager::Disconnect();
    EXPECT_FALSE(UserSaveManager::PrepareForUpload());
    UserSaveManager::OpenUserSave();
    EXPECT_EQ(Rows("SELECT total_pax FROM totals"), Texts{"0"});
}

TEST_F(SaveLifecycle, AKilledGameLeavesASoundFileWithWholeFramesOnly) {
    Enter(1);
    for (int delay = 5; delay < 60; delay += 7) {
        UserSaveManager::Disconnect();
        const pid_t child = fork();
        if (child == 0) {
            RunGuarded([] {
                UserSaveManager::OpenUserSave();
                for (int frame = 0; frame < 10'000; ++frame) {
                    Db().Write("UPDATE totals SET total_pax = total_pax + 1");
                    Db().Write("INSERT INTO daily_income VALUES (1, 1)");
                    if (OpenedSave().Commit() && frame % 3 == 0) Db().Write("VACUUM");
                }
            });
            _exit(1);
        }
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        UserSaveManager::OpenUserSave();
        EXPECT_EQ(Rows("PRAGMA integrity_check"), Texts{"ok"});
        EXPECT_EQ(Rows("SELECT total_pax FROM totals"), Rows("SELECT COUNT(*) FROM daily_income"));
    }
}

TEST_F(SaveLifecycle, ALegacyVersionStandsForItsMigrations) {
    using enum MigrationId;
    UserSaveManager::OpenUserSave();
    const std::pair<int, std::vector<MigrationId>> cases[] = {
        {1, {}}, {4, {FlightWear, PlayerContractTableHiddenType, DailyCustomers}}};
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
    Db().Write("DELETE FROM upgrades_done WHERE name IN ('FlightWear', 'SkipTime', 'RemoveForeignKeys')");
    bool fail = true;
    Texts ran;
    const auto step = [&](DatabaseUserSave&, MigrationId id) {
        ran.push_back(ToString(id));
        Db().Write("CREATE TABLE of_" + ToString(id) + " (x)");
        if (id == MigrationId::SkipTime && fail) throw std::runtime_error("cut short");
        if (id == MigrationId::RemoveForeignKeys) Db().Write("VACUUM");
    };
    EXPECT_THROW(SaveMigrationManager::PerformMissingMigrations(OpenedSave(), Done(), step), std::runtime_error);
    fail = false;
    SaveMigrationManager::PerformMissingMigrations(OpenedSave(), Done(), step);
    EXPECT_EQ(ran, (Texts{"FlightWear", "SkipTime", "SkipTime", "RemoveForeignKeys"}));
    EXPECT_EQ(Done().size(), 108U);
}

TEST_F(SaveLifecycle, StashedBuildablesAreAddedToTheInventory) {
    UserSaveManager::OpenUserSave();
    Db().Write("CREATE TABLE stall (x, stashed); INSERT INTO stall (x) VALUES (1), (1), (2), (3)");
    for (const int x : {9, 1, 2}) MigrationUtils::StashBuildable(Db(), "stall", "kiosk", sql::Where("x = ?", x));
    EXPECT_EQ(Rows("SELECT id, count FROM buildable_inventory"), Texts{"kiosk|3"});
    EXPECT_EQ(Rows("SELECT x FROM stall WHERE stashed IS NULL"), Texts{"3"});
}

}  // namespace
}  // namespace paxhaven
