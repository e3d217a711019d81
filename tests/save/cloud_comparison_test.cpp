#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/scene/scene.h"
#include "platform/local_service.h"
#include "save/gateway_test.h"
#include "save/tables/progress_table.h"
#include "services/backend/backend_manager.h"
#include "services/signin/conflict_save_model.h"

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

    /// Leaves the game restarted, with level 7 in the cloud and level 3 in the local file.
    void PlayOnTwoDevices() {
        UserSaveManager::OpenUserSave();
        Saved<PlayerProgressTable>().UpdatePlayerProgress({.Level = 7});
        BackendClientUtils::UploadUserSave(BackendSaveType::Normal);
        RunFrames(20);
        Saved<PlayerProgressTable>().UpdatePlayerProgress({.Level = 3});
        Restart();
        LogIn();
    }

    static void DateLocalFile(int hoursFromNow) {
        const std::chrono::sys_seconds date{
            std::chrono::seconds(WallClock::UtcNow().AddHours(hoursFromNow).ToUnixSeconds())};
        std::filesystem::last_write_time(UserSaveManager::GetSavePath(), std::chrono::file_clock::from_sys(date));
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
    WriteFileAtomically(UserSaveManager::GetSavePath(), "");
    EXPECT_EQ(Start(), 7);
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
    conflict->LocalSave.SelectSave();
    EXPECT_EQ(Saved<PlayerProgressTable>().GetPlayerLevel(), 3);

    Restart();
    LogIn();
    DateLocalFile(1);
    EXPECT_EQ(Start(), 3) << "the choice is asked for once";
}

}  // namespace
}  // namespace paxhaven
