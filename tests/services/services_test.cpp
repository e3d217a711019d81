/*
 * Runs login, cloud saves, balances, published content, analytics, links and ads against local
 * services that can be told to fail, go offline or hang. A request is answered on a later frame,
 * so a test starts it, runs some frames and only then looks at the result. The Services fixture
 * begins logged in, while the other fixtures start bare and bring in what they need. A condition
 * stays set through a restart, so a test that goes on after a failure first sets it back to Ok.
 * Errors that a test provokes are collected with TakeErrors.
 */
#include <gmock/gmock.h>
#include <fstream>
#include <set>

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/content/game_data_initializer.h"
#include "app/content/remote_assets_initializer.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/in_game_loading.h"
#include "devtools/profiler/embedded_profiler.h"
#include "economy/wallet/currency_type.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/input/desktop.h"
#include "engine/io/deferred_writes.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/zip.h"
#include "engine/scene/engine.h"
#include "foundation/core/developer_mode.h"
#include "foundation/failures/startup_exceptions.h"
#include "platform/analytics/telemetry.h"
#include "platform/links/app_links.h"
#include "platform/local_service.h"
#include "platform/remote/content_bucket.h"
#include "progression/missions/mission.h"
#include "save/gateway/user_save_manager.h"
#include "services/ads/velkor_ad_manager.h"
#include "services/analytics/events/account_events.h"
#include "services/analytics/events/screen_events.h"
#include "services/analytics/telemetry_initializer.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_manager.h"
#include "services/backend/backend_shop.h"
#include "services/links/application_link_manager.h"
#include "services/remote/application_utils.h"
#include "services/remote/content_delivery_network.h"
#include "services/remote/remote_config_manager.h"
#include "services/signin/velkor_auth.h"
#include "support/engine_test.h"

namespace paxhaven {

namespace {

namespace fs = std::filesystem;
using enum ServiceCondition;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A player who is logged in, with helpers that turn calls with callbacks into values a test can
// compare.
class Services : public EngineTest {
protected:
    Services() { LogIn(); }

    // Static and separate from the constructor, because a test that resets or restarts the engine
    // has to log in again. The scene object with the services must be there before the login
    // starts, and the frames let its answer arrive.
    static void LogIn() {
        Instantiate(Assets::Load<SceneObject>("services/services"));
        BackendManager::LoginManager().Login();
        RunFrames(5);
    }

    // Opening makes the database where there is none yet. The connection is closed before the
    // bytes are read, so that they are those of a finished file.
    static std::string MakeSave() {
        UserSaveManager::OpenUserSave();
        UserSaveManager::Disconnect();
        return Save();
    }

    static std::string Save() { return ReadFile(UserSaveManager::GetSavePath()); }
    // By SQLite's naming, the rollback journal of UserSave.db. One left over from another database
    // would be applied to the save that lies beside it.
    static fs::path Journal() { return DataFolder::Path() / "UserSave.db-journal"; }

    // Gives true or false for the callback that came, and nothing when neither came within ten
    // frames. The callbacks share ownership of the result, so one that comes after this method has
    // returned still writes to living memory.
    static std::optional<bool> Outcome(const Function<void(Action, Action)>& start) {
        const auto outcome = Make<std::optional<bool>>();
        start([=] { *outcome = true; }, [=] { *outcome = false; });
        RunFrames(10);
        return *outcome;
    }

    // The reason for a failure is dropped here; a test that needs it calls the upload itself.
    static std::optional<bool> Upload() {
        return Outcome([](Action yes, Action no) {
            BackendClientUtils::UploadUserSave(yes, [=](const std::string&) { no(); }, BackendSaveType::Normal);
        });
    }

    static std::optional<bool> Download() {
        return Outcome([](Action yes, Action no) {
            BackendClientUtils::DownloadAndReplaceUserSave(yes, no, BackendSaveType::Normal);
        });
    }

    // Takes the three steps of an upload directly on the client, so that bytes which are no valid
    // save can lie in the cloud under the save's name. The address given by the first step is
    // where the second puts the bytes.
    static void PutInCloud(const std::string& bytes) {
        IBackendClient& client = IBackendClient::Instance();
        client.InitiateFileUpload("UserSave.zip")
            .ContinueWith([&](const std::string& url) { return client.PutFile(url, bytes); })
            .ContinueWith(client.FinalizeFileUpload("UserSave.zip"))
            .Subscribe()
            .Detach();
        RunFrames(5);
    }

    // Holds messages of every kind, not only errors. It is declared before the listener, so it is
    // made first and destroyed last, and the listener never writes to a string that is gone.
    std::string _log;
    LogListener _recorder{[this](const LogEntry& entry) { _log += entry.message + '\n'; }};
};

TEST_F(Services, ASaveTravelsToAnotherDataFolderAndLeavesNoJournalThere) {
    const std::string original = MakeSave();
    EXPECT_EQ(Upload(), true);
    // Taken before the reset and handed to the second data folder, so both folders share one
    // backend as two devices of a player would.
    const fs::path services = DataFolder::ServicesPath();
    Engine::Reset();

    const DataFolder other(TempFolder() / "other", services);
    WriteFileAtomically(UserSaveManager::GetSavePath(), "old");
    WriteFileAtomically(Journal(), "left by a crash");
    LogIn();
    // The text "old" is no database, so the upload is refused. The download that follows still
    // gives the original, which shows that the refused upload left the cloud copy alone.
    EXPECT_EQ(Upload(), false);
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(Download(), true);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole databases.
    EXPECT_TRUE(Save() == original);
    EXPECT_FALSE(fs::exists(Journal()));
    // The engine is reset while the other folder is still in place, before its scope ends.
    Engine::Reset();
}

TEST_F(Services, AnAccountMadeByAStartIsKnownBeforeItIsWrittenAndAnUploadWaitsForIt) {
    Engine::Reset();
    // A services folder of its own holds no account yet, so the login below has to make one.
    const DataFolder other(TempFolder() / "other", TempFolder() / "other-services");
    // Must come before the login, whose files are the ones to be held back.
    DeferredWrites::Hold();
    LogIn();
    ASSERT_TRUE(BackendManager::LoggedIn().Value());
    const fs::path backend = DataFolder::ServicesPath() / "backend";
    EXPECT_FALSE(fs::exists(backend / "identities.json"));
    // The next login finds the account that waits to be written.
    const std::string player = BackendManager::PlayerEntityId();
    // Nothing is on disk, so the same id can only come from the account that is still in memory.
    BackendManager::LoginManager().Login();
    RunFrames(5);
    EXPECT_EQ(BackendManager::PlayerEntityId(), player);
    EXPECT_FALSE(fs::exists(backend / "identities.json"));

    // An upload waits for them, which are then written a file a frame.
    MakeSave();
    // Neither callback has come: the upload is waiting, not failed.
    EXPECT_EQ(Upload(), std::nullopt);
    DeferredWrites::Release();
    // With one file written a frame, thirty frames leave room for the held files and then for the
    // upload.
    RunFrames(30);
    EXPECT_TRUE(BackendClientUtils::SaveSuccessfullyUploaded().Value());
    EXPECT_TRUE(fs::exists(backend / "identities.json"));
    bool dated = false;
    // The folders between the backend's root and the account file are not spelled out here, so the
    // whole tree is searched for it.
    for (const auto& entry : fs::recursive_directory_iterator(backend))
        if (entry.path().filename() == "account.json")
            dated = Json::parse(ReadFile(entry.path())).value("files", Json::object()).contains("UserSave.zip");
    EXPECT_TRUE(dated);
    Engine::Reset();
}

TEST_F(Services, ABadArchiveTouchesNothing) {
    const std::string save = MakeSave();
    const std::string good = CreateZip({{"UserSave.db", save}});
    // Lists from the parent of the data folder, so that a file which escapes through ".." is seen
    // too. The analytics record and the services' own files are left out, as they may change
    // during the test without the download being at fault.
    const auto files = [] {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder::Path().parent_path())) {
            const bool isRecord = entry.path().filename() == "analytics.jsonl";
            const bool isService = entry.path().string().starts_with(DataFolder::ServicesPath().string());
            if (entry.is_regular_file() && !isRecord && !isService) names.insert(entry.path().string());
        }
        return names;
    };
    const std::set<std::string> before = files();
    // In turn: an archive cut in half, bytes that are no archive, an entry that points outside the
    // folder, an entry that is no database, and a database cut off after 5000 bytes. The last two
    // are sound archives, so the content has to be checked as well.
    for (const std::string& archive :
         {good.substr(0, good.size() / 2), std::string("foreign"), CreateZip({{"../evil.db", save}}),
          CreateZip({{"UserSave.db", "text"}}), CreateZip({{"UserSave.db", save.substr(0, 5000)}})}) {
        PutInCloud(archive);
        EXPECT_EQ(Download(), false);
        EXPECT_TRUE(Save() == save);
        EXPECT_EQ(TakeErrors().size(), 1U);
    }
    EXPECT_EQ(files(), before);

    // Opening a downloaded save reduces the entry's path to a place directly in the data folder.
    // The file is there for the callback and gone after the frames.
    PutInCloud(CreateZip({{"../evil.db", save}}));
    fs::path opened;
    BackendClientUtils::DownloadAndOpenUserSave([&](const fs::path& file) { opened = file; }, {});
    RunFrames(5);
    EXPECT_EQ(opened.parent_path(), DataFolder::Path());
    EXPECT_FALSE(fs::exists(opened) || fs::exists(DataFolder::Path() / "../evil.db"));

    // An archive may be sound and still hold no database, which ends in the failure callback.
    PutInCloud(CreateZip({{"notes.txt", "text"}}));
    bool failed = false;
    BackendClientUtils::DownloadAndOpenUserSave([](const fs::path&) {}, [&] { failed = true; });
    RunFrames(5);
    EXPECT_TRUE(failed);
    EXPECT_THAT(TakeErrors(), ElementsAre("No database file found inside the ZIP!"));
}

TEST_F(Services, AnUploadThatFailsAtAnyStepLeavesNoCloudCopy) {
    MakeSave();
    // Each round breaks one of the three steps of an upload, so a copy left by an earlier step
    // would show.
    for (const std::string request : {"InitiateFileUpload", "PutFile", "FinalizeFileUpload"}) {
        LocalService::SetCondition("backend/" + request, Offline);
        EXPECT_EQ(Upload(), false) << request;
        EXPECT_FALSE(BackendClientUtils::SaveSuccessfullyUploaded().Value());
        // Back to Ok before the download, so that its failure means a missing cloud copy and not a
        // missing connection.
        LocalService::SetCondition("all", Ok);
        EXPECT_EQ(Download(), false) << request;
    }
    // A backend that hangs calls neither callback, unlike one that is offline.
    LocalService::SetCondition("backend", Hang);
    EXPECT_EQ(Upload(), std::nullopt);
    EXPECT_EQ(TakeErrors().size(), 3U);
}

TEST_F(Services, UploadsOfOneFileTakeTurnsSoThatEachArrives) {
    MakeSave();
    // As the sign-in's upload while the periodic one is under way.
    int arrived = 0;
    std::vector<std::string> failures;
    for (int upload = 0; upload < 3; ++upload) {
        BackendClientUtils::UploadUserSave([&] { ++arrived; }, [&](const std::string& why) { failures.push_back(why); },
                                           BackendSaveType::Normal);
        // Runs 0, 1 and then 2 frames: the second upload starts in the same frame as the first,
        // and the third one frame later, while the others are still on their way.
        RunFrames(upload);
    }
    RunFrames(40);
    EXPECT_EQ(arrived, 3);
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(failures.empty()) << failures.front();

    // One that no longer answers holds the next back for a minute, not for ever.
    LocalService::SetCondition("backend/PutFile", Hang);
    EXPECT_EQ(Upload(), std::nullopt);
    LocalService::SetCondition("all", Ok);
    // The service answers again, but this upload still waits behind the one that hangs.
    EXPECT_EQ(Upload(), std::nullopt);
    // 61 seconds are just past the minute for which the hanging upload holds the next one back.
    RunFor(TimeSpan::FromSeconds(61), 0.25);
    EXPECT_TRUE(BackendClientUtils::SaveSuccessfullyUploaded().Value());
    EXPECT_EQ(Download(), true);
}

TEST_F(Services, AnyFileGoesUpUnderItsOwnNameAndAFailedStepLetsTheNextTry) {
    IBackendClient& client = IBackendClient::Instance();
    const fs::path file = TempFolder() / "notes.txt";
    const std::string uploaded = "File upload success: " + file.string();
    // One way for an upload to go wrong: a request that is offline, an upload of the same name
    // begun and never finished, or a file that is not there. Losing the connection while the bytes
    // are put leaves the backend counted as connected; losing it in the last step does not.
    const struct {
        std::string failing;
        bool pending, missing, connected;
        std::string logged;
    } cases[] = {
        {"", false, false, true, uploaded},
        {"PutFile", false, false, true, "Upload error: "},
        {"FinalizeFileUpload", false, false, false, "(ConnectionError)"},
        {"", true, false, true, "Upload aborted"},
        {"", false, true, true, "Upload error: "},
    };
    WriteFileAtomically(file, "gate B12");
    for (const auto& [failing, pending, missing, connected, logged] : cases) {
        if (missing) fs::remove(file);
        // Only the first of the three steps, so the backend holds an unfinished upload of this
        // name when the next one begins.
        if (pending) client.InitiateFileUpload("notes.txt").Subscribe().Detach();
        if (!failing.empty()) LocalService::SetCondition("backend/" + failing, Offline);
        // Emptied for each case, so that a line from an earlier case cannot satisfy this one.
        _log.clear();
        BackendClientUtils::UploadFile(file.string());
        RunFrames(10);
        LocalService::SetCondition("all", Ok);
        EXPECT_THAT(_log, HasSubstr(logged)) << logged;
        EXPECT_EQ(BackendManager::Connected().Value(), connected) << logged;
        // The text of the failure has been checked in the log, so the errors are only cleared
        // here.
        TakeErrors();

        // Brings back the file that a case removed and gives it content of its own. Reading those
        // bytes back below proves that this retry arrived, and not an upload of an earlier case.
        WriteFileAtomically(file, "gate " + logged);
        BackendClientUtils::UploadFile(file.string());
        RunFrames(10);
        EXPECT_THAT(_log, HasSubstr(uploaded)) << "after " << logged;
        std::map<std::string, BackendFile> files;
        client.GetFiles().Subscribe([&](const auto& listed) { files = listed; }).Detach();
        RunFrames(2);
        ASSERT_EQ(files.size(), 1U) << logged;
        // The cloud knows the file by its name alone, without the folder it came from.
        EXPECT_EQ(files.begin()->first, "notes.txt");
        std::string bytes;
        client.GetFile(files.begin()->second.DownloadUrl)
            .Subscribe([&](const std::string& got) { bytes = got; })
            .Detach();
        RunFrames(2);
        EXPECT_EQ(bytes, "gate " + logged);
    }
}

TEST_F(Services, TheBackendsBalancesMoveByAChangeOrToATargetAndAFailureDisconnects) {
    using enum CurrencyType;
    // Asks the backend itself, so the steps are checked against what it stores and not against a
    // value kept in the game.
    const auto balances = [] {
        std::map<std::string, int> read;
        IBackendClient::Instance().GetVirtualCurrencies().Subscribe([&](const auto& got) { read = got; }).Detach();
        RunFrames(2);
        return read;
    };
    // The steps build on each other, so their order matters: 500 - 120 leaves 380, and a target of
    // 10 then removes 370. With set, the amount is the target, otherwise the change. After a step
    // that is refused or fails, the expected balances are those of the step before.
    const struct {
        bool set;
        int amount;
        CurrencyType type;
        std::string failing;
        std::map<std::string, int> expected;
        std::string logged;
    } steps[] = {
        {false, 500, Dollar, "", {{"DL", 500}}, "Successfully gave 500 DL, new balance: 500"},
        {false, -120, Dollar, "", {{"DL", 380}}, "Successfully removed 120 DL, new balance: 380"},
        {false, 0, Dollar, "", {{"DL", 380}}, ""},
        {true, 50, HardCurrency, "", {{"DL", 380}, {"HC", 50}}, "Successfully gave 50 HC, new balance: 50"},
        {true, 10, Dollar, "", {{"DL", 10}, {"HC", 50}}, "Successfully removed 370 DL, new balance: 10"},
        {false, 7, Euro, "", {{"DL", 10}, {"HC", 50}}, "The backend keeps no balance of Euro"},
        {false, 7, HardCurrency, "AddVirtualCurrency", {{"DL", 10}, {"HC", 50}}, "(ConnectionError)"},
        {true, 0, Dollar, "GetVirtualCurrencies", {{"DL", 10}, {"HC", 50}}, "(ConnectionError)"},
    };
    // A target needs the present balance first, which is why the last step already fails when the
    // balances cannot be read. A change of 0 is no error, but it reports no success either.
    for (const auto& [set, amount, type, failing, expected, logged] : steps) {
        if (!failing.empty()) LocalService::SetCondition("backend/" + failing, Offline);
        _log.clear();
        set ? BackendClientUtils::SetCurrency(amount, type) : BackendClientUtils::ChangeCurrency(amount, type);
        RunFrames(5);
        // Put back before balances() asks, which would otherwise fail along with the step.
        LocalService::SetCondition("all", Ok);
        TakeErrors();
        const std::string step = ToString(type) + ' ' + std::to_string(amount);
        EXPECT_EQ(BackendManager::Connected().Value(), failing.empty()) << step;
        EXPECT_EQ(balances(), expected) << step;
        if (logged.empty())
            EXPECT_THAT(_log, Not(HasSubstr("Successfully"))) << step;
        else
            EXPECT_THAT(_log, HasSubstr(logged)) << step;
    }
    EXPECT_EQ(BackendClientUtils::GetCurrencyString(Dollar), "DL");
    EXPECT_EQ(BackendClientUtils::GetCurrencyString(HardCurrency), "HC");
    // A type without a backend code gives nothing instead of an empty text.
    EXPECT_EQ(BackendClientUtils::GetCurrencyString(None), std::nullopt);
}

TEST_F(Services, AForcedReplacementStampsTheSaveEvenWhenItsFlagOrItsDownloadFails) {
    MakeSave();
    const auto path = UserSaveManager::GetSavePath();
    // Without a copy in the cloud the download fails; a flag that cannot be put back is not downloaded at all.
    const struct {
        ServiceCondition reset;
        bool success;
    } cases[] = {{Ok, false}, {Fail, true}};
    // In both cases the save is made thirty years old, so a stamp from the game's clock is sure to
    // be later.
    for (const auto& [reset, success] : cases) {
        // Long before the game's clock.
        const auto before = fs::last_write_time(path) - std::chrono::hours(24 * 365 * 30);
        fs::last_write_time(path, before);
        // Sent while the service still works; the condition set next is meant for the later
        // request that puts the flag back.
        IBackendClient::Instance().UpdateUserData("ForceUpdate", "TRUE").Subscribe().Detach();
        LocalService::SetCondition("backend/UpdateUserData", reset);
        BackendPlayerData data;
        data.RequestPlayerData();
        RunFrames(10);
        // The first value says that the call has finished, the second how. A flag that cannot be
        // put back still counts as success, since no download was tried.
        EXPECT_EQ(data.UserDataCallFinished().Value(), std::pair(true, success));
        EXPECT_GT(fs::last_write_time(path), before);
    }
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(Services, AMalformedRemoteKeyKeepsItsBuiltInValueAndTheContentStillLoads) {
    // One broken value stands among two good ones, which must be taken all the same.
    WriteContent("remote/config.yaml",
                 "{ remote_airports: '{oops', remote_airlines: { _items: [a] }, minimum_version_forced: 7 }");
    Instantiate(Assets::Load<SceneObject>("app/game_data"));
    WriteContent("remote_assets.prefab.yaml", "components: { RemoteAssetsInitializer: {} }");
    Instantiate(Assets::Load<SceneObject>("remote_assets"));
    const Task<> fetch = RemoteConfigManager::RetrieveRemoteConfig();
    RunFrames(10);
    const auto game = GameDataInitializer::Instance();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("remote_airports")));
    EXPECT_EQ(game->RemoteAirlines()->Items(), std::vector<std::string>{"a"});
    EXPECT_EQ(game->MinimumVersionForced(), 7);
    EXPECT_TRUE(fetch.IsCompleted());

    // The list of airports here is the built-in one, because the published value could not be
    // read.
    const auto update = ContentDeliveryNetwork::UpdateAllContent({}, game->RemoteAirports()->Items());
    std::string failure;
    LocalService::SetCondition("bucket/Download", Offline);
    // Each subscription runs the update anew. This one fails while the bucket is offline, and the
    // same observable succeeds below when it is subscribed to again.
    update.Subscribe([] {}, [&](const Error& error) { failure = MessageOf(error); }).Detach();
    RunFrames(10);
    EXPECT_EQ(failure, "CDN content download failed");
    LocalService::SetCondition("bucket", Ok);
    update.Subscribe().Detach();
    RunFrames(10);
    EXPECT_TRUE(GameData::GetAirport("faro_airport"));
}

// The game's data, with every kind of published content taken into it.
class PublishedContent : public EngineTest {
protected:
    // An error is swallowed, so it shows only in that done stays false. The assertion ends this
    // helper and not the test that called it.
    void PublishAll() {
        Instantiate(Assets::Load<SceneObject>("app/game_data"));
        bool done = false;
        ContentDeliveryNetwork::UpdateAllContent({}, {})
            .Subscribe([] {}, [](const Error&) {}, [&] { done = true; })
            .Detach();
        RunFrames(10);
        ASSERT_TRUE(done);
    }
};

// With the developer's profiler open, each kind of published content is measured under its own name.
TEST_F(PublishedContent, EachKindOfPublishedContentIsMeasuredOnItsOwn) {
    DeveloperMode::SetLaunchOption(true);
    // Turns the option off again however the test ends, because it is set for the whole process.
    const ScopeExit off([] { DeveloperMode::SetLaunchOption(false); });
    // The profiler has to be open before the content is published, or the steps would not be
    // recorded.
    const auto board = Instantiate(Assets::Load<SceneObject>("devtools/profiler/board"));
    PublishAll();

    std::vector<std::string> lines;
    // Listens only from here on, so messages logged while publishing are not counted.
    const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
    const std::vector<std::string> steps = {"LoadRecurringReward",  "AddNewAirlinePasses", "LoadLiveries",
                                            "AddNewBuildableSkins", "AddNewEventMissions", "AddNewContractObjectives",
                                            "AddRemoveCurrencies",  "LoadAchievements",    "AddDailyRewards",
                                            "LoadContents"};
    // Starting a measure under a name that is taken is reported as already existing. Ten such
    // reports for ten names show that each step was measured under its own.
    for (const std::string& step : steps) EmbeddedProfiler::StartMeasure("ContentDeliveryNetwork." + step);
    EXPECT_EQ(std::ranges::count_if(
                  lines, [](const std::string& line) { return line.find("already exists") != std::string::npos; }),
              std::ssize(steps))
        << Join(lines, "\n");
    DestroyImmediate(board.Get());
}

// The published missions are those that carry both labels; a skin without its building is refused by name.
TEST_F(PublishedContent, TakesTheEventsMissionsAndRefusesAnOrphanSkin) {
    // The two missions differ in nothing but their ids and the Event label, so the label alone
    // decides.
    WriteContent("t/missions.assets.yaml", R"(
event_mission: { type: TapEventPassengerMissionData, id: event_mission, variable: 2, labels: [Mission, Event] }
plain_mission: { type: TapEventPassengerMissionData, id: plain_mission, variable: 2, labels: [Mission] }
orphan_skin: { type: BuildableSkin, id: orphan_skin, labels: [BuildableSkin] }
)");
    PublishAll();
    // The skins join their buildables once every buildable is known.
    GameInitializationStatus::ContentLoaded().SetValue(true);
    RunFrames(1);
    GameInitializationStatus::ContentLoaded().SetValue(false);
    std::set<std::string> missions;
    for (const auto& mission : GameData::Get().AllMissions) missions.insert(mission->Id());
    EXPECT_TRUE(missions.contains("event_mission"));
    EXPECT_FALSE(missions.contains("plain_mission"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[CDNClient]: No buildable with id found in game data for skin \"orphan_skin\"\n"));
}

TEST_F(Services, TheBucketServesOnlyItsOwnFiles) {
    std::vector<int> statuses;
    // %2E%2E is ".." in escaped form, so the second address points out of the bucket's folder. It
    // is answered as not found.
    for (const char* path : {"/title.yaml", "/%2E%2E/locale/base.csv"}) {
        Http::Get(IContentBucket::Instance().UrlOf(path))
            .Subscribe([&](const HttpResponse& response) { statuses.push_back(response.StatusCode); })
            .Detach();
        // Each request is finished before the next begins, which keeps the statuses in the order
        // of the paths.
        RunFrames(3);
    }
    EXPECT_EQ(statuses, (std::vector{200, 404}));
}

TEST_F(Services, ClearingTheBucketsCacheDownloadsEverythingAgain) {
    IContentBucket& bucket = IContentBucket::Instance();
    // Gives the bytes still to be downloaded. It starts at -1, so that a request without an answer
    // is not taken for an empty cache's counterpart, a size of 0.
    const auto missing = [&] {
        std::int64_t bytes = -1;
        bucket.GetDownloadSize({"LiveryHDTexture"}).Subscribe([&](std::int64_t size) { bytes = size; }).Detach();
        RunFrames(3);
        return bytes;
    };
    const std::int64_t all = missing();
    ASSERT_GT(all, 0);
    bucket.DownloadDependencies({"LiveryHDTexture"}).Subscribe().Detach();
    RunFrames(3);
    EXPECT_EQ(missing(), 0);
    bucket.ClearCache();
    EXPECT_EQ(missing(), all);
    // A cache that holds nothing is cleared all the same.
    bucket.ClearCache();
    EXPECT_EQ(missing(), all);
}

TEST_F(Services, EventsWaitInOrderForTheTelemetry) {
    // The login has already made the telemetry ready, so it is set back to make the events wait.
    GameInitializationStatus::TelemetryInitialized().SetValue(false);
    VelkorAnalytics::LogEvent("first", false, false, {{"flag", true}, {"share", 0.1F}});
    VelkorAnalytics::LogEvent(RateMyAppEvent("StoreLink"));
    const auto written = [] { return TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or(""); };
    EXPECT_EQ(written(), "");
    // The waiting events are written during this call, before another frame runs.
    GameInitializationStatus::TelemetryInitialized().SetValue(true);
    // The pattern also fixes the order of the two events and the form of their values: a flag
    // becomes the text "True", and 0.1F becomes "0.1".
    EXPECT_THAT(written(), testing::ContainsRegex(R"("flag","True".*"share","0.1".*store_link)"));
}

TEST_F(Services, AnAirportLeftSetWithoutTheMasterObjectIsNotTheEventsCurrentOne) {
    GameInitializationStatus::TelemetryInitialized().SetValue(true);
    Airport::Property().SetValue(Assets::Create<AirportData>("elsewhere"));
    ASSERT_TRUE(Airport::Current());
    VelkorAnalytics::LogEvent(CreditsDisplayedEvent());
    const std::string written = TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or("");
    // Makes sure that the event was written at all, as the next check would also pass on an empty
    // record.
    EXPECT_THAT(written, HasSubstr(R"("credits_displayed")"));
    EXPECT_THAT(written, Not(HasSubstr("current_airport_id")));
}

TEST_F(Services, TheTelemetryIsReadyOnlyOnceItsServiceSaysSo) {
    const auto initializer = FindObjectOfType<TelemetryInitializer>();
    ASSERT_TRUE(initializer);
    EXPECT_TRUE(initializer->IsTelemetryReady());
    EXPECT_EQ(initializer->TelemetryApp(), &ITelemetry::Instance());

    // The condition outlasts the restart, and the login after it sets the telemetry up once more,
    // this time in vain.
    LocalService::SetCondition("telemetry/CheckDependencies", Fail);
    Restart();
    LogIn();
    const auto failed = FindObjectOfType<TelemetryInitializer>();
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->IsTelemetryReady());
    // After a failed check no telemetry is handed out, where the successful start above gave the
    // service itself.
    EXPECT_EQ(failed->TelemetryApp(), nullptr);
    EXPECT_FALSE(GameInitializationStatus::TelemetryInitialized().Value());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("dependencies are not resolved")));
}

TEST_F(Services, ACouponCodeReachesNoRecordInTheClear) {
    // The backend keeps the events of a player that the game marks for it, and the telemetry keeps all of them.
    const auto everything = [] {
        std::string written = TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or("");
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder::ServicesPath()))
            if (entry.path().filename() == "events.jsonl") written += ReadFile(entry.path());
        return written;
    };
    for (const char* code : {"welcome", "NOSUCHCODE"}) {
        TryCouponRedeem(code);
        RunFrames(10);
    }
    TakeErrors();
    const std::string written = everything();
    EXPECT_THAT(written, HasSubstr(CouponCodeFingerprint("WELCOME")));
    EXPECT_THAT(written, HasSubstr(CouponCodeFingerprint("NOSUCHCODE")));
    // The fingerprint ignores case, so the code entered as "welcome" is found above by that of
    // "WELCOME".
    EXPECT_EQ(CouponCodeFingerprint("welcome"), CouponCodeFingerprint("WELCOME"));
    // Both spellings are looked for, since a code may change its case on the way to a record.
    for (const char* code : {"WELCOME", "welcome", "NOSUCHCODE"}) EXPECT_THAT(written, Not(HasSubstr(code)));
    EXPECT_THAT(_log, Not(HasSubstr("WELCOME")));
}

TEST_F(Services, AClaimedAccountIsAConflictAndKeepingTheSaveMovesTheLink) {
    MakeSave();
    // Kept from before the other login, to tell at the end whose account the link leads to.
    const std::string player = BackendManager::PlayerBackendId().Value();
    // Logs in with the Facebook identity itself, so that it belongs to another account. The login
    // after it returns to this player, whose attempt to link the same identity then meets the
    // conflict.
    IBackendClient::Instance().Login({IdentityProvider::Facebook, "local-player"}, true).Subscribe().Detach();
    BackendManager::LoginManager().Login();
    VelkorAuth::SignInAndLinkWithFacebook();
    RunFrames(10);
    EXPECT_TRUE(VelkorAuth::AccountConflict().Value());
    EXPECT_EQ(TakeErrors().size(), 1U);

    VelkorAuth::FacebookAuthKeepLocalSave();
    RunFrames(10);
    EXPECT_FALSE(InGameLoading::InProgress().Value());
    // After a restart the player comes in through Facebook, and the unchanged id shows that the
    // link has moved to this account.
    Restart();
    LogIn();
    EXPECT_EQ(Auth::Instance().CurrentAuthentication().Value(), AuthenticationPlatform::Facebook);
    EXPECT_EQ(BackendManager::PlayerBackendId().Value(), player);
    EXPECT_THAT(_log, Not(HasSubstr("local-player.")));
}

TEST_F(Services, NewsAndSegmentsAreAskedForAtOnceAndComeOnlyToThoseAlreadyWaiting) {
    int answers = 0, lateAnswers = 0;
    bool ended = false;
    // The request goes out with this call and not with the subscription, so a caller has to
    // subscribe before the next frames run.
    const auto news = BackendClientUtils::GetTitleNews(20);
    news.Subscribe([&](const auto&) { ++answers; }, [&] { ended = true; }).Detach();
    const auto segments = BackendClientUtils::GetPlayerSegments();
    RunFrames(3);
    // The answer is not kept for later subscribers. The segments had none at all when theirs came,
    // so nobody receives it.
    news.Subscribe([&](const auto&) { ++lateAnswers; }).Detach();
    segments.Subscribe([&](const auto&) { ++lateAnswers; }).Detach();
    RunFrames(3);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(ended);
    EXPECT_EQ(lateAnswers, 0);
}

TEST_F(Services, KeepingTheSaveAfterAGoogleConflictForceLinksOnlyOnceAFreshCodeHasCome) {
    MakeSave();
    Auth::Instance().SignInWithGoogle().Subscribe().Detach();
    RunFrames(3);
    // The sign-in has succeeded by now; only the request for a fresh code fails, and without one
    // nothing may be linked.
    LocalService::SetCondition("signin/RequestToken", Fail);
    VelkorAuth::GoogleAuthKeepLocalSave();
    RunFrames(5);
    EXPECT_THAT(_log, Not(HasSubstr("Force link will now happen")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unavailable")));
    EXPECT_FALSE(InGameLoading::InProgress().Value());

    LocalService::SetCondition("all", Ok);
    Auth::Instance().SignInWithGoogle().Subscribe().Detach();
    RunFrames(3);
    VelkorAuth::GoogleAuthKeepLocalSave();
    RunFrames(10);
    // The same line was missing from the log above, so it comes from this second attempt.
    EXPECT_THAT(_log, HasSubstr("Force link will now happen"));
    EXPECT_FALSE(InGameLoading::InProgress().Value());
}

TEST_F(Services, ALimitedFacebookSignInThatEndsSignedOutFails) {
    LocalService::SetCondition("signin/SignIn", Fail);
    bool failed = false;
    Auth::Instance()
        .SignInWithFacebookLimited(FacebookPermissions::MinimumSignIn)
        .Subscribe([](const std::string&) {}, [&](const Error&) { failed = true; })
        .Detach();
    RunFrames(3);
    EXPECT_TRUE(failed);
    // The error is both logged and handed to the subscriber.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Facebook's user is not logged in after authentication.")));
    LocalService::SetCondition("all", Ok);
}

TEST_F(Services, OnlyTheAnswerToOurOwnBrowserRequestIsUsedAndItsCodeIsNeverLogged) {
    VelkorAuth::LaunchGoogleBrowserAuth();
    // The state is the last part of the address, so all that follows the mark belongs to it.
    const std::string state = Split(Browser::LastUrl(), "&state=").at(1);
    // No state, a wrong state, and the right state with a parameter whose name merely begins with
    // "code".
    for (const std::string& query :
         std::vector<std::string>{"code=SECRET", "code=SECRET&state=x", "codex=SECRET&state=" + state}) {
        VelkorAuth::RetrieveTokenFromWebView("pxh://auth?" + query);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("null or empty"))) << query;
    }
    // With the right state the code is passed on. The error is now that no account is known, and
    // no longer that the code is empty.
    VelkorAuth::RetrieveTokenFromWebView("pxh://auth?code=SECRET&state=" + state);
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("AccountNotFound")));

    for (const char* link : {"pxh://shop?a=&code=SECRET%20", "shop?code=SECRET", "pxh://x?a=SECRET&a=2"})
        AppLinks::Activate(link);
    // The link without a scheme and the one that names a parameter twice do not replace the first
    // link. Of that one, the empty parameter is left out and the code keeps its escape undecoded.
    const auto latest = ApplicationLinkManager::Instance()->LatestDeepLinkDataReceived();
    EXPECT_EQ(latest->Root, "shop");
    EXPECT_EQ(latest->Parameters, (BackendData{{"code", "SECRET%20"}}));
    EXPECT_EQ(TakeErrors().size(), 3U);
    // Covers the whole test, including the links and answers that were refused.
    EXPECT_THAT(_log, Not(HasSubstr("SECRET")));
}

TEST_F(Services, OnlyALinkOfTheGamesOwnSchemeIsReceived) {
    std::vector<std::string> received;
    const auto listening = ApplicationLinkManager::DeepLinkReceived().Subscribe(
        [&](const ApplicationDeepLinkData& link) { received.push_back(link.DeepLink); });
    // The scheme is compared without regard to case but as a whole: "PXH" is accepted, while
    // "pxhx" is not, although it begins the same way.
    const struct {
        const char* link;
        bool received;
    } cases[] = {
        {"pxh://shop?action=UseCoupon&code=A", true},    {"PXH://shop?action=UseCoupon&code=B", true},
        {"https://shop?action=UseCoupon&code=C", false}, {"pxhx://shop?action=UseCoupon&code=D", false},
        {"mailto:shop?action=UseCoupon&code=E", false},  {"file:///home?action=UseCoupon&code=F", false},
    };
    for (const auto& [link, expected] : cases) {
        received.clear();
        AppLinks::Activate(link);
        EXPECT_EQ(received.size(), expected ? 1U : 0U) << link;
        EXPECT_EQ(TakeErrors().size(), expected ? 0U : 1U) << link;
    }
    // Four refused links came after the one with code B, and none of them took its place.
    EXPECT_EQ(ApplicationLinkManager::Instance()->LatestDeepLinkDataReceived()->Parameters.at("code"), "B");
}

TEST(DeepLinkData, TwoReadingsOfOneLinkAreEqualAndAnotherRootOrValueIsNot) {
    // Each call parses anew, so the comparison is between two separate objects. The result is
    // dereferenced unchecked, which needs links that can be read.
    const auto read = [](const char* link) { return *ApplicationDeepLinkData::ParseFromDeepLinkUrl(link); };
    EXPECT_EQ(read("pxh://shop?code=A"), read("pxh://shop?code=A"));
    EXPECT_EQ(read("pxh://shop"), read("pxh://shop"));
    EXPECT_NE(read("pxh://shop?code=A"), read("pxh://shop?code=B"));
    EXPECT_NE(read("pxh://shop?code=A"), read("pxh://hub?code=A"));
}

TEST(DeepLinkData, TheQueryEndsAtItsSecondQuestionMark) {
    using Parameters = std::map<std::string, std::string>;
    // A bare question mark gives no parameters. A dot inside a name is kept, but a name that
    // begins with one is dropped, and escapes stay as they are.
    const struct {
        const char* link;
        const char* root;
        Parameters parameters;
    } cases[] = {
        {"pxh://open?action=ShopRedirection&category=special_packs",
         "open",
         {{"action", "ShopRedirection"}, {"category", "special_packs"}}},
        {"pxh://a?x=1?y=2", "a", {{"x", "1"}}},
        {"pxh://a?x=1?x=2", "a", {{"x", "1"}}},
        {"pxh://a", "a", {}},
        {"pxh://a?", "a", {}},
        {"pxh://a?code=AB%20C&a.b=1&.c=2", "a", {{"a.b", "1"}, {"code", "AB%20C"}}},
    };
    for (const auto& [link, root, parameters] : cases) {
        const auto read = ApplicationDeepLinkData::ParseFromDeepLinkUrl(link);
        ASSERT_TRUE(read) << link;
        EXPECT_EQ(read->UrlScheme, "pxh") << link;
        EXPECT_EQ(read->Root, root) << link;
        EXPECT_EQ(read->Parameters, parameters) << link;
    }
}

TEST_F(Services, ALocalServiceAnswersOnALaterFrameAndMisbehavesAsToldAlsoAfterARestart) {
    const struct {
        ServiceCondition condition;
        std::string outcome;
    } cases[] = {{Ok, "answered"}, {Fail, "ServiceUnavailable"}, {Offline, "ConnectionError"}, {Hang, ""}};
    for (const auto& [condition, outcome] : cases) {
        // Set before the restart, so what is seen afterwards also shows that the condition
        // survived it.
        LocalService::SetCondition("backend/GetTime", condition);
        Restart();
        std::string seen;
        IBackendClient::Instance()
            .GetTime()
            .Subscribe([&](const DateTime&) { seen = "answered"; },
                       [&](const Error& error) { seen = ToString(BackendUtils::ErrorOf(error).Code); })
            .Detach();
        // No frame has run yet, so even a working service must not have answered.
        EXPECT_EQ(seen, "") << ToString(condition);
        // Long enough for an answer or an error; a hanging service still gives neither.
        RunFrames(60);
        EXPECT_EQ(seen, outcome) << ToString(condition);
    }
    // An unknown name is refused, so a misspelt service cannot leave a test running without its
    // condition.
    EXPECT_THROW(LocalService::SetCondition("nowhere", Fail), std::invalid_argument);
}

TEST_F(Services, TheAddressesAndIdsComeFromTheSettings) {
    VelkorAuth::LaunchGoogleBrowserAuth();
    EXPECT_THAT(
        Browser::LastUrl(),
        testing::MatchesRegex("https://accounts\\.google\\.com/o/oauth2/v2/auth\\?response_type=code&scope=profile"
                              "&redirect_uri=https%3A%2F%2Fcontent\\.paxhaven\\.example%2Foauth2%2Fgoogle"
                              "&client_id=305928273519-mwzt8k2yxqabr3cnvhe5jlsgu6fo9pdt\\.apps\\."
                              "googleusercontent\\.com&state=[0-9a-f]{32}"));
    const std::string firstState = Browser::LastUrl();
    VelkorAuth::LaunchGoogleBrowserAuth();
    // The rest of the address is fixed by the pattern above, so a difference means a new state for
    // each request.
    EXPECT_NE(Browser::LastUrl(), firstState);

    ApplicationUtils::NavigateToStorePage();
    EXPECT_EQ(Browser::LastUrl(), "https://store.paxhaven.example/details?id=org.paxhaven.game");
    ApplicationUtils::NavigateToDiscordServer();
    EXPECT_EQ(Browser::LastUrl(), "https://community.paxhaven.example/invite");
    EXPECT_EQ(RemoteAssetsRuntimeConfig::BucketId(), "6f1d2c54-8a37-4be0-9c15-3e7a90b4d2f8");
    EXPECT_EQ(Assets::Load<BrellixAdsConfig>("BrellixAdsConfig")->SdkKey, "simulated");
}

TEST_F(Services, AnAdThatCannotLoadIsTriedAgainAfterTwoAndFourSeconds) {
    LocalService::SetCondition("ads", Offline);
    bool failed = false;
    AdsManager::ShowAd(Assets::Load<AdUnit>("RewardedAd"), 15, 3)
        .Subscribe([] {}, [&](const Error&) { failed = true; })
        .Detach();
    // Attempts are made at once, after 2 seconds and after 4 more, so the last comes at about 6
    // seconds. At 5.9 it is still open, at 6.4 it has failed, with one error for each of the
    // three.
    RunFor(TimeSpan::FromSeconds(5.9));
    EXPECT_FALSE(failed);
    RunFor(TimeSpan::FromSeconds(0.5));
    EXPECT_TRUE(failed);
    EXPECT_EQ(TakeErrors().size(), 3U);
}

TEST_F(Services, AnAdSlotOutlastsARestartAndRefillsAfterItsCooldown) {
    // A single play, so one call of OnPlay empties the slot.
    WriteContent("slot.asset.yaml", "{ type: AdData, maxCount: 1, CooldownDuration: 60 }");
    // Registers afresh on each call, since a slot fetched before the restart would belong to the
    // run that has ended.
    const auto slot = [] { return VelkorAdManager::Register(Assets::Load<AdData>("slot"), AdOrigin::SkipTime); };
    slot()->OnPlay();
    Restart();
    EXPECT_FALSE(slot()->CanPlay());
    // One second more than the cooldown of 60.
    RunFor(TimeSpan::FromSeconds(61), 0.25);
    EXPECT_TRUE(slot()->CanPlay());
}

// Starts without a login, unlike Services, because the test has to publish events before one takes
// place.
class ShopEventsFeed : public EngineTest {};

TEST_F(ShopEventsFeed, EventsPublishedBeforeTheLoginEndsCountOnceTheBackendIsReadyAndLaterListsReplaceThem) {
    Instantiate(Assets::Load<SceneObject>("services/services"));
    Instantiate(Assets::Load<SceneObject>("app/game_data"));
    WriteContent("remote_assets.prefab.yaml", "components: { RemoteAssetsInitializer: {} }");
    Instantiate(Assets::Load<SceneObject>("remote_assets"));
    WriteContent("remote/config.yaml", "{ shop_events: [{ ID: spring }] }");
    // The list arrives while nobody is logged in, so it has to be held until the backend is ready.
    const Task<> first = RemoteConfigManager::RetrieveRemoteConfig();
    RunFrames(10);
    EXPECT_FALSE(BackendShopEvent::CurrentShopEvent()) << "the backend is not ready yet";
    BackendManager::LoginManager().Login();
    RunFrames(5);
    ASSERT_TRUE(BackendManager::LoggedIn().Value());
    ASSERT_TRUE(BackendShopEvent::CurrentShopEvent()) << "the list heard during the login is not lost";
    EXPECT_EQ(BackendShopEvent::CurrentShopEvent()->ID, "spring");
    // An empty list is a valid one too: it takes the current event away instead of leaving the old
    // one in place.
    WriteContent("remote/config.yaml", "{ shop_events: [] }");
    const Task<> second = RemoteConfigManager::RetrieveRemoteConfig();
    RunFrames(10);
    EXPECT_FALSE(BackendShopEvent::CurrentShopEvent());
}

}  // namespace

}  // namespace paxhaven
