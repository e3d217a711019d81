#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/terminal/desks.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/content/game_data.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/reflect/contexts.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "progression/missions/mission_manager.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/mission_tables.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/running_game_test.h"
#include "support/planned_airport.h"

namespace paxhaven {
namespace {

constexpr std::int64_t kHour = 3600;

std::int64_t Dollars() {
    return CurrencyManager::GetAmount(CurrencyType::Dollar);
}

Ptr<Mission> Active(std::string_view id) {
    for (const Ptr<Mission>& mission : MissionManager::GetActiveMissions())
        if (mission->Data().Id() == id) return mission;
    return nullptr;
}

std::vector<std::string> Ids(MissionType type) {
    std::vector<std::string> ids;
    for (const Ptr<Mission>& mission : MissionManager::GetActiveMissions(type)) ids.push_back(mission->Data().Id());
    return ids;
}

void Land(HaulType haul) {
    for (const Ref<AircraftModel>& model : GameData::Get().AllAircraftModels) {
        if (model->GetHaulType() != haul) continue;
        Messenger::Broadcast(MessengerEvents::FlightLanded, static_cast<IAircraftModel&>(*model));
        return;
    }
    FAIL() << "no aircraft of that haul";
}

class MissionsTest : public RunningGameTest {
protected:
    void SetUp() override { Boot(); }

    /// A mission of test content, started in the running game.
    Ref<MissionData> StartTestMission(const std::string& id, const std::string& kind, const std::string& fields) {
        WriteContent("t/" + id + ".asset.yaml",
                     fmt::format("type: {}\nid: {}\ntitleKey: Missions/MainFirstLanding/Title\n"
                                 "descriptionKey: Missions/MainFirstLanding/Description\n{}\n",
                                 kind, id, fields));
        const Ref<MissionData> data = Assets::Load<MissionData>(id);
        GameData::Get().AllMissions.push_back(data);
        MissionManager::StartMission(data);
        return data;
    }
};

TEST_F(MissionsTest, ANewGameStartsTheFirstMissionsOfEachTableAndRollsTheDaysGift) {
    EXPECT_EQ(Ids(MissionType::Main),
              (std::vector<std::string>{"main_sign_first_contract", "main_plan_first_contract", "main_first_landing"}));
    // The side missions begin at the second level.
    EXPECT_TRUE(Ids(MissionType::Secondary).empty());
    EXPECT_EQ(Ids(MissionType::Daily).size(), 3U);
    EXPECT_GT(MissionManager::DailyRewards().Experience()->Amount(), 0);
    EXPECT_FALSE(MissionManager::DailyRewards().IsCollected.Value());
    EXPECT_EQ(MissionManager::AdDailyRewards().Currencies().size(), MissionManager::DailyRewards().Currencies().size());
}

// A collected main mission pays once, gives way at once to the next of its pool, and is not drawn again after a
// restart.
TEST_F(MissionsTest, CollectingPaysOnceAndDrawsTheNextMission) {
    const std::int64_t before = Dollars();
    const std::int64_t experience = PlayerLevelManager::Instance()->CurrentExperience();
    Land(HaulType::MediumHaul);
    EXPECT_FALSE(Active("main_first_landing")->IsCompleted().Value()) << "only short-haul landings count";
    Land(HaulType::ShortHaul);
    const Ptr<Mission> landing = Active("main_first_landing");
    ASSERT_TRUE(landing->IsCompleted().Value());
    RunFrames(2);

    MissionManager::CollectMission(landing);
    EXPECT_EQ(Dollars(), before + 1500);
    EXPECT_EQ(PlayerLevelManager::Instance()->CurrentExperience(), experience + 20);
    EXPECT_FALSE(Active("main_first_landing"));
    EXPECT_EQ(Ids(MissionType::Main).back(), "main_first_passengers");
    MissionManager::CollectMission(landing);
    EXPECT_EQ(Dollars(), before + 1500);
    EXPECT_EQ(TakeErrors().size(), 1U) << "a second collection is refused";

    Reboot();
    EXPECT_EQ(Dollars(), before + 1500);
    EXPECT_FALSE(Active("main_first_landing"));
    EXPECT_TRUE(Active("main_first_passengers"));
}

TEST_F(MissionsTest, ProgressSurvivesARestartAndRestoredMissionsDoNotCountWhatIsPresentAgain) {
    // A desk stands on the first ramp already: a new mission counts it once, a restored one never again.
    StartTestMission("test_desks", "FlightLicenseMissionData", "variable: 5\nhaulType: ShortHaul");
    ASSERT_TRUE(Active("test_desks"));
    EXPECT_EQ(Active("test_desks")->Progress().Value(), 1);
    Land(HaulType::ShortHaul);
    const float landed = Active("main_first_landing")->Progress().Value();

    Reboot();
    GameData::Get().AllMissions.push_back(Assets::Load<MissionData>("test_desks"));
    MissionManager::Drop();
    MissionManager::OnGameLoaded(*UserSaveManager::UserSave());
    EXPECT_EQ(Active("test_desks")->Progress().Value(), 1);
    EXPECT_EQ(Active("main_first_landing")->Progress().Value(), landed);
    EXPECT_TRUE(Active("main_first_landing")->IsCompleted().Value());
}

// Each mission stops listening inside the broadcast that completes it; the others of that broadcast still hear it,
// and nothing reaches a completed mission afterwards.
TEST_F(MissionsTest, MissionsThatOneLandingCompletesAllHearItAndNothingAfter) {
    for (const char* id : {"test_landing_a", "test_landing_b", "test_landing_c"})
        StartTestMission(id, "GetFlightThroughAirportMissionData", "variable: 1\naircraftTypes: [ShortHaul]");
    Land(HaulType::ShortHaul);
    Land(HaulType::ShortHaul);
    for (const char* id : {"test_landing_a", "test_landing_b", "test_landing_c"}) {
        EXPECT_TRUE(Active(id)->IsCompleted().Value()) << id;
        EXPECT_EQ(Active(id)->Progress().Value(), 1) << id;
        Active(id)->UnregisterListeners();
    }
}

// A saved mission that the game no longer has shows nowhere, keeps its row for a later version, and the others load.
TEST_F(MissionsTest, ASavedMissionThatNoLongerExistsIsLeftInTheSave) {
    MissionRow gone;
    gone.ObjectiveId = "main_mission_of_an_older_version";
    gone.Progress = 2;
    gone.AirportId = Active("main_first_landing")->AirportDatabaseId();
    Saved<MissionTables>().AddActiveMission(gone);
    const std::vector<std::string> main = Ids(MissionType::Main);
    RunFrames(2);

    Reboot();
    EXPECT_EQ(Ids(MissionType::Main), main);
    EXPECT_FALSE(Active(gone.ObjectiveId));
    const std::vector<MissionRow> rows = Saved<MissionTables>().FetchActiveMissions();
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const MissionRow& row) { return row.ObjectiveId == gone.ObjectiveId; }));
}

// A ramp counts once, with its first boarding desk: neither a second desk nor a restart counts it again.
TEST_F(MissionsTest, ARampBecomesOperationalOnceWithItsFirstDesk) {
    StartTestMission("test_operational", "BuildOperationalRampMissionData", "variable: 5\nhaulType: ShortHaul");
    RunFor(TimeSpan::FromSeconds(5));
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    const auto ramp = buildables.SpawnBuildable("ramp_short_haul", {60, -5, -24}, {}).As<Ramp>();
    ramp->Activate();
    const auto addDesk = [&](float x) {
        const auto desk = buildables.SpawnBuildable(Ramp::BoardingDeskSimpleId, {x, 0, 5}, {}).As<BoardingDesk>();
        desk->LinkToNewRamp(ramp);
        desk->Activate();
    };
    addDesk(70);
    EXPECT_EQ(Active("test_operational")->Progress().Value(), 1);
    addDesk(76);
    EXPECT_EQ(Active("test_operational")->Progress().Value(), 1) << "a second desk";
    const std::string counted = ramp->UID();
    RunFrames(2);

    Reboot();
    GameData::Get().AllMissions.push_back(Assets::Load<MissionData>("test_operational"));
    MissionManager::Drop();
    MissionManager::OnGameLoaded(*UserSaveManager::UserSave());
    ASSERT_TRUE(Active("test_operational"));
    EXPECT_EQ(Active("test_operational")->Progress().Value(), 1);
    const auto buildablesNow = GameEngine::BuildableManager().Buildables().ToList();
    const auto desk = std::ranges::find_if(buildablesNow, [&](const Ref<Buildable>& each) {
        const auto desk = each.As<BoardingDesk>();
        return desk && desk->GetRamp() && desk->GetRamp()->UID() == counted;
    });
    ASSERT_NE(desk, buildablesNow.end());
    Messenger::Broadcast(MessengerEvents::BuildableActivatedByPlayer, **desk);
    EXPECT_EQ(Active("test_operational")->Progress().Value(), 1) << "a desk of the counted ramp, after a restart";
}

TEST_F(MissionsTest, FuelIsTheSumOverEveryDepot) {
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    buildables.SpawnBuildable("fuel_depot", {196, -5, 16}, {0, 180, 0});
    buildables.SpawnBuildable("fuel_depot", {196, -5, 56}, {0, 180, 0});
    RunFrames(2);
    const auto& depots = SimulationEngineData::Instance().EngineFuelDepots;
    ASSERT_EQ(depots.Count(), 2);
    depots[0]->CurrentFuel().Set(300);
    depots[1]->CurrentFuel().Set(500);
    StartTestMission("test_fuel", "HaveFuelMissionData", "variable: 100000");
    EXPECT_EQ(Active("test_fuel")->Progress().Value(), 800);
    depots[0]->CurrentFuel().Set(350);
    EXPECT_EQ(Active("test_fuel")->Progress().Value(), 850) << "not the 350 of the depot that reported last";

    // A mission that the depots complete as it starts stops listening there: the fuel that they burn later is not
    // taken from it.
    StartTestMission("test_full_tanks", "HaveFuelMissionData", "variable: 600");
    ASSERT_TRUE(Active("test_full_tanks")->IsCompleted().Value());
    depots[1]->CurrentFuel().Set(100);
    RunFrames(2);
    EXPECT_EQ(Active("test_full_tanks")->Progress().Value(), 850);
    EXPECT_TRUE(Active("test_full_tanks")->IsCompleted().Value());

    // One that is complete as it is made does not listen at all: a smaller capacity later does not undo it.
    StartTestMission("test_capacity", "GetFuelCapacityMissionData", "variable: 100\nisRetroactive: true");
    ASSERT_TRUE(Active("test_capacity")->IsCompleted().Value());
    const float capacity = Active("test_capacity")->Progress().Value();
    Messenger::Broadcast(MessengerEvents::FuelCapacityChanged, 10);
    EXPECT_EQ(Active("test_capacity")->Progress().Value(), capacity);
    EXPECT_TRUE(Active("test_capacity")->IsCompleted().Value());
}

// Auto-planning puts several contracts on the planning in one frame: each counts.
TEST_F(MissionsTest, ContractsPlacedInOneFrameCountOnceEach) {
    PlannedAirport::AddGate(60);
    RunFrames(2);
    StartTestMission("test_placed", "PlaceContractMissionData", "variable: 10");
    const auto& ramps = SimulationEngineData::Instance().EngineRamps;
    ASSERT_GE(ramps.Count(), 2);
    PlannedAirport::Plan(*ramps[0], 2, GameDate::Now() + 3 * kHour);
    PlannedAirport::Plan(*ramps[1], 2, GameDate::Now() + 3 * kHour);
    RunFrames(2);
    EXPECT_EQ(Active("test_placed")->Progress().Value(), 2);
}

// The day changes just after midnight: the day to measure is the one that has just ended, not the new one.
TEST_F(MissionsTest, TheBestDayIsTheIncomeOfTheDayThatHasJustEnded) {
    constexpr std::int64_t kDay = 24 * kHour;
    StartTestMission("test_best_day", "DailyIncomeMissionData", "variable: 100000");
    CurrencyManager::AddAmount(FinancialOperationId::ShopSales, CurrencyType::Dollar, 5000,
                               FinancialOperationCategory::Default);
    GameDate::Current().Set((GameDate::Now() / kDay + 1) * kDay + 30);
    RunFrames(3);
    EXPECT_EQ(Active("test_best_day")->Progress().Value(), 5000);
}

// What the passengers of a flight spent is added once, when their aircraft starts boarding, also in play.
TEST_F(MissionsTest, TheGateRevenueOfAFlightIsAddedOnceWhenItsAircraftBoards) {
    PlannedAirport::AddServices();
    RunFrames(2);
    PlannedAirport::Plan(*SimulationEngineData::Instance().EngineRamps[0], 1, GameDate::Now() + 2 * kHour);
    StartTestMission("test_gate_spendings", "GatePaxRevenueEarnedMissionData", "variable: 1000000");
    const auto& aircraft = SimulationEngineData::Instance().EngineAircraftList;
    const auto reached = [&](AircraftStatus status) {
        for (int frame = 0; frame < 60'000 && (aircraft.IsEmpty() || aircraft[0]->Status().Value() < status); ++frame)
            RunFrames(1, Time::kMaximumDeltaTime);
        return !aircraft.IsEmpty() && aircraft[0]->Status().Value() == status;
    };
    ASSERT_TRUE(reached(AircraftStatus::Waiting));
    const auto flight = aircraft[0].As<CommercialEngineAircraft>()->Flight();
    // The airport has no shop yet: the departing passengers are given what they would have spent there.
    for (const Ptr<EnginePassenger>& passenger : SimulationEngineData::Instance().EnginePassengers)
        if (passenger->Flight == flight)
            const_cast<ReactiveDictionary<std::string, int>&>(passenger->SpendingsByServiceTag()).Set("food", 25);
    EXPECT_EQ(Active("test_gate_spendings")->Progress().Value(), 0);
    ASSERT_TRUE(reached(AircraftStatus::Boarding));
    std::int64_t spent = 0;
    for (const Ptr<EnginePassenger>& passenger : SimulationEngineData::Instance().EnginePassengers) {
        if (passenger->Flight != flight) continue;
        for (const auto& [tag, amount] : passenger->SpendingsByServiceTag()) spent += amount;
    }
    ASSERT_GT(spent, 0) << "the passengers shopped before their flight";
    EXPECT_EQ(Active("test_gate_spendings")->Progress().Value(), static_cast<float>(spent));
    for (int frame = 0; frame < 60'000 && !aircraft.IsEmpty(); ++frame) RunFrames(1, Time::kMaximumDeltaTime);
    EXPECT_EQ(Active("test_gate_spendings")->Progress().Value(), static_cast<float>(spent)) << "once per flight";
}

// A mission that the replay of a time away completes is written with the replay's results, and comes back completed.
TEST_F(MissionsTest, AMissionCompletedInAReplayIsSavedWithItsResults) {
    PlannedAirport::AddServices();
    RunFrames(2);
    PlannedAirport::Plan(*SimulationEngineData::Instance().EngineRamps[0], 2, GameDate::Now() + 2 * kHour);
    GameEngine::SkipTime(8 * kHour);
    for (int frame = 0; frame < 20'000 && (LightSimulation::SimulationIsRunning().Value() ||
                                           GameEngine::TimeManager().SkippingTime.Value());
         ++frame)
        RunFrames(1, 0.25);
    ASSERT_TRUE(Active("main_first_landing")->IsCompleted().Value());
    Reboot();
    ASSERT_TRUE(Active("main_first_landing"));
    EXPECT_TRUE(Active("main_first_landing")->IsCompleted().Value());
}

TEST_F(MissionsTest, TheDailyMissionsRenewOnceTheirWindowHasPassed) {
    for (const Ptr<Mission>& mission : MissionManager::GetActiveMissions(MissionType::Daily))
        mission->SetProgress(mission->Data().Variable());
    for (const Ptr<Mission>& mission : MissionManager::GetActiveMissions(MissionType::Daily))
        MissionManager::CollectMission(mission);
    MissionManager::CollectDailyRewards();
    ASSERT_TRUE(MissionManager::DailyRewards().IsCollected.Value());
    RunFrames(10);
    EXPECT_EQ(MissionManager::GetActiveMissions(MissionType::Daily).front()->GetWeight(), 1) << "still today's";

    const DateTime refreshed = MissionManager::LastDailyMissionRefreshTime();
    MissionManager::SetLastDailyMissionRefreshDate((refreshed - TimeSpan::FromHours(24)).ToUnixSeconds());
    RunFrames(2);
    EXPECT_GT(MissionManager::LastDailyMissionRefreshTime(), refreshed - TimeSpan::FromHours(1));
    for (const Ptr<Mission>& mission : MissionManager::GetActiveMissions(MissionType::Daily))
        EXPECT_EQ(mission->GetWeight(), 0) << mission->Data().Id();
    EXPECT_FALSE(MissionManager::DailyRewards().IsCollected.Value()) << "a new gift";
}

// With auto-collection, the end of the day pays the missions that the player left, and the gift only when every
// mission was done and the gift was not collected yet.
TEST_F(MissionsTest, TheEndOfTheDayCollectsWhatWasLeftAndTheGiftOnlyOnce) {
    WriteContent("t/auto_collect.asset.yaml", "type: MissionSettings\nautoCollectDailyMissionsAtEndOfDay: true\n");
    const Ref<MissionSettings> configured = MissionManager::Settings();
    MissionManager::Settings() = Assets::Load<MissionSettings>("auto_collect");
    const auto dollarsOf = [](const Ptr<Mission>& mission) {
        std::int64_t dollars = 0;
        for (const Ptr<CurrencyReward>& reward : mission->Data().Rewards().Currencies())
            if (reward->GetCurrencyInfo()->Type() == CurrencyType::Dollar) dollars += reward->Amount();
        return dollars;
    };
    const auto endTheDay = [] {
        const DateTime refreshed = MissionManager::LastDailyMissionRefreshTime();
        MissionManager::SetLastDailyMissionRefreshDate((refreshed - TimeSpan::FromHours(24)).ToUnixSeconds());
        RunFrames(2);
    };

    // Two of three done and left: both are paid, the gift is not.
    std::vector<Ptr<Mission>> daily = MissionManager::GetActiveMissions(MissionType::Daily);
    ASSERT_EQ(daily.size(), 3U);
    std::int64_t expected = Dollars();
    for (int i = 0; i < 2; ++i) {
        daily[i]->SetProgress(daily[i]->Data().Variable());
        expected += dollarsOf(daily[i]);
    }
    endTheDay();
    EXPECT_EQ(Dollars(), expected);
    EXPECT_EQ(MissionManager::GetActiveMissions(MissionType::Daily).front()->GetWeight(), 0) << "new missions";

    // All three done, one of them and the gift collected by the player: the other two are paid, the gift not again.
    daily = MissionManager::GetActiveMissions(MissionType::Daily);
    for (const Ptr<Mission>& mission : daily) mission->SetProgress(mission->Data().Variable());
    MissionManager::CollectMission(daily[0]);
    MissionManager::CollectDailyRewards();
    ASSERT_TRUE(MissionManager::DailyRewards().IsCollected.Value());
    expected = Dollars() + dollarsOf(daily[1]) + dollarsOf(daily[2]);
    endTheDay();
    EXPECT_EQ(Dollars(), expected);
    MissionManager::Settings() = configured;
}

TEST_F(MissionsTest, APoolDrawsInOrderOrAmongTheFirstCandidatesPriority) {
    struct Case {
        const char* order;
        const char* items;
        std::vector<std::string> possibleFirsts;
    };
    const Case cases[] = {
        // Priorities play no part in order.
        {"Ordered", "[{ mission: daily_sign, priority: 5 }, { mission: daily_landings }]", {"daily_sign"}},
        {"Random",
         "[{ mission: daily_sign, priority: 2 }, { mission: daily_landings }, { mission: daily_boarding, priority: 2 "
         "}]",
         {"daily_sign", "daily_boarding"}},
        // The first candidate out of level, the group is the next one's.
        {"Random",
         "[{ mission: daily_build, priority: 2 }, { mission: daily_landings }, { mission: daily_boarding, priority: 2 "
         "}]",
         {"daily_landings"}},
    };
    int index = 0;
    for (const Case& each : cases) {
        const std::string name = fmt::format("pool_{}", index++);
        WriteContent("t/" + name + ".asset.yaml",
                     fmt::format("type: MissionPoolData\norder: {}\nloopOnEndReached: false\nitems: {}\n", each.order,
                                 each.items));
        const Ref<MissionPoolData> pool = Assets::Load<MissionPoolData>(name)->DeepCopy();
        const Ref<MissionData> first = pool->PickSingle();
        ASSERT_TRUE(first) << name;
        EXPECT_TRUE(std::ranges::count(each.possibleFirsts, first->Id()) > 0) << name << " drew " << first->Id();
        DestroyImmediate(pool.GetObject());
    }
}

TEST_F(MissionsTest, APoolThatDoesNotLoopRunsDryAndOneThatLoopsStartsOver) {
    for (const bool loops : {false, true}) {
        const std::string name = loops ? "looping" : "dry";
        WriteContent("t/" + name + ".asset.yaml",
                     fmt::format("type: MissionPoolData\nloopOnEndReached: {}\nitems: [{{ mission: daily_sign }}, "
                                 "{{ mission: daily_landings }}]\n",
                                 loops));
        const Ref<MissionPoolData> pool = Assets::Load<MissionPoolData>(name)->DeepCopy();
        // One that loops starts over for the third.
        EXPECT_EQ(pool->Pick(3).size(), loops ? 3U : 2U) << name;
        EXPECT_EQ(static_cast<bool>(pool->PickSingle()), loops) << name;
        DestroyImmediate(pool.GetObject());
    }
}

// The content check refuses a mission that names what the game does not have.
TEST_F(MissionsTest, AMissionMustNameThingsThatExist) {
    const std::pair<const char*, const char*> cases[] = {
        {"type: NoSuchMissionData\nvariable: 1", "kind"},
        {"type: BuildElementMissionData\nvariable: 1\nacceptedBuildables: [no_such_stand]", "buildable"},
        {"type: AirlineFlightsCompletedMissionData\nvariable: 1\nairlineReference: no_such_airline", "airline"},
        {"type: SignContractsMissionData\nvariable: 1\nrewards: { currencies: [{ currency: NoSuchMoney, amount: 5 }] }",
         "reward"},
        {"type: SignContractsMissionData\nvariable: 0", "goal"},
    };
    int index = 0;
    for (const auto& [fields, what] : cases) {
        const std::string name = fmt::format("bad_{}", index++);
        WriteContent("t/" + name + ".asset.yaml", fmt::format("id: {}\n{}\n", name, fields));
        TakeErrors();
        try {
            const Ref<MissionData> mission = Assets::Load<MissionData>(name);
            ContentCheck check(name);
            if (mission) {
                mission->GetType().Check(dynamic_cast<const void*>(mission.Get()), check);
                static_cast<const Object&>(*mission).CheckContent(check);
            }
        } catch (const std::exception&) {
            continue;
        }
        EXPECT_FALSE(TakeErrors().empty()) << "a mission that names a missing " << what;
    }
}

}  // namespace
}  // namespace paxhaven
