#include <map>

#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/flight_penalty_computer.h"
#include "airlines/scoring/flight_report.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/builder/worksite.h"
#include "airport/vehicles/vehicle.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/content/airport_extension_manager.h"
#include "app/content/game_data.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "economy/inventory/blueprint.h"
#include "economy/inventory/player_inventory.h"
#include "economy/rewards/reward_collection.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/locale/translations.h"
#include "engine/reflect/contexts.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "foundation/player/player_data.h"
#include "liveops/airports/airports_holder.h"
#include "progression/missions/mission_manager.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/user_save_manager.h"
#include "save/player.h"
#include "save/tables/mission_tables.h"
#include "save/tables/reward_table.h"
#include "save/tables/used_feature_table.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/pax_satisfaction.h"
#include "simulation/running_game_test.h"
#include "simulation/upgrades/upgrade.h"
#include "support/planned_airport.h"
#include "ui/rewards/reward_popups.h"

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

// The gift is drawn on the shared generator like every other reward: from one seed it holds what a chest randomised
// there holds, and the draws that follow it are those that follow that chest.
TEST_F(MissionsTest, TheDaysGiftIsDrawnOnTheSharedGenerator) {
    ASSERT_TRUE(MissionManager::Settings());
    Random::Seed(20260302);
    MissionPoolRewardCollection expected("expected", DatabaseUtils::CurrentAirportId());
    expected.Randomize(MissionManager::Settings()->DailyRewardConfig());
    const std::uint64_t next = Random::Shared().NextBits();

    Random::Seed(20260302);
    MissionManager::RollDailyRewards();
    EXPECT_EQ(Random::Shared().NextBits(), next) << "the gift's draws came from the shared generator";
    const RewardCollection& chest = MissionManager::DailyRewards();
    EXPECT_EQ(chest.Experience()->Amount(), expected.Experience()->Amount());
    ASSERT_EQ(chest.Currencies().size(), expected.Currencies().size());
    for (std::size_t i = 0; i < chest.Currencies().size(); ++i)
        EXPECT_EQ(chest.Currencies()[i]->Amount(), expected.Currencies()[i]->Amount()) << i;
}

TEST_F(MissionsTest, TheDaysGiftIsSavedCurrenciesFirstThenItsExperienceThenItsBuildables) {
    const RewardCollection& chest = MissionManager::DailyRewards();
    std::vector<std::string> expected(chest.Currencies().size(), "Currency");
    expected.push_back("Experience");
    expected.insert(expected.end(), chest.Buildables().size(), "Buildable");
    std::vector<std::string> saved;
    for (const RewardRow& row : Saved<RewardTable>().FetchRewards(chest.Id(), DatabaseUtils::CurrentAirportId()))
        saved.push_back(row.Type);
    EXPECT_EQ(saved, expected);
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

// Each mission in progress has a badge leaf under its airport's table: 1 once its reward waits, 0 once collected,
// gone when it leaves the table.
TEST_F(MissionsTest, AMissionsBadgeLightsWhileItsRewardWaitsAndGoesWithIt) {
    const NotificationBadgeTreeElement& badges = *Assets::Load<NotificationBadgeTreeElement>("MissionBadges");
    const std::string landing = "faro_airport/Main/main_first_landing";
    const auto leaf = [&](const std::string& path) {
        const auto& leaves = badges.Tree().Leaves();
        const auto found = leaves.find(path);
        return found == leaves.end() ? -1 : found->second;
    };
    EXPECT_EQ(leaf(landing), 0);
    EXPECT_EQ(leaf("faro_airport/Main/main_sign_first_contract"), 0);
    for (const std::string& daily : Ids(MissionType::Daily)) EXPECT_EQ(leaf("faro_airport/Daily/" + daily), 0) << daily;

    Land(HaulType::ShortHaul);
    RunFrames(2);
    EXPECT_EQ(leaf(landing), 1);
    MissionManager::CollectMission(Active("main_first_landing"));
    RunFrames(2);
    EXPECT_EQ(leaf(landing), -1) << "collected, it left its table";
    EXPECT_EQ(leaf("faro_airport/Main/main_first_passengers"), 0);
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

// The build limit may leave no room for one more ramp, so the main line's ramp missions count what stands already.
TEST_F(MissionsTest, TheRampMissionsOfTheMainLineCountTheRampsThatStandAlready) {
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    const auto ramp = buildables.SpawnBuildable("ramp_short_haul", {60, -5, -24}, {}).As<Ramp>();
    ramp->Activate();
    const auto desk = buildables.SpawnBuildable(Ramp::BoardingDeskSimpleId, {70, 0, 5}, {}).As<BoardingDesk>();
    desk->LinkToNewRamp(ramp);
    desk->Activate();
    RunFrames(2);

    const struct {
        const char* id;
        float progress;
        bool completed;
    } cases[] = {{"main_second_ramp", 1, true}, {"main_third_ramp", 1, false}, {"main_medium_ramp", 0, false}};
    for (const auto& [id, progress, completed] : cases) {
        MissionManager::StartMission(Assets::Load<MissionData>(id));
        const Ptr<Mission> mission = Active(id);
        ASSERT_TRUE(mission) << id;
        EXPECT_EQ(mission->Progress().Value(), progress) << id;
        EXPECT_EQ(mission->IsCompleted().Value(), completed) << id;
    }
}

// Marta has the player build a coffee bar, a fuel tank or a flight kitchen before the main line hands out the mission
// that asks for it, and the build limit may leave no room for another: a main mission that asks for one thing counts
// the one that the player has already. What the airport started with is not the player's work.
TEST_F(MissionsTest, TheMainLinesMissionsForOneThingCountTheOneThePlayerHasAlready) {
    // The services bring a fuel tank, a fuel station, a flight kitchen and their trucks.
    const struct {
        const char *mission, *buildable;
        Vector3 position;
    } cases[] = {
        {"main_coffee_kiosk", "coffee_kiosk", {10, 0, 10}},
        {"main_newsstand", "newsstand", {25, 0, 15}},
        {"main_flight_board", "flight_board", {45, 0, 15}},
        {"main_ice_cream", "ice_cream_cart", {10, 0, 10}},
        {"main_souvenir_shop", "souvenir_shop", {25, 0, 15}},
        {"main_self_checkin", "self_checkin", {45, 0, 15}},
        {"main_burger_bar", "burger_bar", {10, 0, 10}},
        {"main_double_security", "security_gate_double", {25, 0, 15}},
        {"main_large_checkin", "checkin_desk_large", {45, 0, 15}},
        {"main_pharmacy", "pharmacy", {10, 0, 10}},
        {"main_light_aircraft_ramp", "ramp_general_aviation", {180, -5, -108}},
        {"main_plane_hangar", "plane_hangar", {128, -5, 36}},
        {"main_administrative_building", "administrative_building", {100, -5, 8}},
        {"main_fuel_depot", nullptr, {}},
        {"main_fuel_station", nullptr, {}},
        {"main_catering_building", nullptr, {}},
        {"main_fuel_truck", nullptr, {}},
        {"main_catering_truck", nullptr, {}},
        {"main_checkin_upgrade", nullptr, {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Assets::Load<MissionData>(each.mission)->GetStartingProgress(), 0) << each.mission;

    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    for (const auto& each : cases)
        if (each.buildable) buildables.SpawnBuildable(each.buildable, each.position, {});
    PlannedAirport::AddServices();
    Ref<CheckInDesk> desk;
    for (const Ref<Buildable>& each : buildables.Buildables())
        if (each->BuildableId() == "checkin_desk") desk = Ref<Buildable>(each).As<CheckInDesk>();
    ASSERT_TRUE(desk);
    desk->Twin().EngineEquipmentPAXSpeed()->ForceUpgrade(2);
    RunFrames(2);

    for (const auto& each : cases) {
        MissionManager::StartMission(Assets::Load<MissionData>(each.mission));
        const Ptr<Mission> mission = Active(each.mission);
        ASSERT_TRUE(mission) << each.mission;
        EXPECT_TRUE(mission->IsCompleted().Value()) << each.mission;
    }
}

// A game saved while the coffee bar's mission stood at 0/1 beside the coffee bar that it asks for: the next start
// completes it.
TEST_F(MissionsTest, ASavedMissionForAThingThatStandsIsCompletedAtTheNextStart) {
    MissionManager::StartMission(Assets::Load<MissionData>("main_coffee_kiosk"));
    // Put there without a construction, as the bar that was open before its mission came.
    GameEngine::BuildableManager().SpawnBuildable("coffee_kiosk", {10, 0, 10}, {});
    RunFrames(2);
    ASSERT_FALSE(Active("main_coffee_kiosk")->IsCompleted().Value());

    Reboot();
    ASSERT_TRUE(Active("main_coffee_kiosk"));
    EXPECT_TRUE(Active("main_coffee_kiosk")->IsCompleted().Value());
    EXPECT_FALSE(Active("main_coffee_kiosk")->IsCollected.Value());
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

// A mission that asks for a state of the airport (its worth, what its tanks and kitchens can hold, a fuel truck at
// work) shows where the airport stands as it comes: the player who has the depots already is not asked to build one
// more to see it move, nor to assign the truck that the fuel licence had them assign.
TEST_F(MissionsTest, TheMissionsForAStateStartFromWhereTheAirportStands) {
    PlannedAirport::AddServices();
    RunFrames(2);
    for (const char* id : {"secondary_fuel_capacity", "secondary_meal_capacity", "main_airport_worth",
                           "secondary_fuel_trucks_at_work"}) {
        MissionManager::StartMission(Assets::Load<MissionData>(id));
        ASSERT_TRUE(Active(id)) << id;
        EXPECT_GT(Active(id)->Progress().Value(), 0) << id;
    }
    EXPECT_FALSE(Active("main_airport_worth")->IsCompleted().Value()) << "a new airport is worth less than asked";
}

// Faro flies short haul from its first day: the side missions that need it are drawn there.
TEST_F(MissionsTest, TheShortHaulSideMissionsAreDrawnWhereShortHaulIsFlown) {
    RunFrames(2);
    for (const char* id : {"secondary_airline_flights", "secondary_morning_plans"})
        EXPECT_TRUE(Assets::Load<MissionData>(id)->AreConditionsFulfilled()) << id;
}

// The security's speed mission counts the lines that stand as it comes, so its goal lies beyond the one gate that
// the airport starts with.
TEST_F(MissionsTest, TheSecuritySpeedMissionAsksForMoreThanTheFirstGate) {
    MissionManager::StartMission(Assets::Load<MissionData>("secondary_security_speed"));
    ASSERT_TRUE(Active("secondary_security_speed"));
    EXPECT_EQ(Active("secondary_security_speed")->Progress().Value(), 3.5F);
    EXPECT_FALSE(Active("secondary_security_speed")->IsCompleted().Value());
    EXPECT_EQ(Active("secondary_security_speed")->Data().Description({}),
              "Bring security up to 7 passengers a minute.");
}

// A text says what the player meets on the screens, as the planning names its day parts and the contracts their
// hauls, in the middle of a sentence.
TEST_F(MissionsTest, TheMissionTextsNameThingsAsTheScreensDo) {
    const struct {
        const char *id, *expected;
    } cases[] = {
        {"main_medium_contract", "Sign a medium-haul contract."},
        {"secondary_morning_plans", "Plan 2 more short-haul contracts for the morning."},
        {"main_airport_worth", "Make the airport worth 1,000,000 dollars."},
    };
    for (const auto& [id, expected] : cases) EXPECT_EQ(Assets::Load<MissionData>(id)->Description({}), expected) << id;
}

// A passenger's satisfaction is a number of points out of the airline's hundred: a flight whose passengers were
// pleased had most of them, and one whose passengers were unhappy does not count.
TEST_F(MissionsTest, APleasedFlightIsOneWhosePassengersHadMostOfTheirPoints) {
    MissionManager::StartMission(Assets::Load<MissionData>("secondary_good_moods"));
    ASSERT_TRUE(Active("secondary_good_moods"));
    for (const auto& [points, progress] : std::vector<std::pair<float, float>>{{12, 0}, {45, 0}, {65, 1}, {90, 2}}) {
        const auto flight = Make<FlightPerformanceRow>();
        flight->AveragePaxSatisfactionTotal = points;
        PlayerContractManager::Instance().OnNewFlightPerformance.OnNext(flight);
        EXPECT_EQ(Active("secondary_good_moods")->Progress().Value(), progress) << points;
    }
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
    // Taking one flight of each off in one frame takes both back.
    for (const int ramp : {0, 1}) ramps[ramp]->Planning.RemoveFlightFromPlanning(ramps[ramp]->Planning.Flights()[0]);
    RunFrames(2);
    EXPECT_EQ(Active("test_placed")->Progress().Value(), 0);
}

// The day changes just after midnight: the day to measure is the one that has just ended, not the new one.
// A charter counts once all its flights are planned; only taking off the flight that completed it takes it back.
TEST_F(MissionsTest, ACharterCountsWhenItsLastFlightIsPlannedAndOnlyThatFlightTakesItBack) {
    PlannedAirport::AddGate(60);
    RunFrames(2);
    StartTestMission("test_charters", "PlaceContractMissionData", "variable: 10");
    const auto& ramps = SimulationEngineData::Instance().EngineRamps;
    ASSERT_GE(ramps.Count(), 2);
    PlannedAirport::Plan(*ramps[0], 3, GameDate::Now() + 3 * kHour);
    EXPECT_EQ(Active("test_charters")->Progress().Value(), 0) << "a frame's plannings are looked at when it ends";
    PlannedAirport::Plan(*ramps[1], 1, GameDate::Now() + 3 * kHour);
    RunFrames(2);
    ASSERT_EQ(Active("test_charters")->Progress().Value(), 2);
    // Moving a flight to another time takes it off and puts it back in one frame: the charter is counted already.
    for (const int hours : {4, 5}) {
        const Ptr<CommercialFlight> moved = ramps[1]->Planning.Flights()[0];
        ramps[1]->Planning.UpdatePlanningFlight(moved->FlightId(), GameDate::Now() + hours * kHour);
        RunFrames(2);
    }
    EXPECT_EQ(Active("test_charters")->Progress().Value(), 2);

    const auto takeOff = [&] {
        RampPlanning& planning = ramps[0]->Planning;
        planning.RemoveFlightFromPlanning(planning.Flights()[0]);
        RunFrames(2);
        return Active("test_charters")->Progress().Value();
    };
    EXPECT_EQ(takeOff(), 1) << "the charter has two of its three flights left";
    EXPECT_EQ(takeOff(), 1) << "it was no longer counted";
}

// The starting value: what is owned counts for an ownership mission even when it is not retroactive, a construction
// mission counts only those built since, unless it is retroactive; the default buildables are never built.
TEST_F(MissionsTest, OwnedBuildablesCountFromTheStartAndBuiltOnesOnlyWhenRetroactive) {
    const Ref<Buildable> depot =
        GameEngine::BuildableManager().SpawnBuildable("fuel_depot", {196, -5, 16}, {0, 180, 0});
    RunFrames(2);
    const struct {
        const char *id, *kind, *fields;
        float atStart, afterBuilding, afterActivating;
    } cases[] = {
        {"test_own_fuel", "OwnElementSubCategoryMissionData", "subCategory: Fuel", 1, 1, 2},
        {"test_own_catering", "OwnElementSubCategoryMissionData", "subCategory: Catering", 0, 0, 0},
        {"test_build_fuel", "BuildElementSubCategoryMissionData", "subCategories: [Fuel]", 0, 1, 1},
        {"test_build_before", "BuildElementSubCategoryMissionData",
         "subCategories: [Fuel, Catering]\nisRetroactive: true", 1, 2, 2},
        {"test_build_services", "BuildElementCategoryMissionData", "categories: [Service]", 0, 1, 1},
    };
    for (const auto& each : cases) {
        StartTestMission(each.id, each.kind, fmt::format("variable: 10\n{}", each.fields));
        EXPECT_EQ(Active(each.id)->Progress().Value(), each.atStart) << each.id;
    }
    Messenger::Broadcast(MessengerEvents::BuildableConstructedByPlayer, *depot);
    for (const auto& each : cases) EXPECT_EQ(Active(each.id)->Progress().Value(), each.afterBuilding) << each.id;
    Messenger::Broadcast(MessengerEvents::BuildableActivatedByPlayer, *depot);
    for (const auto& each : cases) EXPECT_EQ(Active(each.id)->Progress().Value(), each.afterActivating) << each.id;
}

// Placed buildables are counted again at every change: each one, or one of each kind, and a sale takes one back.
TEST_F(MissionsTest, PlacedBuildablesCountEachOneOrEachKindAndASaleTakesOneBack) {
    StartTestMission("test_place_each", "PlaceBuildableMissionData",
                     "variable: 10\nacceptedBuildableReferences: [fuel_depot, catering_building]");
    StartTestMission("test_place_kinds", "PlaceBuildableMissionData",
                     "variable: 10\nacceptedBuildableReferences: [fuel_depot, catering_building]\nforceDistinct: true");
    EXPECT_EQ(Active("test_place_each")->Progress().Value(), 0);
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    std::vector<Ref<Buildable>> depots;
    for (const float z : {16.0F, 56.0F, 96.0F})
        depots.push_back(buildables.SpawnBuildable("fuel_depot", {196, -5, z}, {0, 180, 0}));
    buildables.SpawnBuildable("fuel_station", {174, -5, 16}, {0, 180, 0});
    RunFrames(2);
    EXPECT_EQ(Active("test_place_each")->Progress().Value(), 3);
    EXPECT_EQ(Active("test_place_kinds")->Progress().Value(), 1);
    StartTestMission("test_place_later", "PlaceBuildableMissionData",
                     "variable: 10\nacceptedBuildableReferences: [fuel_depot]");
    EXPECT_EQ(Active("test_place_later")->Progress().Value(), 3) << "not retroactive, yet the count is live";
    buildables.RemoveBuildable(depots[0]);
    RunFrames(2);
    EXPECT_EQ(Active("test_place_each")->Progress().Value(), 2);
    EXPECT_EQ(Active("test_place_kinds")->Progress().Value(), 1);
}

// A recount may go down: an airline that falls below the threshold no longer counts.
TEST_F(MissionsTest, AirlinesAboveARelationshipAreCountedAgainAtEachChange) {
    const auto& airlines = PlayerAirlineManager::Instance()->AllAirlines();
    ASSERT_GE(airlines.Count(), 1);
    int highest = 0;
    for (const Ptr<PlayerAirline>& each : airlines) highest = std::max(highest, each->Relationship().Value());
    const int threshold = highest + 10;
    StartTestMission("test_relationship", "AirlineRelationshipCountMissionData",
                     fmt::format("variable: 3\nrelationshipThreshold: {}", threshold));
    EXPECT_EQ(Active("test_relationship")->Progress().Value(), 0);
    const Ptr<PlayerAirline>& airline = airlines[0];
    airline->AddRelationship(threshold - airline->Relationship().Value());
    EXPECT_EQ(Active("test_relationship")->Progress().Value(), 1);
    airline->AddRelationship(-1);
    EXPECT_EQ(Active("test_relationship")->Progress().Value(), 0);
}

// An airline counts once, when its pass reaches the rank; one already there counts at the start and is not followed.
TEST_F(MissionsTest, AnAirlinesPassCountsOnceWhenItReachesTheRank) {
    const Ref<PlayerAirlineManager>& manager = PlayerAirlineManager::Instance();
    const auto coralwing = manager->GetAirlinePlayerDataInCurrentAirport("coralwing");
    ASSERT_TRUE(coralwing && coralwing->PassData());
    const int rank = coralwing->PassData()->PassCurrentRank().Value();
    for (const Ptr<PlayerAirline>& each : manager->AllAirlines())
        ASSERT_TRUE(!each->PassData() || each->PassData()->PassCurrentRank().Value() <= rank) << each->AirlineId();
    StartTestMission("test_pass_ahead", "AirlinePassRankReachedCountMissionData",
                     fmt::format("variable: 3\nrank: {}", rank + 2));
    manager->GiveAirlinePassRanks(*coralwing->GetAirline(), 1);
    StartTestMission("test_pass_reached", "AirlinePassRankReachedCountMissionData",
                     fmt::format("variable: 3\nrank: {}", rank + 1));
    EXPECT_EQ(Active("test_pass_ahead")->Progress().Value(), 0);
    EXPECT_EQ(Active("test_pass_reached")->Progress().Value(), 1) << "counted at the start, not retroactive as it is";

    manager->GiveAirlinePassRanks(*coralwing->GetAirline(), 1);
    EXPECT_EQ(Active("test_pass_ahead")->Progress().Value(), 1);
    manager->GiveAirlinePassRanks(*coralwing->GetAirline(), 1);
    EXPECT_EQ(Active("test_pass_ahead")->Progress().Value(), 1) << "one airline counts once";
    EXPECT_EQ(Active("test_pass_reached")->Progress().Value(), 1) << "an airline counted at the start is not followed";
}

// A flag counts once it is set, also one set before a mission that is not retroactive starts. An extension that the
// airport does not have is never opened, and a feature that the game does not have is never used.
TEST_F(MissionsTest, AnExtensionOrAFeatureCountsOnceItsFlagIsSet) {
    GameEngineExtensionInfo& extension =
        AirportExtensionManager::Instance()->GetExtension(GameEngineExtensionEnum::FaroTerminalExtension1);
    ASSERT_FALSE(extension.Unlocked().Value());
    const Ptr<UsedFeature> feature = Player::Data().GetFeatureRow("finance_window");
    ASSERT_TRUE(feature && !feature->HasBeenUsed().Value());
    StartTestMission("test_extension", "HaveExtensionMissionData", "variable: 1\nextension: FaroTerminalExtension1");
    StartTestMission("test_elsewhere", "HaveExtensionMissionData",
                     "variable: 1\nextension: MadeiraTerminalExtensionG2");
    StartTestMission("test_feature", "UseFeatureMissionData", "variable: 1\nfeatureId: finance_window");
    StartTestMission("test_no_feature", "UseFeatureMissionData", "variable: 1\nfeatureId: time_machine");
    for (const char* id : {"test_extension", "test_elsewhere", "test_feature", "test_no_feature"})
        EXPECT_EQ(Active(id)->Progress().Value(), 0) << id;

    extension.SetUnlocked();
    feature->SetUsed();
    EXPECT_TRUE(Active("test_extension")->IsCompleted().Value());
    EXPECT_TRUE(Active("test_feature")->IsCompleted().Value());
    EXPECT_EQ(Active("test_elsewhere")->Progress().Value(), 0);
    StartTestMission("test_extension_after", "HaveExtensionMissionData",
                     "variable: 1\nextension: FaroTerminalExtension1");
    StartTestMission("test_feature_after", "UseFeatureMissionData", "variable: 1\nfeatureId: finance_window");
    EXPECT_TRUE(Active("test_extension_after")->IsCompleted().Value());
    EXPECT_TRUE(Active("test_feature_after")->IsCompleted().Value());
}

// Trucks at work are counted again at each assignment: one taken off its building still counts until the next.
// Vehicles bought count by their type, like those that stand in the depots already.
TEST_F(MissionsTest, TrucksCountAtEachAssignmentAndVehiclesBoughtByTheirType) {
    StartTestMission("test_assigned", "AssignedTruckCountMissionData",
                     "variable: 5\nacceptedTrucks: [FuelTruck, CateringTruck]");
    PlannedAirport::AddServices();
    RunFrames(2);
    Ref<VehicleDepot> depot;
    for (const Ref<Buildable>& each : GameEngine::BuildableManager().Buildables())
        if (const auto found = Ref<Buildable>(each).As<VehicleDepot>()) depot = found;
    ASSERT_TRUE(depot);
    const auto truckOf = [&](VehicleType type) {
        for (const Ref<IVehicle>& truck : depot->AllTrucks())
            if (truck->Info().GetVehicleType() == type) return Ref<IVehicle>(truck).As<ServiceVehicle>();
        return Ref<ServiceVehicle>();
    };
    const Ref<ServiceVehicle> fuel = truckOf(VehicleType::FuelTruck), catering = truckOf(VehicleType::CateringTruck);
    ASSERT_TRUE(fuel && catering && fuel->Assigned() && catering->Assigned());
    EXPECT_EQ(Active("test_assigned")->Progress().Value(), 2);
    fuel->SetServiceEquipment(nullptr);
    EXPECT_EQ(Active("test_assigned")->Progress().Value(), 2) << "an unassignment counts nothing again";
    const Ref<ServiceEquipment> kitchen = catering->GetServiceEquipment();
    catering->SetServiceEquipment(nullptr);
    catering->SetServiceEquipment(kitchen);
    EXPECT_EQ(Active("test_assigned")->Progress().Value(), 1);

    StartTestMission("test_bought", "PurchasedVehicleCountMissionData",
                     "variable: 5\nvehicleTypes: [FuelTruck, StairTruck]\nisRetroactive: true");
    EXPECT_EQ(Active("test_bought")->Progress().Value(), 2) << "those in the depots";
    const auto buy = [](const IVehicle& like) {
        VehicleDepot::OnVehiclePurchased().OnNext(Ref<VehicleInfo>(const_cast<VehicleInfo*>(&like.Info())));
    };
    buy(*fuel);
    buy(*catering);
    EXPECT_EQ(Active("test_bought")->Progress().Value(), 3);
}

// Each kind fills its own placeholders of the description; the others are left as they stand.
TEST_F(MissionsTest, EachKindFillsItsOwnPlaceholders) {
    ASSERT_EQ(Translations::ImportCsv("Key;English [en]\nTest/Mission/Description;#VARIABLE: #SLOT_TIME | "
                                      "#HAUL_TYPE | #SUBCATEGORY | #BUILDABLE | #RANK | #RELATIONSHIP\n",
                                      ImportMode::Merge),
              std::nullopt);
    const struct {
        const char *kind, *fields, *expected;
    } cases[] = {
        {"PlaceContractMissionData", "slotTimes: [EAM, ALL]\nhaulTypes: [ShortHaul, GeneralAviation, LongHaul]",
         "2: EAM, ALL | SHORT HAUL, , LONG HAUL | #SUBCATEGORY | #BUILDABLE | #RANK | #RELATIONSHIP"},
        {"BuildElementSubCategoryMissionData", "subCategories: [Fuel, Catering]",
         "2: #SLOT_TIME | #HAUL_TYPE | Fuel, Catering | #BUILDABLE | #RANK | #RELATIONSHIP"},
        {"BuildElementCategoryMissionData", "", "2: #SLOT_TIME | #HAUL_TYPE |  | #BUILDABLE | #RANK | #RELATIONSHIP"},
        {"PlaceBuildableMissionData", "acceptedBuildableReferences: [fuel_depot, catering_building]",
         "2: #SLOT_TIME | #HAUL_TYPE | #SUBCATEGORY | Fuel tank | #RANK | #RELATIONSHIP"},
        {"AirlinePassRankReachedCountMissionData", "rank: 4",
         "2: #SLOT_TIME | #HAUL_TYPE | #SUBCATEGORY | #BUILDABLE | 4 | #RELATIONSHIP"},
        {"AirlineRelationshipCountMissionData", "relationshipThreshold: 40",
         "2: #SLOT_TIME | #HAUL_TYPE | #SUBCATEGORY | #BUILDABLE | #RANK | 40"},
    };
    int index = 0;
    for (const auto& [kind, fields, expected] : cases) {
        const std::string name = fmt::format("described_{}", index++);
        WriteContent("t/" + name + ".asset.yaml",
                     fmt::format("type: {}\nid: {}\ntitleKey: Test/Mission/Description\n"
                                 "descriptionKey: Test/Mission/Description\nvariable: 2\n{}\n",
                                 kind, name, fields));
        EXPECT_EQ(Assets::Load<MissionData>(name)->Description(), expected) << kind;
    }
}

// The commercial ramps are counted again when an asphalt is bought at its last level, and at no other purchase. The
// asphalt is at its last level before the mission starts, so that any recount would show.
TEST_F(MissionsTest, RampsAreCountedWhenAnAsphaltIsBoughtAtItsLastLevel) {
    const auto& ramps = SimulationEngineData::Instance().EngineRamps;
    ASSERT_GE(ramps.Count(), 1);
    const EngineRamp& ramp = *ramps[0];
    ASSERT_TRUE(ramp.Asphalt() && ramp.WearReduction() && ramp.GetHaulType() != HaulType::GeneralAviation);
    const int last = ramp.Asphalt()->GetTotalUpgradeCount();
    ramp.Asphalt()->ForceUpgrade(last);
    StartTestMission("test_asphalt", "AsphaltMaximumLevelRampCountMissionData", "variable: 3");
    const auto progress = [] { return Active("test_asphalt")->Progress().Value(); };
    EXPECT_EQ(progress(), 0) << "not retroactive";

    Player::Data().OnUpgrade({.upgradeInfo = ramp.Asphalt()->Info(), .level = last - 1});
    EXPECT_EQ(progress(), 0) << "short of the last level";
    ramp.WearReduction()->ForceUpgrade(ramp.WearReduction()->GetTotalUpgradeCount());
    EXPECT_EQ(progress(), 0) << "another kind of upgrade";
    Player::Data().OnUpgrade({.upgradeInfo = ramp.Asphalt()->Info(), .level = last});
    EXPECT_EQ(progress(), 1);
}

// A worksite cleared counts for a mission that follows the clearings, and for a retroactive one started later.
TEST_F(MissionsTest, AClearedWorksiteCounts) {
    StartTestMission("test_cleared", "RemoveWorksiteMissionData", "variable: 10");
    Ref<Worksite> worksite;
    for (const Ref<Buildable>& each : GameEngine::BuildableManager().Buildables())
        if (const auto found = Ref<Buildable>(each).As<Worksite>()) worksite = found;
    ASSERT_TRUE(worksite);
    const auto& present = SimulationEngineData::Instance().EngineWorksites;
    const int before = present.Count();
    worksite->StartRemove(true, true);
    RunFrames(2);
    const int cleared = before - present.Count();
    ASSERT_GE(cleared, 1);
    EXPECT_EQ(Active("test_cleared")->Progress().Value(), cleared);
    StartTestMission("test_cleared_before", "RemoveWorksiteMissionData", "variable: 10\nisRetroactive: true");
    StartTestMission("test_cleared_after", "RemoveWorksiteMissionData", "variable: 10");
    EXPECT_EQ(Active("test_cleared_before")->Progress().Value(), cleared);
    EXPECT_EQ(Active("test_cleared_after")->Progress().Value(), 0);
}

// A blueprint counts when it is activated, not when it reaches the inventory; a retroactive mission counts the
// activated ones.
TEST_F(MissionsTest, ABlueprintCountsWhenItIsActivated) {
    WriteContent("t/blueprints.assets.yaml",
                 "test_blueprint: { type: Blueprint, id: test_blueprint, viewInfo: coffee_kiosk_view_info }\n");
    const Blueprint& blueprint = *Assets::Load<Blueprint>("test_blueprint");
    BlueprintInventory& blueprints = *PlayerInventory::Get().Blueprints;
    const auto start = [&](const std::string& id, bool retroactive) {
        StartTestMission(id, "OwnItemTypeCountMissionData",
                         fmt::format("variable: 5\nitemType: Blueprint\nisRetroactive: {}", retroactive));
        return Active(id)->Progress().Value();
    };
    const float activated = start("test_blueprints_at_first", true);
    EXPECT_EQ(start("test_blueprints", false), 0);
    blueprints.Add(blueprint);
    EXPECT_EQ(Active("test_blueprints")->Progress().Value(), 0);
    EXPECT_EQ(start("test_blueprints_received", true), activated);
    blueprints.SetActivated(blueprint, true);
    EXPECT_EQ(Active("test_blueprints")->Progress().Value(), 1);
    EXPECT_EQ(start("test_blueprints_activated", true), activated + 1);
}

// Each completed flight of the airline's contracts counts, and those of another airline do not.
TEST_F(MissionsTest, AnAirlinesCompletedFlightsCountForItAlone) {
    StartTestMission("test_coralwing_flights", "AirlineFlightsCompletedMissionData",
                     "variable: 5\nairlineReference: coralwing");
    PlannedAirport::AddGate(60);
    RunFrames(2);
    const auto& ramps = SimulationEngineData::Instance().EngineRamps;
    ASSERT_GE(ramps.Count(), 2);
    PlannedAirport::Plan(*ramps[0], 2, GameDate::Now() + 3 * kHour);
    PlannedAirport::Plan(*ramps[1], 1, GameDate::Now() + 3 * kHour, {}, {}, {.Airline = "fernway"});
    for (const int ramp : {0, 1}) {
        for (const Ptr<CommercialFlight>& flight : ramps[ramp]->Planning.Flights()) {
            flight->RealTakeOffEndTime = flight->TheoreticalTakeOffEndTime;
            FlightPenaltyComputer::Instance()->ProcessPenalty(*flight, {});
        }
    }
    EXPECT_EQ(Active("test_coralwing_flights")->Progress().Value(), 2);
}

// The airlines that the airport starts with, free, are no partnerships: a retroactive mission counts only those that
// were unlocked since.
TEST_F(MissionsTest, AnAirlineUnlockedCountsBeyondThoseTheAirportStartsWith) {
    const Ref<PlayerAirlineManager>& manager = PlayerAirlineManager::Instance();
    ASSERT_TRUE(std::ranges::any_of(manager->AllAirlines(),
                                    [](const Ptr<PlayerAirline>& each) { return each->IsUnlocked().Value(); }));
    const auto glacia = manager->GetAirlinePlayerDataInCurrentAirport("glacia");
    ASSERT_TRUE(glacia && !glacia->IsUnlocked().Value());
    StartTestMission("test_partners", "AirlineUnlockedCountMissionData", "variable: 5");
    StartTestMission("test_partners_before", "AirlineUnlockedCountMissionData", "variable: 5\nisRetroactive: true");
    EXPECT_EQ(Active("test_partners_before")->Progress().Value(), 0);
    manager->Unlock(glacia);
    EXPECT_EQ(Active("test_partners")->Progress().Value(), 1);
    StartTestMission("test_partners_after", "AirlineUnlockedCountMissionData", "variable: 5\nisRetroactive: true");
    EXPECT_EQ(Active("test_partners_after")->Progress().Value(), 1);
}

// A partnership is one that the player signs: the airlines that the airport starts with are not.
TEST_F(MissionsTest, APartnershipMissionAsksForOneThePlayerSigns) {
    MissionManager::StartMission(Assets::Load<MissionData>("secondary_partnership"));
    ASSERT_TRUE(Active("secondary_partnership"));
    EXPECT_EQ(Active("secondary_partnership")->Progress().Value(), 0);
    EXPECT_FALSE(Active("secondary_partnership")->IsCompleted().Value());
    const Ref<PlayerAirlineManager>& manager = PlayerAirlineManager::Instance();
    manager->Unlock(manager->GetAirlinePlayerDataInCurrentAirport("glacia"));
    EXPECT_TRUE(Active("secondary_partnership")->IsCompleted().Value());
    // One signed before the mission came counts as it comes.
    StartTestMission("test_partnerships", "SignPartnershipMissionData", "variable: 5");
    EXPECT_EQ(Active("test_partnerships")->Progress().Value(), 1);
}

// Airports unlocked in a frame are counted once it ends, and then the whole collection counts.
TEST_F(MissionsTest, AnAirportUnlockedCountsEveryUnlockedAirportAtTheEndOfItsFrame) {
    StartTestMission("test_airports", "UnlockAirportMissionData", "variable: 5");
    EXPECT_EQ(Active("test_airports")->Progress().Value(), 0) << "not retroactive";
    const int before = AirportsHolder::Instance()->UnlockedAirports().Count();
    AirportsHolder::Instance()->UnlockAirport(2, "debug");
    ASSERT_EQ(AirportsHolder::Instance()->UnlockedAirports().Count(), before + 1);
    EXPECT_EQ(Active("test_airports")->Progress().Value(), 0);
    RunFrames(1);
    EXPECT_EQ(Active("test_airports")->Progress().Value(), before + 1);
}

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
            const_cast<OrderedMap<std::string, int>&>(passenger->SpendingsByServiceTag())["food"] = 25;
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

// A satisfied passenger is one who boards with most of the airline's hundred points, not any who has a few.
TEST_F(MissionsTest, ASatisfiedPassengerBoardsWithMostOfTheirPoints) {
    PlannedAirport::AddServices();
    RunFrames(2);
    PlannedAirport::Plan(*SimulationEngineData::Instance().EngineRamps[0], 1, GameDate::Now() + 2 * kHour);
    MissionManager::StartMission(Assets::Load<MissionData>("secondary_boarded_happy"));
    ASSERT_TRUE(Active("secondary_boarded_happy"));
    const auto& aircraft = SimulationEngineData::Instance().EngineAircraftList;
    for (int frame = 0;
         frame < 60'000 && (aircraft.IsEmpty() || aircraft[0]->Status().Value() < AircraftStatus::Waiting); ++frame)
        RunFrames(1, Time::kMaximumDeltaTime);
    // Half of them waited far too long in the lines and the crowds that they have passed.
    bool unhappy = false;
    for (const Ptr<EnginePassenger>& passenger : SimulationEngineData::Instance().EnginePassengers) {
        if (!std::exchange(unhappy, !unhappy)) continue;
        for (const Area area : {Area::CheckIn, Area::Security}) {
            passenger->Satisfaction()->SetSpeedSatisfaction(area, 3 * kHour, 0);
            passenger->Satisfaction()->SetDensitySatisfaction(area, 100, 0);
        }
    }
    std::map<const EnginePassenger*, float> boarded;
    for (int frame = 0;
         frame < 60'000 && (aircraft.IsEmpty() || aircraft[0]->Status().Value() <= AircraftStatus::Boarding); ++frame) {
        RunFrames(1, Time::kMaximumDeltaTime);
        for (const Ptr<EnginePassenger>& passenger : SimulationEngineData::Instance().EnginePassengers)
            if (passenger->PassedBoardingDesk().Value() && !boarded.contains(passenger.get()))
                boarded[passenger.get()] = passenger->Satisfaction()->GetTotalSatisfaction(false);
    }
    ASSERT_FALSE(boarded.empty());
    const auto atLeast = [&](float points) {
        return static_cast<float>(
            std::ranges::count_if(boarded, [&](const auto& each) { return each.second >= points; }));
    };
    ASSERT_LT(atLeast(60), atLeast(10)) << "some passengers boarded unhappy";
    EXPECT_EQ(Active("secondary_boarded_happy")->Progress().Value(), atLeast(60));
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
// The gift's confirmation pays the gift, and once it is paid the copy that an ad gives: each once, twice the gift in
// all, its dollars, tokens and experience alike.
TEST_F(MissionsTest, TheGiftsConfirmationPaysTheGiftThenItsAdCopyEachOnce) {
    const RewardCollection& gift = MissionManager::DailyRewards();
    ASSERT_FALSE(gift.Currencies().empty());
    std::map<CurrencyType, std::int64_t> expected;
    for (const Ptr<CurrencyReward>& reward : gift.Currencies()) {
        const CurrencyType type = reward->GetCurrencyInfo()->Type();
        expected.try_emplace(type, CurrencyManager::GetAmount(type));
        expected[type] += 2 * reward->Amount();
    }
    const std::int64_t experience = gift.Experience()->Amount();
    const std::int64_t before = PlayerLevelManager::Instance()->CurrentExperience();

    for (int i = 0; i < 3; ++i) DailyRewardCollectButton::CollectDailyMissionReward();
    EXPECT_TRUE(gift.IsCollected.Value());
    EXPECT_TRUE(MissionManager::AdDailyRewards().IsCollected.Value());
    for (const auto& [type, amount] : expected)
        EXPECT_EQ(CurrencyManager::GetAmount(type), amount) << static_cast<int>(type);
    EXPECT_EQ(PlayerLevelManager::Instance()->CurrentExperience(), before + 2 * experience);
}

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

// The side mission about the terminal's hygiene wears the broom that the HUD's hygiene button and the build cards
// show for hygiene, not the toilets' figures of the facilities.
TEST_F(MissionsTest, TheHygieneMissionWearsTheHygieneBroom) {
    const Ref<Sprite> broom = Assets::Load<Sprite>("SP_Icon_Hygiene");
    ASSERT_TRUE(broom);
    EXPECT_EQ(Assets::Load<MissionData>("secondary_hygiene")->Icon(), broom);
    EXPECT_NE(broom, Assets::Load<Sprite>("SP_Icon_Filter_Facilities"));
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
