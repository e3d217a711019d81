/*
 * Launches the game frame by frame against local services and a clock that the tests move, then
 * checks what a start, a reload or a restart leaves in the wallet, the events, the airport and the
 * popups. A test first prepares content, preferences, service conditions or saved rows, then
 * boots, then reads the status flags and managers, which are global to the process. Order matters
 * throughout: what a launch reads early must be in place before Application::Start, while remote
 * config values go in once content is loaded and before the game is ready. A few tests towards the
 * end call loading helpers directly, without a launch.
 */
#include <fstream>
#include <set>

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/buildable.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/config/equipment/upgrade_info.h"
#include "app/config/settings/game_engine_info.h"
#include "app/content/game_data.h"
#include "app/content/game_data_initializer.h"
#include "app/content/minimum_app_version_initializer.h"
#include "app/startup/airport.h"
#include "app/startup/android_back_manager.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "app/startup/in_game_loading.h"
#include "app/startup/loading_config_selector.h"
#include "devtools/profiler/embedded_profiler_board.h"
#include "economy/rewards/reward_ui.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/application/application.h"
#include "engine/assets/assets.h"
#include "engine/core/date_time.h"
#include "engine/io/content_folders.h"
#include "engine/io/preferences.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_test.h"
#include "foundation/core/developer_mode.h"
#include "liveops/airports/airports_holder.h"
#include "liveops/events/live_event.h"
#include "liveops/events/live_event_data.h"
#include "liveops/events/live_event_manager.h"
#include "liveops/skip_time/skip_time_manager.h"
#include "platform/local_service.h"
#include "platform/remote/remote_config_service.h"
#include "progression/missions/mission.h"
#include "progression/missions/mission_manager.h"
#include "save/gateway/user_save_manager.h"
#include "save/loading/load_save.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/contract_tables.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/flight_tables.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/backend_manager.h"
#include "services/remote/application_utils.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "support/engine_test.h"
#include "ui/feedback/loading/game_initialization_error_text.h"
#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/progression/level_up/level_up_popup.h"

namespace paxhaven {
namespace {

using Status = GameInitializationStatus;

// Shared state is the hard part here: the save, the preferences and the service conditions outlive
// a Restart within a test, which is what lets one launch check what an earlier one left behind.
class StartUp : public EngineTest {
protected:
    // Takes the published list of live events away, so that an event runs in a test only if that
    // test supplies it.
    StartUp() { UnpublishRemoteKeys({LiveEventManager::GameEventsRemoteConfigKey}); }
    // Puts the services back even when an assertion has cut the test short, so a hanging or
    // failing service does not reach the next test.
    ~StartUp() override { LocalService::SetCondition("all", ServiceCondition::Ok); }

    // Gives up quietly on an error or after 4000 frames, so callers have to check GameReady
    // themselves.
    static void RunUntilReady() {
        for (int frame = 0; frame < 4000 && !Status::GameReady().Value() && !Status::Error().Value(); ++frame)
            RunFrames();
    }

    /// `events` stands in for the remote list of live events.
    static void Boot(const std::string& events = {}) {
        // The start is split in two because the list has to be written after the content is loaded
        // and before the rest of the launch reads it.
        Application::Start();
        for (int frame = 0; frame < 4000 && !Status::ContentLoaded().Value(); ++frame) RunFrames();
        // An empty string leaves the key alone. A test that wants a list with no events in it
        // passes "[]" instead.
        if (!events.empty())
            IRemoteConfigService::Instance().AppConfig()->Set(LiveEventManager::GameEventsRemoteConfigKey, events);
        RunUntilReady();
        // A failed assertion here leaves only this helper, not the test that called it, so the
        // test's own expectations still run afterwards.
        ASSERT_TRUE(Status::GameReady().Value());
    }

    // Events are not remembered from the previous launch: a test passes the list again each time,
    // or the new launch gets none from here.
    void Reboot(const std::string& events = {}) {
        Restart();
        Boot(events);
    }

    /// A main event that sets its token amount as it starts and leaves 3 of them as it ends.
    void WriteSpringEvent() {
        // The two actions leave different traces in the wallet: the start action gives the entry's
        // initialTokenAmount, 50 in these tests, and the end action gives 3. The balance after a
        // launch therefore tells which of them ran.
        WriteContent("liveops/live_events.asset.yaml", R"(
type: LiveEventDataList
_items:
  - type: LiveEventData
    _id: spring
    _startActions: [{ type: SetEventTokenAmountLiveEventAction }]
    _endActions: [{ type: SetEventTokenAmountLiveEventAction, _mode: CustomAmount, _amount: 3 }]
)");
    }

    static std::int64_t Amount(CurrencyType type) { return CurrencyManager::GetAmount(type); }

    // A load that was just asked for may not have begun yet, with GameReady still true from the
    // previous one. Waiting for the flag to drop first keeps RunUntilReady from returning at once
    // on the old value.
    static void AwaitNextLoad() {
        for (int frame = 0; frame < 600 && Status::GameReady().Value(); ++frame) RunFrames();
        RunUntilReady();
        ASSERT_TRUE(Status::GameReady().Value());
    }
};

// Nothing is earned or spent between the loads, so the balance has no transaction behind it. A
// load that relied on one would lose the amount, and one that granted it again would double it.
TEST_F(StartUp, AnUntouchedStartingBalanceSurvivesAReloadAndARestart) {
    Boot();
    const std::int64_t dollars = Amount(CurrencyType::Dollar);
    ASSERT_GT(dollars, 0);
    EXPECT_TRUE(AirportsHolder::Instance()->IsAirportUnlocked("faro_airport"));

    // A reload stays in the same process, whereas the Reboot below goes through a restart; the two
    // are checked apart.
    GameMaster::Instance()->Reload();
    AwaitNextLoad();
    EXPECT_EQ(Amount(CurrencyType::Dollar), dollars);
    Reboot();
    EXPECT_EQ(Amount(CurrencyType::Dollar), dollars);
}

TEST_F(StartUp, AnAirportLeftInTheSessionThatBeganItsGameReplaysItsTimeAwayWhenEnteredAgain) {
    Boot();
    const Ref<AirportData> faro = Airport::Current();
    bool left = false;
    GameMaster::Instance()->UnloadAirport([&] { left = true; }, false);
    // Unloading takes several frames and reports its end through the callback. The date is read
    // only after that, so that it is the one from which the time away is counted.
    for (int frame = 0; frame < 600 && !left; ++frame) RunFrames();
    ASSERT_TRUE(left);
    const std::int64_t leftAt = GameDate::Now();
    WallClock::Advance(TimeSpan::FromHours(1));
    GameMaster::Instance()->LoadAirport(faro);
    AwaitNextLoad();
    const std::int64_t replayed = GameDate::Now() - leftAt;
    // An hour is 3600 seconds, and the game date moves by Speed for each of them. With a speed of
    // 2 the date must advance by at least 7200 and by less than 7400; the 100 spare seconds cover
    // the frames run while loading.
    EXPECT_GE(replayed, 3600 * GameEngine::Speed());
    EXPECT_LT(replayed, 3700 * GameEngine::Speed());
}

TEST_F(StartUp, AResetKeepsWhatWasBoughtAtEveryAirportEvenIfTheCloudCopyStays) {
    Boot();
    const std::int64_t dollars = Amount(CurrencyType::Dollar);
    // Moves the balance off its starting value, so that finding the starting value again proves
    // that the reset took place.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 7);
    // Records one purchase at each of two airports: 300 * 1 + 300 * 2 = 900. A reset that looked
    // at one airport alone would come back with 300 or 600.
    for (const int airport : {1, 2}) {
        Saved<FinancialOperationTable>().AddFinancialOperation({.OperationId = "HardCurrencyShopPurchase",
                                                                .CurrencyId = "hard_currency",
                                                                .Date = 1,
                                                                .Value = 300 * airport,
                                                                .Category = "Default",
                                                                .AirportId = airport});
    }
    BackendClientUtils::UploadUserSave(BackendSaveType::Normal);
    RunFrames(30);
    // Set after the upload, so that there is a cloud copy and the first reset cannot delete it.
    LocalService::SetCondition("backend/DeleteFile", ServiceCondition::Fail);

    // The first round resets with the deletion failing, the second with all services working. The
    // second must again give 900, not 1800: purchases carried over by one reset are not counted
    // twice by the next.
    for (int reset = 0; reset < 2; ++reset) {
        GameMaster::Instance()->ResetSave();
        AwaitNextLoad();
        EXPECT_EQ(Amount(CurrencyType::Dollar), dollars);
        EXPECT_EQ(Amount(CurrencyType::HardCurrency), 900);
        LocalService::SetCondition("all", ServiceCondition::Ok);
    }
    TakeErrors();
}

TEST_F(StartUp, AServiceThatNeverAnswersEndsOnTheErrorTextAtAFirstStartAndARestart) {
    // The order of the rows counts. A successful Boot leaves a save behind, so the first-start
    // cases come before the ones that boot first.
    const struct {
        const char* service;
        bool restart;
    } cases[] = {{"config", false}, {"bucket", false}, {"bucket", true}, {"backend/GetFiles", true}};
    bool started = false;
    for (const auto& [service, restart] : cases) {
        // exchange returns the old value, so the first round skips the Restart, as nothing has
        // been started yet.
        if (std::exchange(started, true)) Restart();
        if (restart) {
            // A full launch with working services, closed again, so that the start under test
            // finds a game already played.
            Boot();
            Restart();
        }
        LocalService::SetCondition(service, ServiceCondition::Hang);
        Application::Start();
        // Allows 7200 frames instead of the usual 4000, since a service that hangs shows as an
        // error only once the game stops waiting for it.
        for (int frame = 0; frame < 120 * 60 && !Status::Error().Value(); ++frame) RunFrames();
        ASSERT_TRUE(Status::Error().Value()) << service;
        EXPECT_FALSE(Status::GameReady().Value()) << service;
        EXPECT_EQ(GameInitializationErrorText::GetErrorMessage(Status::Error().Value()),
                  Translations::Translate("Error/ServerUnavailable"))
            << service;
        // Must happen before the next round, whose Boot needs working services.
        LocalService::SetCondition("all", ServiceCondition::Ok);
        TakeErrors();
    }
}

TEST_F(StartUp, AFirstStartWithoutTheBackendAsksToRetryAndGoesOnOnceItAnswers) {
    bool started = false;
    for (const ServiceCondition condition : {ServiceCondition::Offline, ServiceCondition::Hang}) {
        if (std::exchange(started, true)) {
            Restart();
            // The first round ended in a ready game. Without deleting its save, the second round
            // would no longer be a first start.
            UserSaveManager::DeleteUserSave();
        }
        LocalService::SetCondition("backend", condition);
        Application::Start();
        // Looks the popup up afresh at each call. It gives null while the collection does not
        // exist yet, while nothing is shown, and while the blocking popup holds some other kind of
        // model.
        const auto popup = [] {
            const auto popups = GenericPopupScriptablesCollection::Instance();
            return popups ? std::dynamic_pointer_cast<const GenericBlockingPopupModel>(popups->BlockingPopup()->Value())
                          : nullptr;
        };
        for (int frame = 0; frame < 30 * 60 && !popup(); ++frame) RunFrames();
        ASSERT_TRUE(popup()) << static_cast<int>(condition);
        // The launch is waiting for an answer rather than failed: no error is set, and no save has
        // been loaded either.
        EXPECT_FALSE(Status::Error().Value());
        EXPECT_FALSE(Status::SaveFileLoaded().Value());

        // The backend has to answer before the button is pressed, or the retry would run into the
        // same condition again.
        LocalService::SetCondition("backend", ServiceCondition::Ok);
        popup()->Button1Callback();
        RunUntilReady();
        EXPECT_TRUE(Status::GameReady().Value()) << static_cast<int>(condition);
        TakeErrors();
    }
}

TEST_F(StartUp, AnUnfinishedMandatoryFunnelHoldsTheFirstAirportStillAndReplaysNothing) {
    // Makes one funnel the whole set and also the mandatory one, and leaves the list for this
    // airport empty.
    WriteContent("progression/tutorial/funnels.assets.yaml", R"(
FunnelManagerConfig: { type: FunnelManagerConfig, id: funnel_manager_config, AllFunnels: [TestIntroFunnel] }
TestIntroFunnel: { type: FTUEFunnelInfo, id: funnel_test_intro }
MandatoryFunnels: { type: MandatoryFunnels, id: mandatory_funnels, Funnels: [TestIntroFunnel] }
AllFunnels: { type: FunnelListVariable, Items: [TestIntroFunnel] }
FaroFunnels: { type: FunnelIdListVariable, id: faro_funnels, List: [] }
)");
    Boot();
    // Read on the very first launch, before the test writes the preference, as the normal speed
    // against which the later launches are compared.
    const int speed = GameEngine::Speed();
    ASSERT_GT(speed, 0);
    const struct {
        bool funnelsToggled;
        bool held;
    } launches[] = {{true, true}, {false, false}};
    for (const auto& [funnelsToggled, held] : launches) {
        Preferences::SetInt("FunnelsToggled", funnelsToggled ? 1 : 0);
        const std::int64_t closedAt = GameDate::Now();
        Restart();
        // The clock moves between closing and starting, so the hour counts as time away and not as
        // time played.
        WallClock::Advance(TimeSpan::FromHours(1));
        Boot();
        EXPECT_EQ(GameEngine::Speed(), held ? 0 : speed) << funnelsToggled;
        // Compares two truth values: the date has moved by more than 3600 exactly when the game is
        // not held. An hour away at a speed of 1 or more gives at least 3600, and the frames after
        // the start add to it.
        EXPECT_EQ(GameDate::Now() - closedAt > 3600, !held) << funnelsToggled;
    }
}

TEST_F(StartUp, ARecommendedUpdateCanBeDeclinedWithTheBackKey) {
    Boot();
    // A version number far above the running one, so that the check below finds the app outdated.
    GameDataInitializer::Instance()->SetMinimumVersionRecommended(99999);
    FindObjectOfType<MinimumAppVersionInitializer>()->CheckMinimumVersion();
    RunFrames(30);
    ASSERT_EQ(Status::AppVersionValid().Value(), AppVersionValidity::Invalid);
    // Closing the top screen of the stack is what the back key does here. Declining then has to
    // turn the validity back to Valid, because the update is recommended and not required.
    Assets::Load<ScreenStack>("ScreenStack")->PopLast();
    RunFrames(30);
    EXPECT_EQ(Status::AppVersionValid().Value(), AppVersionValidity::Valid);
}

// The required update's popup keeps the back key off while another popup opens and closes over it.
TEST_F(StartUp, ARequiredUpdateKeepsTheBackKeyOffThroughAnotherPopup) {
    Boot();
    const Ref<AndroidBackManager>& back = AndroidBackManager::Instance();
    const GenericPopupScriptablesCollection& popups = *GenericPopupScriptablesCollection::Instance();
    ApplicationUtils::DisplayForceUpdatePopup({});
    RunFrames(10);
    ASSERT_FALSE(back->Enabled);

    const auto notice = popups.InformationPopup();
    // Both actions of the notice just close it, so opening and closing it changes nothing but the
    // stack of popups.
    notice->SetValue(Make<GenericInformationPopupModel>("Saved", "In the cloud", "Ok", notice->CloseAction(),
                                                        notice->CloseAction()));
    RunFrames(10);
    notice->Close();
    RunFrames(10);
    EXPECT_FALSE(back->Enabled) << "the update is still to be answered";

    // Closing the blocking popup counts as its answer, and only then does the back key come on
    // again.
    popups.BlockingPopup()->Close();
    RunFrames(10);
    EXPECT_TRUE(back->Enabled);
}

TEST_F(StartUp, AMainEventStartsOnceAndEndsOnce) {
    WriteSpringEvent();
    // The object is left open on purpose: `endless` closes it as it stands, and `passed` adds an
    // end date first. Both lists thus describe the same event with the same id.
    const std::string entry = R"([{"type": "main", "id": "a", "mainEventId": "spring", "initialTokenAmount": 50,
                                   "startDate": "2026-03-01T00:00:00Z")";
    const std::string endless = entry + "}]", passed = entry + R"(, "endDate": "2026-03-02T00:00:00Z"}])";
    Boot(endless);
    EXPECT_TRUE(LiveEventManager::Instance()->MainEventInProgress());
    EXPECT_EQ(Amount(CurrencyType::Event), 50);

    const struct {
        const std::string& events;
        std::int64_t tokens;
    } launches[] = {{endless, 10}, {endless, 10}, {passed, 3}, {passed, 10}};
    for (const auto& [events, tokens] : launches) {
        // 10 is neither the 50 of the start action nor the 3 of the end action, so an unchanged 10
        // proves that neither ran.
        CurrencyManager::SetAmount(CurrencyType::Event, 10);
        Reboot(events);
        EXPECT_EQ(Amount(CurrencyType::Event), tokens) << events;
    }

    // Its row gone, the event may start again; taken out of the list while the game was closed, it ends at the next
    // start, and only then.
    Reboot(endless);
    EXPECT_EQ(Amount(CurrencyType::Event), 50);
    for (const std::int64_t tokens : {3, 10}) {
        CurrencyManager::SetAmount(CurrencyType::Event, 10);
        // The list has to be given as "[]", since Boot would not write an empty string to the
        // remote config at all.
        Reboot("[]");
        EXPECT_EQ(Amount(CurrencyType::Event), tokens) << "withdrawn";
    }
}

TEST_F(StartUp, AMainEventReadByAStartUpThatStopsBeforeTheGameIsReadyStartsAtTheNextOne) {
    WriteContent("liveops/live_events.asset.yaml", R"(
type: LiveEventDataList
_items: [{ type: LiveEventData, _id: spring, _startActions: [{ type: SetEventTokenAmountLiveEventAction }] }]
)");
    const std::string events = R"([{"type": "main", "id": "a", "mainEventId": "spring", "initialTokenAmount": 50,
                                    "startDate": "2026-03-01T00:00:00Z"}])";
    // Creates a save and closes it, so that the next start has time away to replay.
    Boot();
    Restart();
    // Hours away: the replay of that time stands between the reading of the list and the ready game.
    WallClock::Simulate(WallClock::UtcNow() + TimeSpan::FromHours(6));
    Application::Start();
    // Repeats the first half of Boot by hand, because this launch must stop as soon as the event
    // list is read, before the game is ready.
    for (int frame = 0; frame < 4000 && !Status::ContentLoaded().Value(); ++frame) RunFrames();
    IRemoteConfigService::Instance().AppConfig()->Set(LiveEventManager::GameEventsRemoteConfigKey, events);
    for (int frame = 0; frame < 4000 && !Status::LiveEventConfigFetched().Value(); ++frame) RunFrames();
    // Confirms the state that the test is about: the event already counts as in progress, yet the
    // game has not become ready.
    ASSERT_TRUE(LiveEventManager::Instance()->MainEventInProgress());
    ASSERT_FALSE(Status::GameReady().Value());

    // Closes that launch midway. Had it marked the event as started, this one would skip the start
    // action and the 50 tokens would be missing.
    Reboot(events);
    EXPECT_EQ(Amount(CurrencyType::Event), 50);
}

TEST_F(StartUp, AMainEventStartsTheGamesEventMissionsEvenWhenItsPoolListsNone) {
    WriteContent("liveops/live_events.asset.yaml",
                 "{ type: LiveEventDataList, _items: [{ type: LiveEventData, _id: spring }] }");
    WriteContent("test/no_event_missions.asset.yaml", "{ type: MissionPoolData, maxSimultaneous: 3, items: [] }");
    // Takes the real settings and swaps a single reference in them, so the rest of the mission
    // setup stays as the game has it.
    std::ifstream source(ContentFolders::Source() / "progression/missions/settings.asset.yaml");
    std::string settings((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    // 33 is the length of the path searched for, so exactly that path is replaced. If the settings
    // stop naming it, find returns npos and replace throws; if the path changes, the count has to
    // change with it.
    settings.replace(settings.find("progression/missions/pools/events"), 33, "test/no_event_missions");
    WriteContent("progression/missions/settings.asset.yaml", settings);
    Boot(R"([{"type": "main", "id": "a", "mainEventId": "spring", "startDate": "2026-03-01T00:00:00Z"}])");
    ASSERT_TRUE(LiveEventManager::Instance()->MainEventInProgress());
    // The pool in use lists no missions, so whatever has started here came from somewhere else,
    // and each has to be of the event type.
    const auto& started = MissionManager::CurrentEventMissions().Items();
    ASSERT_FALSE(started.empty());
    for (const Ptr<Mission>& mission : started) EXPECT_EQ(mission->Data().Type(), MissionType::Event);
}

TEST_F(StartUp, AMainEventWithoutMissionsStartsThemAllTheSameBehindItsHiddenTab) {
    WriteContent("liveops/live_events.asset.yaml",
                 "{ type: LiveEventDataList, _items: [{ type: LiveEventData, _id: spring }] }");
    Boot(R"([{"type": "main", "id": "a", "mainEventId": "spring", "startDate": "2026-03-01T00:00:00Z",
             "missionsDisabled": true}])");
    // missionsDisabled affects only the second of these questions: the event runs, it does not
    // count as one with missions, and its missions have started nonetheless.
    ASSERT_TRUE(LiveEventManager::Instance()->MainEventInProgress());
    EXPECT_FALSE(LiveEventManager::Instance()->MainEventWithMissionsInProgress());
    EXPECT_FALSE(MissionManager::CurrentEventMissions().Items().empty());
}

TEST_F(StartUp, AMainEventScheduledAgainNextYearEndsThisYearAndStartsAgainThen) {
    WriteSpringEvent();
    // Both entries name the same event data and differ in id and year, so the game has to tell the
    // two runs apart by more than the event's name.
    const std::string events = R"([
        {"type": "main", "id": "a", "mainEventId": "spring", "initialTokenAmount": 50,
         "startDate": "2026-03-01T00:00:00Z", "endDate": "2026-03-09T00:00:00Z"},
        {"type": "main", "id": "b", "mainEventId": "spring", "initialTokenAmount": 50,
         "startDate": "2027-03-01T00:00:00Z", "endDate": "2027-03-09T00:00:00Z"}])";
    // Relies on the clock standing inside the first run, from 1 to 9 March 2026, as the 50 tokens
    // confirm.
    Boot(events);
    EXPECT_EQ(Amount(CurrencyType::Event), 50);

    // This year's has passed: next year's, not begun yet, does not keep it running; it ends once, and begins again.
    const struct {
        DateTime now;
        std::int64_t tokens;
    } launches[] = {{DateTime::Utc(2026, 4, 2, 9), 3},
                    {DateTime::Utc(2026, 4, 3, 9), 10},
                    {DateTime::Utc(2027, 3, 2, 9), 50},
                    {DateTime::Utc(2027, 3, 3, 9), 10}};
    for (const auto& [now, tokens] : launches) {
        // Set before the clock jumps, so the amount belongs to the old launch and what changes it
        // is the new one.
        CurrencyManager::SetAmount(CurrencyType::Event, 10);
        WallClock::Simulate(now);
        Reboot(events);
        EXPECT_EQ(Amount(CurrencyType::Event), tokens) << now.Month() << "/" << now.Year();
    }
}

TEST_F(StartUp, TokensAndEventLevelsCountOnlyWhileTheirEventRuns) {
    WriteContent("liveops/live_events.asset.yaml", "{ type: LiveEventDataList, _items: [test/spring] }");
    WriteContent("test/spring.asset.yaml", R"(
type: LiveEventData
id: spring
eventCurrencyInfo: { spriteAtlasIndex: 41, icon: SP_Icon_Gift, offerBigIcon: SP_Icon_Gift }
)");
    // The radius is 1 in the ordinary levels and 2 in the event's levels, so it shows which of the
    // two lists LevelAt read.
    WriteContent("test/radius.asset.yaml", R"(
{ type: AoEInfo, liveEventData: test/spring, upgradeLevels: [{ aoeRadius: 1 }], eventUpgradeLevels: [{ aoeRadius: 2 }] }
)");
    const std::string entry = R"([{"type": "main", "mainEventId": "spring", "startDate": "2026-03-01T00:00:00Z")";
    const struct {
        std::string events;
        int tokens, sprite, radius;
    } launches[] = {{"[]", 0, 33, 1}, {entry + R"(, "tokenDisabled": true}])", 0, 41, 2}, {entry + "}]", 5, 41, 2}};
    for (const auto& [events, tokens, sprite, radius] : launches) {
        Reboot(events);
        const Ref<CurrencyInfo> token = CurrencyManager::GetInfo(CurrencyType::Event);
        CurrencyReward(5, token).Collect(RewardOrigin::Mission);
        EXPECT_EQ(Amount(CurrencyType::Event), tokens) << events;
        EXPECT_EQ(token->SpriteAtlasIndex(), sprite) << events;
        EXPECT_EQ(Assets::Load<AoEInfo>("test/radius")->LevelAt(0).AoERadius(), radius) << events;
    }
}

TEST_F(StartUp, AnEventDressesBuildablesInItsFreeSkinAndTakesOffOnlyThat) {
    WriteContent("test/spring.asset.yaml", "{ type: LiveEventData, id: spring }");
    WriteContent("test/summer.asset.yaml", "{ type: LiveEventData, id: summer }");
    // The paid skin takes over the fields of the free one, its event included, and differs in its
    // id and unlock type. The price is therefore the only thing that can make the actions treat
    // the two differently.
    WriteContent("test/event_skins.assets.yaml", R"(
type: BuildableSkin
spring_desk:
  { id: spring_desk, isEventContent: true, event: test/spring, unlockType: Free,
    viewTemplate: airport/buildables/views/checkin_desk_premium_view, miniature: SP_Buildable_CheckinDesk }
paid_spring_desk: { use: spring_desk, id: paid_spring_desk, unlockType: GameCurrency }
)");
    WriteContent("test/event_actions.assets.yaml", R"(
dress_all: { type: SetBuildableEventSkinAction }
undress_desks: { type: RemoveBuildableEventSkinAction, mode: SelectedBuildables, buildables: [checkin_desk] }
)");
    Boot();
    const auto standing = GameEngine::BuildableManager().Buildables().ToList();
    // Expects a buildable of that kind to be standing in the airport as the game starts: the
    // search result is dereferenced without a check.
    const auto kind = [&](std::string_view id) {
        return *std::ranges::find_if(standing, [&](const Ref<Buildable>& each) { return each->BuildableId() == id; });
    };
    const Ref<Buildable> desk = kind("checkin_desk"), gate = kind("security_gate"), police = kind("police_control");
    // The looks before any action, to tell later whether a buildable was left alone or got its own
    // look back.
    const Ref<BuildableSkin> deskSkin = desk->GetSkin(), gateSkin = gate->GetSkin(), policeSkin = police->GetSkin();
    const auto skin = [](std::string_view id) { return Assets::Load<BuildableSkin>(id); };
    // The desk is offered the free skin and the gate only the paid one. The police control is
    // offered neither.
    desk->Configuration()->ViewInfo()->AddRemoteSkin(skin("spring_desk"));
    gate->Configuration()->ViewInfo()->AddRemoteSkin(skin("paid_spring_desk"));
    // Runs an action directly with an event built from its data, so no event has to be scheduled
    // or in progress.
    const auto run = [](std::string_view action, std::string_view event) {
        Assets::Load<LiveEventAction>(action)->Execute(*LiveEvent::FromConfig(Assets::Load<LiveEventData>(event)));
    };

    // Only a skin that the player would not have to pay for is put on.
    run("dress_all", "test/spring");
    EXPECT_EQ(desk->GetSkin(), skin("spring_desk"));
    EXPECT_EQ(gate->GetSkin(), gateSkin);
    EXPECT_EQ(police->GetSkin(), policeSkin);

    // The end of another event, and a paid skin, leave the desk as it is.
    run("undress_desks", "test/summer");
    EXPECT_EQ(desk->GetSkin(), skin("spring_desk"));
    run("undress_desks", "test/spring");
    // Taking the event skin off brings back the look from before, not an empty one.
    EXPECT_EQ(desk->GetSkin(), deskSkin);
    // This skin names the same event as the free one, so matching by event alone would wrongly
    // strip something the player paid for.
    desk->SetSkinAndApply(skin("paid_spring_desk"), true);
    run("undress_desks", "test/spring");
    EXPECT_EQ(desk->GetSkin(), skin("paid_spring_desk"));
}

TEST_F(StartUp, ADownloadedSkinJoinsTheBuildableWhoseViewItNamesAndIsFoundAmongAllSkins) {
    // These views are separate assets that share, or fail to share, an id with a view of the game.
    // A skin finds its buildable through that id and not through the asset itself.
    WriteContent("test/desk_view.asset.yaml", "{ type: BuildableViewInfo, id: checkin_desk_view, nameKey: Desk }");
    WriteContent("test/stray_view.asset.yaml", "{ type: BuildableViewInfo, id: no_such_view, nameKey: Stray }");
    WriteContent("test/downloaded_skins.assets.yaml", R"(
type: BuildableSkin
labels: [BuildableSkin]
night_desk:
  { id: night_desk, unlockType: GameCurrency, buildableView: test/desk_view,
    viewTemplate: airport/buildables/views/checkin_desk_premium_view, miniature: SP_Buildable_CheckinDesk }
stray_desk: { use: night_desk, id: stray_desk, buildableView: test/stray_view }
)");
    Boot();
    const Ref<BuildableSkin> night = Assets::Load<BuildableSkin>("night_desk");
    const std::vector<Ref<BuildableSkin>> desk =
        FindById(GameData::AllBuildableConfigurations(), "checkin_desk")->ViewInfo()->GetSkins();
    EXPECT_TRUE(std::ranges::count(desk, night));
    // Once as it was downloaded, once among the desk's looks; the desk's own look is found too.
    const auto& all = GameData::Get().AllBuildableSkins;
    EXPECT_EQ(std::ranges::count(all, night), 2);
    EXPECT_EQ(GameData::GetBuildableSkin("night_desk"), night);
    // The desk's own look stays first in its list, with the downloaded one added behind it.
    EXPECT_EQ(GameData::GetBuildableSkin("checkin_desk_standard"), desk.front());
    // A skin whose view is no buildable's joins nothing.
    EXPECT_FALSE(GameData::GetBuildableSkin("stray_desk"));
    // The whole list of errors is compared: the stray skin is reported once, and the one that
    // found its buildable causes no message.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{
                                "[CDNClient]: No buildable with id found in game data for skin \"stray_desk\"\n"});
}

TEST_F(StartUp, AnEventSkinOfNoAirlineIsOfferedOnlyWhileItsEventRuns) {
    WriteContent("liveops/live_events.asset.yaml", "{ type: LiveEventDataList, _items: [test/spring] }");
    WriteContent("test/spring.asset.yaml", "{ type: LiveEventData, id: spring }");
    WriteContent("test/event_skins.assets.yaml", R"(
type: BuildableSkin
spring_desk:
  { id: spring_desk, isEventContent: true, event: test/spring, unlockType: GameCurrency,
    viewTemplate: airport/buildables/views/checkin_desk_premium_view, miniature: SP_Buildable_CheckinDesk }
)");
    const std::string running = R"([{"type": "main", "mainEventId": "spring", "startDate": "2026-03-01T00:00:00Z"}])";
    // The skin costs game currency in both launches, so what changes its availability is whether
    // the event is running.
    const std::pair<std::string, bool> launches[] = {{"[]", false}, {running, true}};
    for (const auto& [events, available] : launches) {
        Reboot(events);
        EXPECT_EQ(BuildableSkinExtensions::IsAvailable(*Assets::Load<BuildableSkin>("spring_desk")), available)
            << events;
    }
}

TEST_F(StartUp, ACloudSaveIsNotTakenForTheNewGameThatAnEarlierStartLeftUnfinished) {
    Boot();
    // An amount that a new game would not begin with, so that the cloud save can be recognised
    // after the restart.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 7);
    BackendClientUtils::UploadUserSave(BackendSaveType::Normal);
    RunFrames(30);
    // Marks the session as a first one, as a start that never finished its new game would leave
    // it, before the cloud save replaces the local one. If the mark still counted afterwards, the
    // next launch would begin anew and lose the 7.
    Preferences::SetInt("first_session", 1);
    BackendManager::Instance()->DownloadAndReplaceSaveWithBackendSave({}, BackendSaveType::Normal);
    RunFrames(30);
    Reboot();
    EXPECT_EQ(Amount(CurrencyType::Dollar), 7);
}

TEST_F(StartUp, ALevelThatUnlocksABuildableShowsItsCard) {
    Boot();
    // Enough experience to reach a level that has a buildable among its rewards.
    PlayerLevelManager::Instance()->GrantExperience(100);
    RunFrames(30);
    // Includes inactive objects, so a popup that exists but is not shown is found as well; whether
    // it is shown is then asked of the stack.
    const Ref<LevelUpPopup> popup = FindObjectOfType<LevelUpPopup>(Inactive::Include);
    EXPECT_TRUE(popup->Element()->IsInStack().Value());
    EXPECT_FALSE(popup->GetComponentsInChildren<BuildableRewardUI>().empty());
}

TEST_F(StartUp, ALoadKeepsTheFirstWorksiteOfEachKind) {
    Boot();
    for (const char* uid : {"a1", "a2", "b1"}) {
        WorksiteRow row;
        row.UID = uid;
        // The first letter of the UID becomes the kind: a1 and a2 are both of kind "a", and b1 is
        // of kind "b". Loading keeps a1 and b1 and drops a2, which gives "a1b1" if the rows come
        // back in the order they were added.
        row.TemplateId = std::string(1, uid[0]);
        row.AirportId = 1;
        Saved<BuildableTables>().AddBuildable(row);
    }
    Reboot();
    std::string kept;
    for (const WorksiteRow& row : Saved<BuildableTables>().FetchBuildables<WorksiteRow>(false)) {
        if (row.TemplateId.size() == 1) kept += row.UID;  // Not those of the airport itself.
    }
    EXPECT_EQ(kept, "a1b1");
    // Neither is of a kind that the airport's layout has: the loading leaves them out without a word.
    EXPECT_EQ(TakeErrors().size(), 0U);
}

TEST_F(StartUp, ALoadEndsAContractWhoseFlightsAreDoneAndMovesTheDatePastThem) {
    Boot();
    // Lies 500 ahead of the current date, so the load has to move the date forward to reach it.
    const std::int64_t takeOff = GameDate::Now() + 500;
    // Both contracts have one completed flight. The one that asks for a single flight is therefore
    // done, and the one that asks for two is still going on.
    for (const int flightCount : {1, 2}) {
        ContractInfoRow info;
        info.ContractId = std::to_string(flightCount);
        info.ContractType = ContractType::Charter;
        info.FlightCount = flightCount;
        info.AirportId = 1;
        info.GameId = "any";
        info.AirlineId = "coralwing";
        info.AircraftModelName = "Tessaro 50";
        info.SlotTime = SlotTime::AM;
        PlayerContractRow contract;
        contract.ContractId = info.ContractId;
        contract.CompletedFlightsCount = 1;
        Saved<ContractTables>().AddGeneratedContractsToSave({info});
        Saved<ContractTables>().AddPlayerContract(contract, {});
        // Each contract gets one flight with a real end time and, below, one without. That makes
        // four flights in the save.
        Saved<FlightTable>().AddFlight({.FlightId = "flown" + info.ContractId,
                                        .RampId = "ramp",
                                        .ContractId = info.ContractId,
                                        .RealEndTime = takeOff});
        Saved<FlightTable>().AddFlight(
            {.FlightId = "open" + info.ContractId, .RampId = "ramp", .ContractId = info.ContractId});
    }
    Reboot();
    // Ending the finished contract leaves one contract going and removes one of the four flights.
    // The date ends exactly at the latest real end time, 500 past where it stood.
    EXPECT_EQ(TakeErrors().size(), 2U);
    EXPECT_EQ(Saved<ContractTables>().CountOngoingContractsForAirport(1), 1);
    EXPECT_EQ(Saved<FlightTable>().CountFlightsFromSave({}), 3);
    EXPECT_EQ(GameDate::Now(), takeOff);
}

TEST_F(StartUp, ALoadTimesEachOfItsRestoreStepsUnderItsOwnName) {
    Boot();
    // The first launch only creates a save, so that the measured one goes through the restore
    // steps.
    Restart();
    // Set between closing and starting so that the launch sees it, and switched off again before
    // the first assertion that could end the test early.
    DeveloperMode::SetLaunchOption(true);
    Boot();
    DeveloperMode::SetLaunchOption(false);
    const Ref<EmbeddedProfilerBoard> board = EmbeddedProfilerBoard::Instance();
    ASSERT_TRUE(board);
    std::set<std::string> measured;
    // Sorting is used here to read the samples: the comparison sees each of them at least once if
    // there are two or more, and notes its name. It still has to return a proper order for the
    // sort to be valid.
    board->Sort([&](const ProfilerSampleInfo& a, const ProfilerSampleInfo& b) {
        measured.insert(a.Name);
        measured.insert(b.Name);
        return a.StartTime < b.StartTime;
    });
    for (const char* step :
         {"LoadSave.Funnel", "LoadSave.Dates", "LoadSave.Player", "LoadSave.PlayerAirlinesData",
          "LoadSave.ContractManager", "LoadSave.BuilderEngine", "LoadSave.GlobalUpgradesManager",
          "LoadSave.LoadBuildablesFromSave", "LoadSave.RestoreGameFromSave", "LoadSave.ShopEventHistoryData",
          "LoadSave.PlayerOrderData", "LoadSave.PlayerContractData", "LoadSave.MissionManager", "LoadSave.LiveriesData",
          "LoadSave.LiveryObjective", "LoadSave.AchievementManager", "LoadSave.RecurringReward",
          "LoadSave.LicenceScreenManager", "LoadSave.SkipTimeManager"})
        EXPECT_TRUE(measured.contains(step)) << step;
    // The step is named in the singular; the plural must not turn up beside it.
    EXPECT_FALSE(measured.contains("LoadSave.RecurringRewards"));
}

// An object that names nothing would zero every allowance, however it is spaced; one that names some keeps zero for
// the others.
TEST_F(StartUp, RemoteSkipAllowancesThatNameNothingLeaveTheBuiltInOnes) {
    // The number is the free allowance expected: 2 is the built-in one and 5 the one from the
    // config.
    const std::pair<std::string, int> cases[] = {{"{}", 2}, {"{ }", 2}, {" {\n} ", 2}, {R"({"_skipTimeFree": 5})", 5}};
    for (const auto& [json, free] : cases) {
        Restart();
        Application::Start();
        // Boot can write only the event list, so its steps are repeated here to set another key at
        // the same point of the launch.
        for (int frame = 0; frame < 4000 && !Status::ContentLoaded().Value(); ++frame) RunFrames();
        IRemoteConfigService::Instance().AppConfig()->Set(GameEngine::SkipTimeRemoteConfigKey, json);
        RunUntilReady();
        ASSERT_TRUE(Status::GameReady().Value()) << json;
        const SkipTimeInfo& skips = SkipTimeManager::Instance()->SkipTimeConfig();
        EXPECT_EQ(skips.SkipTimeFree(), free) << json;
        // A free allowance of 2 marks the cases where the built-in values stay, and there the paid
        // one is 3. In the last case the config names only the free one, so the paid one becomes
        // 0.
        EXPECT_EQ(skips.SkipTimePaid(), free == 2 ? 3 : 0) << json;
        const std::vector<std::string> errors = TakeErrors();
        // Counts this one message and ignores others: an object that names nothing is reported
        // once, one that names something not at all.
        EXPECT_EQ(std::ranges::count_if(errors,
                                        [](const std::string& error) {
                                            return error.find("Incorrect skip time remote config!") !=
                                                   std::string::npos;
                                        }),
                  free == 2 ? 1 : 0)
            << json;
    }
}

TEST_F(StartUp, TheLoadingConfigThatStartedLastWins) {
    // Relies on a clock that stands after the end of "over" and before the start of "coming". That
    // leaves "older" and "newer", of which "newer" began later; the undated entry loses to both.
    const auto best = LoadingConfigSelector::ChooseBestLoadingConfig(FromJson<std::vector<LoadingConfig>>(R"([
        {"texts": ["undated"]},
        {"texts": ["older"], "startDate": "2026-01-01T00:00:00Z"},
        {"texts": ["newer"], "startDate": "2026-02-01T00:00:00Z"},
        {"texts": ["over"], "startDate": "2026-03-01T00:00:00Z", "endDate": "2026-03-02T09:00:00Z"},
        {"texts": ["coming"], "startDate": "2026-04-01T00:00:00Z"}])"));
    EXPECT_EQ(best.value().texts.at(0), "newer");
}

// Shows just the described screen, without launching the game.
class LoadingScreenTest : public UiTest {};

TEST_F(LoadingScreenTest, NoTipsAndNoPicturesToTurnThroughAreReportedAndShowNothing) {
    // The selector gets its two targets but no pictures and no tips, so each of the two empty
    // lists reports the same message, which makes 2.
    Show(
        R"(  - { name: Loading, components: { LoadingConfigSelector: { _backgroundImage: $picture, _loadingText: $tip } },
      children: [{ id: picture, components: { Image: {} } }, { id: tip, components: { Text: {} } }] }
)");
    RunFrames(2);
    const std::vector<std::string> errors = TakeErrors();
    const auto empty = [](const std::string& error) {
        return error.find("Source list is empty or null. No values will be emitted.") != std::string::npos;
    };
    EXPECT_EQ(std::ranges::count_if(errors, empty), 2) << testing::PrintToString(errors);
    EXPECT_EQ(Get<Text>("Loading/tip")->GetText(), "");
}

// Each user holds one entry, however often it calls Show: the second call for Auth replaces its
// text, and a single Hide is enough to end it. Hiding Coupon, which never showed anything, changes
// nothing for the others.
TEST_F(StartUp, TheOverlayStaysUntilItsLastUserIsDone) {
    InGameLoading::Show(InGameLoadingIds::Shop, "buying");
    InGameLoading::Show(InGameLoadingIds::Auth, "signing in");
    InGameLoading::Show(InGameLoadingIds::Auth, "downloading");
    InGameLoading::Hide(InGameLoadingIds::Shop);
    InGameLoading::Hide(InGameLoadingIds::Coupon);
    EXPECT_EQ(InGameLoading::Text().Value(), "downloading");
    InGameLoading::Hide(InGameLoadingIds::Auth);
    EXPECT_FALSE(InGameLoading::InProgress().Value());
}

}  // namespace
}  // namespace paxhaven
