/*
 * Takes contracts through their life in a booted game: drawn, offered, signed, planned, scored,
 * and then broken or rewarded. The fixture adds a single airline with known terms, so that
 * payments and scores can be worked out by hand. Tests sign a charter, hand flight reports to the
 * penalty computer instead of flying aircraft, and read the outcome from the contract's saved row.
 * The managers and saved tables are shared by the whole game, so a test of persistence restarts it
 * and looks its objects up again by id. Two tests of plain score and report arithmetic run without
 * a game.
 */
#include <cmath>
#include <set>
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airlines/generation/contract_generator.h"
#include "airlines/objectives/contract_objective.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/flight_penalty_computer.h"
#include "airlines/scoring/flight_report.h"
#include "airlines/scoring/score_computing.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "app/content/game_data_initializer.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/application/application.h"
#include "engine/core/strings.h"
#include "foundation/events/messenger_events.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/flight_tables.h"
#include "save/tables/upgrade_tables.h"
#include "simulation/core/game_date.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"
#include "support/engine_test.h"

namespace paxhaven {

namespace {

using Status = GameInitializationStatus;

// The tests lean on these values. One objective at least and at most, with take_off_delay selected
// in any case, gives a drawn contract that single objective. Luggage needs level 2, so early draws
// lack it. test_liner takes its terms from test_jet and differs in id, name and haul type, which
// gives the airline a short-haul and a medium-haul model with the same pay.
constexpr char kAirline[] = R"(
test_jet: { type: AircraftModel, id: test_jet, name: TestJet, haulType: ShortHaul, pax: 100, fuel: 1000,
            minRewardPerPax: 10, maxRewardPerPax: 20, minRewardPerTakeOff: 1250, maxRewardPerTakeOff: 2250 }
test_liner: { use: test_jet, id: test_liner, name: TestLiner, haulType: MediumHaul }
test_jet_paint: { type: Livery, labels: [LiveryData], id: test_jet_paint, liveryType: default_livery, airline: test_air, aircraftModelReference: test_jet }
test_liner_paint: { type: Livery, labels: [LiveryData], id: test_liner_paint, liveryType: default_livery, airline: test_air, aircraftModelReference: test_liner }
test_upgrade:
  type: HaveBuildableWithUpgradePrerequisite
  conditions: [{ buildableCount: 2, possibleUpgrades: [{ type: SpeedInfo, id: speed, upgradeLevels: [{ speedInMin: 1 }] }] }]
test_check_in: { type: EquipmentCapacityContractPrerequisite, conditions: [{ type: ContractPrerequisiteCheckInCapacityCondition }] }
test_security:
  type: EquipmentCapacityContractPrerequisite
  conditions: [{ type: ContractPrerequisiteCheckInCapacityCondition }, { type: ContractPrerequisiteSecurityCapacityCondition }]
test_pass:
  type: AirlinePassConfig
  id: test_pass
  airline: test_air
  segments: [{ RankStart: 1, RankEnd: 1 }]
  levelThresholds: [{ increment: 100 }]
  rewards: [{ rewardType: Experience, experienceReward: { amount: 1 } }]
test_air:
  type: Airline
  id: test_air
  shortId: TST
  haulTypes: ShortAndMedium
  paxSatisfaction: { pointsTotal: 100 }
  defaultAircraftModels: [test_jet, test_liner]
  aircraftModelProbabilities: [{ aircraftModel: test_jet, probability: 0.7 }, { aircraftModel: test_liner, probability: 0.3 }]
  contractTypeProbabilities: [{ contractType: Charter, probability: 0.5 }, { contractType: Regular, probability: 0.5 }]
  slotTimeProbabilities: [{ slotTime: AM, probability: 0.5 }, { slotTime: PM, probability: 0.5 }]
  airlineServiceUnlockValues: [{ service: fuel_service }, { service: luggage_service, minLevel: 2 }]
  flightCountDeltaRegular: 3
  flightCountDeltaCharter: 3
  minContractObjectives: 1
  maxContractObjectives: 1
  airlineContractObjectiveParameters:
    - { objective: boarding_rate }
    - { objective: take_off_delay, isAlwaysSelected: true, variableMin: 10, variableMax: 20 }
)";

/// The real game, with one airline of known terms.
class Contracts : public EngineTest {
protected:
    // The content has to be written before Boot, which loads test_air and test_pass by their ids.
    Contracts() {
        WriteContent("test_airline.assets.yaml", kAirline);
        Boot();
    }

    // Starts the game in two waits. The airline is slipped in after the content has loaded, when
    // the lists it joins are filled, and before the game is ready, so that the rest of the start
    // already works with it.
    static void Boot() {
        Application::Start();
        // The cap on frames turns a start that hangs into a failed test instead of an endless
        // loop.
        for (int frame = 0; frame < 4000 && !Status::ContentLoaded().Value(); ++frame) RunFrames();
        GameData::Get().AllAirlines.Add(TestAir());
        GameData::Get().AllAirlinePasses.push_back(Assets::Load<AirlinePassConfig>("test_pass"));
        // The same map goes in for all three arguments, which leaves test_air as the one airline
        // named for the airport.
        const AirportAirlines::IdsByAirport only = {{"faro_airport", {"test_air"}}};
        GameDataInitializer::Instance()->UpdateAirlinesInfo(only, only, only);
        for (const auto& model : TestAir()->DefaultAircraftModels()) GameData::Get().AllAircraftModels.push_back(model);
        for (int frame = 0; frame < 4000 && !Status::GameReady().Value(); ++frame) RunFrames();
        // Raised from the fixture's constructor, this fatal failure keeps GoogleTest from running
        // the test body. Raised through Reboot, it leaves Boot alone and the test goes on.
        ASSERT_TRUE(Status::GameReady().Value());
    }

    // Boot has to run again in full, because the test airline is added by hand and is not part of
    // the game's own lists. Callers keep ids or saved rows across this call and fetch the objects
    // afresh afterwards.
    void Reboot() {
        Restart();
        Boot();
    }

    static Ref<Airline> TestAir() { return Assets::Load<Airline>("test_air"); }
    static ContractGeneration& Shop() { return *ContractGeneration::Instance(); }
    static std::vector<Ptr<ContractInfo>> Offers() { return ContractManager::Instance()->GetAvailableContracts(); }
    static PlayerContractManager& Signed() { return PlayerContractManager::Instance(); }

    // Registers the ramp with the simulation's data, so that game code which goes through the
    // ramps finds it and its planning. Tests of the planning alone use a RampPlanning of their own
    // instead.
    static Ptr<EngineRamp> AddRamp() {
        const auto ramp = Make<EngineRamp>();
        SimulationEngineData::Instance().EngineRamps.Add(ramp);
        return ramp;
    }

    /// Signs a charter of four flights with fuel, and plans one each day.
    static std::vector<Ptr<CommercialFlight>> PlanCharter(RampPlanning& planning, const std::string& id = "charter",
                                                          const std::vector<std::string>& services = {"fuel"}) {
        // Each row repeats the contract's id, so the id given here must be the one in the
        // contract's own row below.
        std::vector<ContractServiceRow> serviceRows;
        for (const std::string& service : services) serviceRows.push_back({id, service});
        // The loaded row is a template. The contract that counts is the one GenerateContract
        // returns, and that one is signed and shared by the four flights. The payments are round
        // on purpose for later sums: a break, for instance, is checked against four take-offs at
        // 500.
        const auto contract =
            Shop().GenerateContract(*ContractInfo::LoadFromSerializer({.ContractId = id,
                                                                       .AirlineId = "test_air",
                                                                       .ContractType = ContractType::Charter,
                                                                       .AircraftModelName = "TestJet",
                                                                       .SlotTime = SlotTime::ALL,
                                                                       .FlightCount = 4,
                                                                       .PaymentPerTakeOff = 500,
                                                                       .PaymentPerPax = 7.25,
                                                                       .PaymentSigning = 1000,
                                                                       .NecessaryServices = serviceRows}));
        Signed().AddSignedContract(*contract);
        std::vector<Ptr<CommercialFlight>> flights;
        // The flights share ramp and contract and lie 86,400 seconds, one day, apart, so their
        // times tell their ids apart.
        for (int day = 1; day <= 4; ++day)
            flights.push_back(Make<CommercialFlight>("ramp", contract, GameDate::Now() + day * 86'400));
        planning.AddNewFlightsToPlanning(flights);
        return flights;
    }
};

// Pins both sides of four limits on a scale of 1000: 375 and 376, 599 and 600, 750 and 751, 949
// and 950. The limits do not fall the same way: 750 still belongs to the lower status, while 600
// already belongs to the higher one. Changing a comparison from "less" to "less or equal" shows up
// here.
TEST(ScoreComputing, TheLimitsOfEachStatusAreExact) {
    using enum ContractStatus;
    const std::pair<float, ContractStatus> cases[] = {{375, VeryPoor},  {376, Poor},   {500, Average},  {599, Average},
                                                      {600, Good},      {750, Good},   {751, VeryGood}, {875, VeryGood},
                                                      {949, Excellent}, {950, Perfect}};
    for (const auto& [score, status] : cases)
        EXPECT_EQ(ScoreComputing::GetContractStatus(0.9F, 0, score, 1000, 0.5), status) << score;
    // A full score does not help when the second argument is negative: the status drops to the
    // lowest.
    EXPECT_EQ(ScoreComputing::GetContractStatus(0.9F, -1, 1000, 1000, 0.5), VeryPoor);
    EXPECT_EQ(ScoreComputing::CalculateComfort(0.25F, 0.25F, 0.25F, 10), 8);
    // With the other arguments equal, raising the last from 5 to 50 takes the extra half off the
    // factor and leaves 1.
    EXPECT_EQ(ScoreComputing::PenaltyFactor(1, 2, 100, 5), 1.5);
    EXPECT_EQ(ScoreComputing::PenaltyFactor(1, 2, 100, 50), 1);
}

// Each band includes its upper limit. With limits 0.3, 0.6 and 1, the values 0.6 and 0.5 fall in
// band 1 and 0.61 in band 2, while 1.2 lies above the last limit and is counted as 0. The counts
// come in the order in which the bands first turn up: 1, 2, 0.
TEST(FlightReport, OnlyBoardedPassengersThinkButAllSpend) {
    PassengerReport boarded{.CountAsBoarded = true, .SpendingsByServiceTag = {{"food", 5}}};
    for (const float value : {0.6F, 0.61F, 1.2F, 0.5F})
        boarded.Emotions.push_back({PaxThoughtTarget::Density, Area::Gate, value});
    // Copied once the thoughts are filled in, so the late passenger carries the same four. If they
    // were counted, each number below would double. The spending is counted for both, 5 + 5 = 10.
    PassengerReport late = boarded;
    late.CountAsBoarded = false;
    const FlightReport report{.Passengers = {boarded, late}, .SatisfactionBands = {0.3F, 0.6F, 1}};
    FlightPerformanceRow row;
    report.AggregatePaxThoughts(row);
    report.AggregatePaxSpendings(row);

    std::vector<std::pair<int, int>> counts;
    for (const auto& thought : row.PaxThoughts) counts.emplace_back(thought.ThoughtSatisfaction, thought.ThoughtCount);
    EXPECT_EQ(counts, (decltype(counts){{1, 2}, {2, 1}, {0, 1}}));
    EXPECT_EQ(row.PaxSpendings.at(0).Amount, 10);
}

// Take-off pay is cut down to whole hundreds, so the model's limits of 1250 and 2250 come out as
// 1200 and 2200. Pay per passenger is cut to one decimal: 10 * 1.239 = 12.39 gives 12.3. For
// signing, seven flights of 1200 + 100 * 12.3 = 2430 make 17,010, a tenth of that is 1701, and
// 1700 is paid.
TEST_F(Contracts, PaymentsFollowTheRelationshipAndRoundAsAgreed) {
    const AircraftModel& jet = *TestAir()->DefaultAircraftModels()[0];
    EXPECT_EQ(ContractInfo::GetFlightReward(jet, -5, 1, 1, 1), 1200);
    EXPECT_EQ(ContractInfo::GetFlightReward(jet, 50, 1, 1, 1), 1400);
    EXPECT_EQ(ContractInfo::GetFlightReward(jet, 900, 1, 1, 1), 2200);
    EXPECT_EQ(ContractInfo::GetPAXReward(jet, 0, 1.239, 1, 1), 12.3);
    EXPECT_EQ(ContractInfo::GetPaymentAtContractSigning(7, jet, 1200, 12.3, 0.1, 1), 1700);
    EXPECT_EQ(ContractGenerator::GetContractDuration(12, 1, 250, 0), 6);
    EXPECT_EQ(ContractGenerator::GetContractDuration(12, 1, 500, 2), 12);
    EXPECT_EQ(PerformanceUtils::GetMinimumRequiredRanking(0), Ranking::C);
    EXPECT_EQ(PerformanceUtils::GetMinimumRequiredRanking(300), Ranking::B);
}

TEST_F(Contracts, ASlotTimeOfNoKnownPartOfTheDayHasNoHours) {
    EXPECT_NE(StateOfTheDayMethods::GetHours(SlotTime::AM), "");
    // Empties the list of errors, so that the comparison below sees just what the unknown value
    // reports.
    TakeErrors();
    EXPECT_EQ(StateOfTheDayMethods::GetHours(static_cast<SlotTime>(9)), "");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Could not find state of the day!"});
}

// Draws contracts while level and relationship rise, and checks rules that must hold whatever
// chance picks. A failure may therefore depend on the draw, and the loop stops at the first one.
TEST_F(Contracts, AThousandDrawnContractsAreValidAndCanBePlanned) {
    RampPlanning planning;
    std::set<std::string> services;
    for (int draw = 0; draw < 1000; ++draw) {
        // Experience comes at draws 249, 499, 749 and 999. The grant at 249 is the first, which is
        // why the check on luggage below covers the draws before it.
        if (draw % 250 == 249) PlayerLevelManager::Instance()->GrantExperience(300);
        const int relationship = draw / 2;
        const auto contract = ContractGenerator::Generate(Shop().Config(), TestAir(), {relationship, 0});
        ASSERT_TRUE(contract->GetTotalFlightCount() >= 1 && contract->GetTotalFlightCount() <= 10);
        // A contract has several flights or runs for several days, not both. The smaller of the
        // two being 1 also rules out a zero in either.
        ASSERT_EQ(std::min(contract->FlightCount(), contract->RegularContractDurationInDays()), 1);
        ASSERT_GT(contract->GetTotalProfitRounded(), contract->PaymentAtContractSigning());
        ASSERT_EQ(contract->Goals().size(), 1U);
        ASSERT_EQ(contract->Goals()[0].ObjectiveId, "take_off_delay");
        ASSERT_FALSE(draw < 249 && contract->HasService("luggage"));
        // Short haul asks for nothing. Otherwise there are two prerequisites, and the bool adds a
        // third when luggage is a service, so a medium-haul contract with luggage has 3.
        const std::size_t prerequisites =
            contract->IsOfHaulType(HaulType::ShortHaul) ? 0 : 2 + contract->HasService("luggage");
        ASSERT_EQ(contract->ContractPrerequisites().size(), prerequisites);
        services.insert(contract->NecessaryServicesIds().begin(), contract->NecessaryServicesIds().end());
        // The haul type serves as the ramp's id. The flights are all planned a day ahead, and the
        // count after the loop shows that the planning turned none of them away.
        planning.AddNewFlightsToPlanning(
            {Make<CommercialFlight>(ToString(contract->GetHaulType()), contract, GameDate::Now() + 86'400)});
    }
    // Exact equality asks for two things: both services came up at least once in the thousand
    // draws, and nothing else did.
    EXPECT_EQ(services, (std::set<std::string>{"fuel", "luggage"}));
    EXPECT_EQ(planning.Flights().Count(), 1000);
}

TEST_F(Contracts, ATemplateThatNoAirlineCanOfferIsTurnedDownAndReported) {
    const Ptr<ContractInfo> orphan = ContractInfo::LoadFromSerializer(
        {.ContractId = "orphan", .ContractType = ContractType::Charter, .SlotTime = SlotTime::AM, .FlightCount = 2});
    // With its one airline inactive, the game has nobody to give the template to, which names no
    // airline itself.
    PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport("test_air")->SetActive(false, false);
    TakeErrors();
    EXPECT_EQ(Shop().GenerateContract(*orphan), nullptr);
    EXPECT_FALSE(ContractManager::Instance()->GeneratedContracts.ContainsKey("orphan"));
    const std::vector<std::string> errors = TakeErrors();
    // Looks for the message among whatever was logged, since turning the template down may report
    // more than one error.
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& each) {
        return each.find("Invalid airline contract") != std::string::npos;
    })) << errors.size();

    // The names of the two kinds, and nothing for a number that names neither.
    EXPECT_NE(ContractInfo::ContractTypeToString(ContractType::Regular), "");
    EXPECT_EQ(ContractInfo::ContractTypeToString(static_cast<ContractType>(5)), "");
}

TEST_F(Contracts, ARefreshReplacesTheOffersAndKeepsWhatIsSigned) {
    ASSERT_EQ(Offers().size(), 8U);
    // The eight contracts on offer are no longer in the pool of ids that can still be drawn.
    EXPECT_EQ(Shop().AvailableContractIds().size(), 8667U - 8);
    // A copy of the row is kept, because the contract has to be compared with its terms after two
    // restarts.
    const ContractInfoRow before = Offers()[0]->Save();
    Signed().AddSignedContract(*Offers()[0]);
    ContractGeneration::RefreshContracts();
    EXPECT_EQ(Offers().size(), 7U);

    // Whole days count in the hours left, as after the device's clock was put back.
    const TimeSpan back = TimeSpan::FromMinutes(25 * 60 + 5);
    // The cooldown is one hour. With the clock 25 h 5 min behind, 26 h 5 min are left, and the
    // text must begin with 26h instead of dropping a whole day and showing 2h.
    WallClock::Advance(-back);
    EXPECT_EQ(Shop().GetNexRefreshRemainingTimeText().substr(0, 4), "26h ");
    // The clock goes forward again by the same span, or the cooldowns below would be measured from
    // the wrong time.
    WallClock::Advance(back);

    // A refresh that was bought survives a restart.
    Shop().ResetContractRefreshCooldown();
    EXPECT_EQ(Shop().GetNexRefreshRemainingTimeText(), "1h 0m 0s");
    // Two restarts check two saves. The first shows that the right to refresh is kept, and the
    // second, after the refresh has been used, that it is not handed out again.
    Reboot();
    ASSERT_TRUE(ContractGeneration::CanGenerate().Value());
    ContractGeneration::RefreshContracts();
    Reboot();

    EXPECT_FALSE(ContractGeneration::CanGenerate().Value());
    EXPECT_EQ(Offers().size(), 6U);
    EXPECT_EQ(Signed().UnlockedPlanningSlotsAmount(), 4);
    // Signed contracts are found by id, and the terms must match the row taken before the first
    // refresh. The contract also stays hidden, so it cannot be offered a second time.
    const Ptr<ContractInfo> after = Signed().GetContractSaveById(before.ContractId)->Info;
    EXPECT_TRUE(ContractManager::IsHidden(*after));
    EXPECT_EQ(after->PaymentPerPax(), before.PaymentPerPax);
    EXPECT_EQ(after->GetAircraftModel()->Name(), before.AircraftModelName);
    EXPECT_EQ(after->ContractPrerequisites().size(), before.ContractPrerequisites.size());

    // 61 steps of 60 seconds make 61 minutes, just past the hour that a refresh has to wait.
    RunFrames(61, 60);
    EXPECT_TRUE(ContractGeneration::CanGenerate().Value());
}

// The test content asks for two buildables, and the 3 given here is the level each must reach.
// Reaching it twice with "a" counts once, and "b" at level 2 does not count. Only when "b" gets to
// 3 are there two.
TEST_F(Contracts, AnUpgradePrerequisiteCountsEachBuildableOnce) {
    const RequiredPrerequisite required{Assets::Load<ContractPrerequisite>("test_upgrade"), 3};
    const auto reach = [](const char* uid, int level) {
        Saved<UpgradeTables>().AddEquipmentUpgrades({{{"speed", level, 0}, uid}});
    };
    reach("a", 3);
    reach("a", 3);
    reach("b", 2);
    EXPECT_FALSE(required.IsPrerequisiteFilled());
    reach("b", 3);
    EXPECT_TRUE(required.IsPrerequisiteFilled());
}

// Check-in alone reaches 1 before and after a bare ramp is added, so a poorer ramp does not pull
// the value down. The second list adds a security condition, and it fails at 1 although check-in
// would pass: one condition that falls short fails the list.
TEST_F(Contracts, ACapacityListHoldsEachKindOfCapacityAndSecurityCountsNothing) {
    const auto checkIn = Assets::Load<ContractPrerequisite>("test_check_in");
    const auto security = Assets::Load<ContractPrerequisite>("test_security");
    EXPECT_TRUE((RequiredPrerequisite{checkIn, 1}.IsPrerequisiteFilled())) << "the new airport's boarding desk";
    AddRamp();
    EXPECT_TRUE((RequiredPrerequisite{checkIn, 1}.IsPrerequisiteFilled())) << "a ramp without desks is not the best";
    EXPECT_TRUE((RequiredPrerequisite{security, 0}.IsPrerequisiteFilled()));
    EXPECT_FALSE((RequiredPrerequisite{security, 1}.IsPrerequisiteFilled()));
}

// The ids here come from the game's own content, not from the test airline's. The gate's rate is
// taken by the hour: 3.5 * 60 = 210, so 210 is met exactly and 211 is one too many.
TEST_F(Contracts, TheNewAirportsSecurityGateAndPassportControlCountForTheirConditions) {
    const auto filled = [](std::string_view id, int variable) {
        return RequiredPrerequisite{Assets::Load<ContractPrerequisite>(id), variable}.IsPrerequisiteFilled();
    };
    // One gate of 3.5 passengers a minute.
    EXPECT_TRUE(filled("security_throughput", 210));
    EXPECT_FALSE(filled("security_throughput", 211));
    EXPECT_TRUE(filled("own_passport_checkpoint", 1));
}

// A flight's id holds the time it was first planned for and stays as it is when the flight moves,
// because saves and lookups go by it. A newcomer at the old time would get the same id, so a
// counter is put in before the time.
TEST_F(Contracts, AMovedFlightKeepsItsIdAndItsOldTimeGetsAnother) {
    RampPlanning planning;
    const Ptr<CommercialFlight> moved = PlanCharter(planning)[0];
    const std::int64_t time = moved->TheoreticalLandingStartTime;
    planning.UpdatePlanningFlight(moved->FlightId(), time + 600);
    const auto added = Make<CommercialFlight>("ramp", moved->GetContractInfo(), time);
    planning.AddNewFlightsToPlanning({added});

    EXPECT_EQ(moved->FlightId(), fmt::format("ramp_charter_{}", time));
    EXPECT_EQ(added->FlightId(), fmt::format("ramp_charter_1_{}", time));
    EXPECT_FALSE(moved->IsCancelled);
    // A visit spans 10,800 seconds from the start of landing to the end of take-off, and moving a
    // flight shifts the end along with the start.
    EXPECT_EQ(moved->TheoreticalTakeOffEndTime, time + 600 + 10'800);
    // Flights are numbered by time, not by when they were made: the added one now lands 600
    // seconds earlier and comes first.
    EXPECT_EQ(moved->GetFlightNumberInContract(), 2);
}

// Follows one charter from a scored flight to its break and checks the money, the planning, the
// saved rows and the state after a restart against each other.
TEST_F(Contracts, AFlightIsScoredAndACancellationThatCannotBeMadeUpBreaksTheContract) {
    const Ptr<EngineRamp> ramp = AddRamp();
    const auto flights = PlanCharter(ramp->Planning);
    CommercialFlight& first = *flights[0];
    first.RealLandingStartTime = first.TheoreticalLandingStartTime + 90;
    first.RampWear = 0.5F;
    const PassengerReport passenger{.PassedCheckIn = true, .PassedSecurity = true, .PassedBoardingDesk = true};
    FlightPenaltyComputer& computer = *FlightPenaltyComputer::Instance();
    // A hundred passengers fill the test aircraft. Each has passed the checks on the way, so the
    // half-filled tank, the worn ramp and the late landing are what cost points.
    computer.ProcessPenalty(first, {.Fuel = 0.5F, .Passengers = std::vector(100, passenger)});

    // Services 400, objectives 500, timeliness 698 and comfort 250, where 0.7 * 2300 - 30 are needed.
    EXPECT_EQ(Signed().GetContractSaveById("charter")->FlightScoreSum, 1848);
    EXPECT_EQ(first.GetFlightCompletionStatus(), FlightCompletionStatus::Perfect);

    // It now lacks 1312 points, and two perfect flights bring 920.
    const std::int64_t dollars = CurrencyManager::GetAmount(CurrencyType::Dollar);
    // The cancelled flight brings nothing of its 1580 points. The first flight has 1848 - 1580 =
    // 268 to spare, which leaves 1312 missing. That is more than the two remaining flights can
    // add, so this one cancellation ends the contract.
    computer.ProcessPenaltyForCancelledFlight(*flights[1], FlightCancelReason::NoStairTruck);
    // The factor is 0.7 at a relationship of 0, but the contract adds back what the break cost.
    EXPECT_EQ(dollars - CurrencyManager::GetAmount(CurrencyType::Dollar), 702 + 4 * 500);
    // The flown and the cancelled flight stay on record. The break takes the last two out of both
    // the planning and the save.
    EXPECT_EQ(ramp->Planning.Flights().Count(), 2);
    EXPECT_EQ(Saved<FlightTable>().CountFlightsFromSave({}), 2);

    const FlightPerformanceRow saved =
        *Saved<FlightPerformanceQueries>().GetFlightPerformanceByFlightId(flights[1]->FlightId(), false);
    EXPECT_TRUE(saved.IsBreak() && saved.IsCancelled());
    EXPECT_EQ(saved.ContractBreakPenalty, 2702);
    EXPECT_EQ(saved.ContractBreakCancelledFlights, 2);

    Reboot();
    const Ptr<PlayerContractRow> contract = Signed().GetContractSaveById("charter");
    EXPECT_EQ(contract->GetState(), contracts::ContractState::Breakdown);
    // One flight was cancelled directly and two by the break. They do not enter the average delay,
    // which stays at the 90 seconds of the one that flew.
    EXPECT_EQ(contract->CancelledFlightsCount, 3);
    EXPECT_EQ(contract->GetAverageDelay(), 90);
    EXPECT_EQ(Signed().SignedActiveContractsAmount(), 0);
}

TEST_F(Contracts, ADelayObjectiveIsMeasuredAgainFromTheSavedFlightsAtEachStart) {
    const Ptr<EngineRamp> ramp = AddRamp();
    const auto contract = Shop().GenerateContract(*ContractGenerator::Generate(Shop().Config(), TestAir(), {0, 0}));
    Signed().AddSignedContract(*contract);
    const PassengerReport passenger{.PassedCheckIn = true, .PassedSecurity = true, .PassedBoardingDesk = true};
    for (int day = 1; day <= 2; ++day) {
        // One and a half hours late, then two: no aircraft flew, so the objective heard of neither.
        const auto late = Make<CommercialFlight>("ramp", contract, GameDate::Now() + day * 86'400);
        ramp->Planning.AddNewFlightsToPlanning({late});
        // Day 1 adds 3600 + 1800 seconds, which is 90 minutes, and day 2 adds 3600 + 3600, which
        // is 120. Their mean is the 105 minutes expected after the restart.
        late->RealTakeOffEndTime = late->TheoreticalTakeOffEndTime + 3'600 + day * 1'800;
        FlightPenaltyComputer::Instance()->ProcessPenalty(*late, {.Fuel = 1, .Passengers = {passenger}});
    }
    const std::string id = contract->Id();
    // Looks the objective up on each call, so the same lambda reaches the new object once the game
    // has restarted.
    const auto delay = [&] { return Signed().GetContractSaveById(id)->Objectives.at(0); };
    ASSERT_EQ(delay()->Data().Id(), "take_off_delay");
    EXPECT_EQ(delay()->Progress().Value(), 0);

    Reboot();
    // Progress is the allowed delay over the measured one. The allowance is drawn between 10 and
    // 20 minutes, so with 15 the progress would be 15 / 105, about 0.14.
    EXPECT_FLOAT_EQ(delay()->Progress().Value(), delay()->Data().Variable() / 105);
    EXPECT_EQ(delay()->ProgressToString(), "+105 min");
}

TEST_F(Contracts, AWearObjectiveShowsTheConditionLeftAsAWholePercentage) {
    const auto contract = Shop().GenerateContract(*ContractGenerator::Generate(Shop().Config(), TestAir(), {0, 0}));
    const Ptr<ContractObjective> condition =
        Assets::Load<ContractObjectiveData>("airfield_condition")->CreateRuntimeObject(contract);
    // The objective is created by hand here, so it has to be subscribed by hand too. Without this
    // the broadcasts would not reach it.
    condition->RegisterListeners();
    // What is left is shown, not the wear: 0.875 leaves 12.5 %, which rounds up to 13. The value
    // 0.5 has to come last, since the check after the loop expects it still to be there.
    for (const auto& [wear, shown] : {std::pair{0.25F, "75 %"}, {0.875F, "13 %"}, {0.5F, "50 %"}}) {
        Messenger::Broadcast(MessengerEvents::ContractWearChanged, contract->Id(), wear);
        EXPECT_EQ(condition->ProgressToString(), shown) << wear;
    }
    // A message about another contract must change nothing, even though a wear of 0 would be the
    // best value.
    Messenger::Broadcast(MessengerEvents::ContractWearChanged, std::string("another"), 0.0F);
    EXPECT_EQ(condition->Progress().Value(), 0.5F);
}

// Each unfuelled flight falls 80 short. Four of them bring 6000 of the 6320 needed, and the
// contract breaks. With one or two, the fuelled flights make up for the missing 80 or 160 points.
TEST_F(Contracts, AContractWhoseFuelNeverComesBreaksOnItsLastFlightAndOneFuelledOnMostDoesNot) {
    const PassengerReport passenger{.PassedCheckIn = true, .PassedSecurity = true, .PassedBoardingDesk = true};
    // An unfuelled flight that is otherwise perfect scores 1,500 of the 1,580 needed at a relationship of 0.
    const struct {
        std::vector<float> Fuel;
        bool Breaks;
    } cases[] = {{{0, 0, 0, 0}, true}, {{1, 0, 1, 1}, false}, {{0, 1, 1, 0}, false}};
    int number = 0;
    for (const auto& [fuel, breaks] : cases) {
        // The cases run in the same game, so each gets a contract id and a ramp of its own.
        const std::string id = fmt::format("charter{}", ++number);
        const Ptr<EngineRamp> ramp = AddRamp();
        const auto flights = PlanCharter(ramp->Planning, id);
        for (std::size_t i = 0; i < flights.size(); ++i) {
            // Checked before each flight, this shows that the break does not come early: while a
            // flight is left, the missing points could still be made up.
            ASSERT_NE(Signed().GetContractSaveById(id)->GetState(), contracts::ContractState::Breakdown)
                << id << " before flight " << i + 1;
            FlightPenaltyComputer::Instance()->ProcessPenalty(
                *flights[i], {.Fuel = fuel[i], .Passengers = std::vector(100, passenger)});
        }
        EXPECT_EQ(Signed().GetContractSaveById(id)->GetState() == contracts::ContractState::Breakdown, breaks) << id;
    }
}

// A service of no known kind counts as never given, and only asking for it alone is an error, reported once.
TEST_F(Contracts, AnUnknownServiceCountsAsNeverGivenAndIsReportedOnce) {
    const Ptr<EngineRamp> ramp = AddRamp();
    const auto flights = PlanCharter(ramp->Planning, "charter", {"fuel", "foo"});
    const PassengerReport passenger{.PassedCheckIn = true, .PassedSecurity = true, .PassedBoardingDesk = true};
    FlightPenaltyComputer& computer = *FlightPenaltyComputer::Instance();
    computer.ProcessPenalty(*flights[0], {.Fuel = 1, .Passengers = std::vector(100, passenger)});
    computer.ProcessPenalty(*flights[1], {.Fuel = 0.5F, .Passengers = std::vector(100, passenger)});
    // Drops what scoring may have reported, so the empty list after the average shows that the
    // average itself is silent.
    TakeErrors();

    const Ptr<PlayerContractRow> contract = Signed().GetContractSaveById("charter");
    // Each flight is averaged over its two services, the unknown one counting as 0: (1 + 0) / 2 =
    // 0.5 and (0.5 + 0) / 2 = 0.25, which makes 0.375 over both flights.
    EXPECT_FLOAT_EQ(contract->GetAverageServices(), 0.375F);
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_FLOAT_EQ(contract->GetAverageForService("fuel"), 0.75F);
    EXPECT_FLOAT_EQ(contract->GetAverageForService("foo"), 0);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(Contains(errors[0], "Could not find service foo")) << errors[0];
}

// Breaks a charter early, then collects its reward by hand and compares the experience gained with
// the money its flights earned.
TEST_F(Contracts, ABrokenContractPaysHalfTheExperienceOfWhatItsFlightsEarnedAndOnlyOnce) {
    const Ptr<EngineRamp> ramp = AddRamp();
    const auto flights = PlanCharter(ramp->Planning);
    const PassengerReport passenger{.PassedCheckIn = true, .PassedSecurity = true, .PassedBoardingDesk = true};
    // Half fuelled on a worn ramp: too few points to make up for a cancellation.
    flights[0]->RampWear = 0.5F;
    FlightPenaltyComputer& computer = *FlightPenaltyComputer::Instance();
    computer.ProcessPenalty(*flights[0], {.Fuel = 0.5F, .Passengers = std::vector(100, passenger)});
    computer.ProcessPenaltyForCancelledFlight(*flights[1], FlightCancelReason::NoStairTruck);

    const Ptr<PlayerContractRow> contract = Signed().GetContractSaveById("charter");
    ASSERT_EQ(contract->GetState(), contracts::ContractState::Breakdown);
    ASSERT_TRUE(contract->CanCollectReward());
    std::int64_t earned = 0;
    for (const FlightPerformanceRow& flight : PlayerContractManager::GetContractFlightSaves("charter"))
        earned += flight.TotalEarnings;
    // At least the first flight's take-off; the cancelled one earned nothing.
    ASSERT_GE(earned, 500);

    // Read right before collecting, so that experience gained earlier is not counted as part of
    // the reward.
    const std::int64_t before = PlayerLevelManager::Instance()->CurrentExperience();
    const auto airline = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport("test_air");
    airline->CollectReward(*contract);
    // 0.03 of each dollar, halved for the break.
    EXPECT_EQ(PlayerLevelManager::Instance()->CurrentExperience() - before,
              static_cast<std::int64_t>(std::ceil(static_cast<double>(earned) * 0.015 - 1e-6)));
    EXPECT_FALSE(contract->CanCollectReward());

    Reboot();
    EXPECT_FALSE(Signed().GetContractSaveById("charter")->CanCollectReward()) << "collected for good";
}

}  // namespace

}  // namespace paxhaven
