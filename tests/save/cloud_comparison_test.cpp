#include <sqlite3.h>

#include "datastores/sql/database.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "platform/local_service.h"
#include "save/gateway_test.h"
#include "save/tables/progress_table.h"
#include "services/backend/backend_manager.h"
#include "services/signin/conflict_save_model.h"
#include "ui/progression/conflict_save/save_view_model.h"

namespace paxhaven {
namespace {

class SaveAndCloud : public GatewayTest {
protected:
    SaveAndCloud() { LogIn(); }
    ~SaveAndCloud() override { LocalService::SetCondition("all", ServiceCondition::Ok); }

    static void LogIn() {
        Instantiate(Assets::Load<BackendManager>("services/services"));
        BackendManager::LoginManager().Login();
        RunFrames(20);
    }

    /// Leaves the game restarted, with level 7 in the cloud, uploaded by another device, and level 3 in the local file.
    void PlayOnTwoDevices() {
        UserSaveManager::OpenUserSave();
        Saved<PlayerProgressTable>().UpdatePlayerProgress({.Level = 7});
        BackendClientUtils::UploadUserSave(BackendSaveType::Normal);
        RunFrames(20);
        // That device's notes of its uploads are its own.
        BackendClientUtils::ForgetOwnCopies();
        Saved<PlayerProgressTable>().UpdatePlayerProgress({.Level = 3});
        Restart();
        LogIn();
    }

    static void DateLocalFile(int hoursFromNow) {
        const std::chrono::sys_seconds date{
            std::chrono::seconds(WallClock::UtcNow().AddHours(hoursFromNow).ToUnixSeconds())};
        std::filesystem::last_write_time(UserSaveManager::GetSavePath(), std::chrono::file_clock::from_sys(date));
    }

    /// Level 4 goes to the cloud, from this device, and comes back over the file when `downloaded`; the file goes on
    /// to level 5, and the clock goes back a day before the next start, which is the level that it loads.
    int PlayOnFromOwnCopyAndSetTheClockBack(bool downloaded) {
        UserSaveManager::OpenUserSave();
        Saved<PlayerProgressTable>().UpdatePlayerProgress({.Level = 4});
        RunFrames();
        BackendClientUtils::UploadUserSave({}, {}, BackendSaveType::Normal);
        RunFrames(20);
        if (downloaded) {
            BackendClientUtils::ForgetOwnCopies();
            BackendClientUtils::DownloadAndReplaceUserSave({}, {}, BackendSaveType::Normal);
            RunFrames(20);
        }
        Saved<PlayerProgressTable>().UpdatePlayerProgress({.Level = 5});
        Restart();
        DateLocalFile(-24);
        LogIn();
        return Start();
    }

    /// An index whose entries no longer match its table, which only SQLite's full check finds.
    static void DamageAnIndex() {
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open(UserSaveManager::GetSavePath().c_str(), &file), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(file,
                               "CREATE INDEX damaged ON upgrades_done(name); PRAGMA writable_schema = ON; "
                               "UPDATE sqlite_master SET sql = 'CREATE INDEX damaged ON upgrades_done(name DESC)' "
                               "WHERE name = 'damaged'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(file);
        Database check(UserSaveManager::GetSavePath());
        EXPECT_EQ(check.ReadOne<std::string>("PRAGMA quick_check"), "ok");
        EXPECT_NE(check.ReadOne<std::string>("PRAGMA integrity_check"), "ok");
    }

    static std::string CloudCopy() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder::ServicesPath()))
            if (entry.path().filename() == "UserSave.zip") return ReadFile(entry.path());
        return "";
    }

    /// The level of the save that was loaded, or 0 when none was.
    int Start() {
        UserSaveManager::LoadOrCreateSaveFile([this](const std::exception_ptr&) { ++_failures; });
        RunFrames(20);
        return GameInitializationStatus::SaveFileLoaded().Value() ? Saved<PlayerProgressTable>().GetPlayerLevel() : 0;
    }

    int _failures = 0;
};

TEST_F(SaveAndCloud, WithNoSaveAnywhereANewGameStarts) {
    EXPECT_EQ(Start(), 1);
}

TEST_F(SaveAndCloud, ADownloadThatFailsStartsNoNewGame) {
    PlayOnTwoDevices();
    UserSaveManager::DeleteUserSave();
    for (const char* request : {"backend/GetFiles", "backend/GetFile"}) {
        LocalService::SetCondition(request, ServiceCondition::Fail);
        EXPECT_EQ(Start(), 0) << request;
        EXPECT_FALSE(UserSaveManager::SaveExists()) << request;
        LocalService::SetCondition("all", ServiceCondition::Ok);
    }
    TakeErrors();
    EXPECT_EQ(Start(), 7);
}

TEST_F(SaveAndCloud, TheEmptyFileOfAKilledCreationCountsAsNoSave) {
    PlayOnTwoDevices();
    // As a kill in the middle of the creation leaves them.
    Preferences::SetInt(UserSaveManager::kSaveBeingCreated, 1);
    WriteFileAtomically(UserSaveManager::GetSavePath(), "");
    EXPECT_EQ(Start(), 7);
}

TEST_F(SaveAndCloud, AnyOtherSaveWithoutTablesIsKeptAndRefusedRatherThanReplaced) {
    PlayOnTwoDevices();
    for (const char* bytes : {"", "x"}) {
        WriteFileAtomically(UserSaveManager::GetSavePath(), bytes);
        _failures = 0;
        EXPECT_EQ(Start(), 0) << bytes;
        EXPECT_EQ(_failures, 1) << bytes;
        EXPECT_EQ(TryReadFile(UserSaveManager::GetSavePath()), bytes);
        EXPECT_FALSE(UserSaveManager::PrepareForUpload());
        TakeErrors();
        Restart();
        LogIn();
    }
}

TEST_F(SaveAndCloud, ANewerLocalFileWins) {
    PlayOnTwoDevices();
    DateLocalFile(1);
    EXPECT_EQ(Start(), 3);
}

TEST_F(SaveAndCloud, AFileLeftAsItWasUploadedIsNotOlderThanItsCopy) {
    UserSaveManager::OpenUserSave();
    Saved<PlayerProgressTable>().UpdatePlayerProgress({.Level = 4});
    RunFrames();
    BackendClientUtils::UploadUserSave(BackendSaveType::Normal);
    RunFrames(20);
    // As a game killed before its next write leaves it.
    Restart();
    LogIn();
    EXPECT_EQ(Start(), 4);
    EXPECT_FALSE(BackendManager::Instance()->SaveConflict().Value());
}

TEST_F(SaveAndCloud, AGameKilledAsItsCopyIsDatedKeepsItsFileUnasked) {
    UserSaveManager::OpenUserSave();
    Saved<PlayerProgressTable>().UpdatePlayerProgress({.Level = 4});
    RunFrames();
    const std::filesystem::path save = UserSaveManager::GetSavePath();
    const std::filesystem::path preferences = DataFolder::Path() / "preferences.json";
    int uploads = 0;
    const auto counting = BackendClientUtils::SaveSuccessfullyUploaded().Subscribe([&](bool) { ++uploads; });
    const int before = uploads;
    BackendClientUtils::UploadUserSave(BackendSaveType::Normal);
    // The files as a kill leaves them that comes as soon as the backend has dated the copy: as the frame before left
    // them.
    std::string preferencesThen;
    std::filesystem::file_time_type dateThen;
    for (int frame = 0; frame < 20 && uploads == before; ++frame) {
        preferencesThen = TryReadFile(preferences).value_or("{}");
        dateThen = std::filesystem::last_write_time(save);
        RunFrames(1);
    }
    ASSERT_GT(uploads, before);
    Restart();
    WriteFileAtomically(preferences, preferencesThen);
    std::filesystem::last_write_time(save, dateThen);
    LogIn();
    EXPECT_EQ(Start(), 4);
    EXPECT_FALSE(BackendManager::Instance()->SaveConflict().Value());

    Restart();
    LogIn();
    EXPECT_EQ(Start(), 4) << "the file is dated after its copy from then on";
}

TEST_F(SaveAndCloud, AClockSetBackKeepsTheFileThatWentOnFromTheCopyItUploadedUnasked) {
    EXPECT_EQ(PlayOnFromOwnCopyAndSetTheClockBack(false), 5);
    EXPECT_FALSE(BackendManager::Instance()->SaveConflict().Value());
    EXPECT_TRUE(UserSaveManager::PrepareForUpload());
}

TEST_F(SaveAndCloud, AClockSetBackKeepsTheFileThatWentOnFromTheCopyThatReplacedItUnasked) {
    EXPECT_EQ(PlayOnFromOwnCopyAndSetTheClockBack(true), 5);
    EXPECT_FALSE(BackendManager::Instance()->SaveConflict().Value());
}

TEST_F(SaveAndCloud, ASaveWhoseIndexIsDamagedNeverReplacesItsCopyNorLoadsAfterAKill) {
    UserSaveManager::OpenUserSave();
    Saved<PlayerProgressTable>().UpdatePlayerProgress({.Level = 4});
    RunFrames();
    BackendClientUtils::UploadUserSave({}, {}, BackendSaveType::Normal);
    RunFrames(20);
    const std::string copy = CloudCopy();
    ASSERT_FALSE(copy.empty());
    UserSaveManager::Disconnect();
    DamageAnIndex();

    // Closed whole, the file loads on its quick check, and stays on this device.
    Restart();
    LogIn();
    EXPECT_EQ(Start(), 4);
    EXPECT_FALSE(UserSaveManager::PrepareForUpload());
    BackendClientUtils::UploadUserSave({}, {}, BackendSaveType::Normal);
    RunFrames(20);
    EXPECT_TRUE(CloudCopy() == copy);
    TakeErrors();

    // Left open, as a kill leaves it, it is refused before the loading writes into it.
    Restart();
    LogIn();
    const std::string before = ReadFile(UserSaveManager::GetSavePath());
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(_failures, 1);
    EXPECT_TRUE(ReadFile(UserSaveManager::GetSavePath()) == before);
    TakeErrors();
}

TEST_F(SaveAndCloud, ANewerCopyThatCannotBeFetchedLeavesTheLocalFileInPlayButNotUploaded) {
    PlayOnTwoDevices();
    DateLocalFile(-1);
    LocalService::SetCondition("backend/GetFile", ServiceCondition::Fail);
    EXPECT_EQ(Start(), 3);
    EXPECT_FALSE(UserSaveManager::PrepareForUpload());
    TakeErrors();
}

TEST_F(SaveAndCloud, AnOlderLocalFileWaitsForThePlayersChoiceEvenAfterPlayWithoutTheCloud) {
    PlayOnTwoDevices();
    DateLocalFile(-1);
    for (int run = 0; run < 2; ++run) {
        LocalService::SetCondition("backend/GetFiles", ServiceCondition::Fail);
        EXPECT_EQ(Start(), 3);
        EXPECT_FALSE(UserSaveManager::PrepareForUpload());
        LocalService::SetCondition("all", ServiceCondition::Ok);
        Restart();
        LogIn();
        DateLocalFile(1);
    }
    WriteContent("levels.prefab.yaml", "components: { PlayerLevelManager: { settings: PlayerLevelSettings } }");
    Instantiate(Assets::Load<SceneObject>("levels"));
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(_failures, 0);
    const Ptr<ConflictSaveModel> conflict = BackendManager::Instance()->SaveConflict().Value();
    EXPECT_EQ(conflict->BackendSave.PlayerLevel, 7);
    // The popup's sides show the two saves; the view of a save is the same however often it is made.
    EXPECT_EQ(SaveViewModel(conflict->BackendSave).PlayerLevel, "7");
    EXPECT_TRUE(SaveViewModel(conflict->BackendSave).Equals(SaveViewModel(conflict->BackendSave)));
    EXPECT_FALSE(SaveViewModel(conflict->BackendSave).Equals(SaveViewModel(conflict->LocalSave)));
    conflict->LocalSave.SelectSave();
    EXPECT_EQ(Saved<PlayerProgressTable>().GetPlayerLevel(), 3);

    Restart();
    LogIn();
    DateLocalFile(1);
    EXPECT_EQ(Start(), 3) << "the choice is asked for once";
}

}  // namespace
}  // namespace paxhaven
