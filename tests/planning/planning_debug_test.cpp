/*
 * Runs the developer's planning scene over a booted airport and checks its made-up ramps, flights
 * and contracts. The fixture fixes the clock, opens the scene and keeps the debug model holder,
 * through which the tests reach contracts, flights and ramps. Flights tie these together: their
 * number per contract decides which contracts are still listed and how many flights a charter has
 * left. The tests remove, cancel and place flights, then press L to rebuild the lists. Expected
 * times follow from the simulated clock, so it is set before anything is made up.
 */
#include <gmock/gmock.h>

#include "airlines/contracts/contract_info.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "devtools/scenes/developer_scenes.h"
#include "economy/wallet/financial_operation.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "foundation/core/developer_mode.h"
#include "planning/screen/holders/debug_model_holders.h"
#include "planning/screen/holders/planning_binder.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

/// The developer's planning without a save, over a running airport, on Monday 2 March 2026 at 09:00.
class PlanningWithoutASave : public RunningGameTest {
protected:
    void SetUp() override {
        WallClock::Simulate(DateTime::Utc(2026, 3, 2, 9));
        DeveloperMode::SetLaunchOption(true);
        Boot();
        SeeTheDaysCalendars();
        DeveloperScenes::Open("PlanningDebug");
        RunFrames(10);
        // The running game has a planning holder of its own, so the debug one is picked out by its
        // flag.
        for (const Ref<PlanningModelHolder>& holder : FindObjectsOfType<PlanningModelHolder>(Inactive::Include))
            if (holder->IsDebug()) _models = holder;
        ASSERT_TRUE(_models);
    }
    // The launch option is static and outlives the fixture, so it is switched off for the tests
    // that follow.
    void TearDown() override { DeveloperMode::SetLaunchOption(false); }

    DebugContractModelHolder& Contracts() const {
        // A cast to a reference throws when the holder is of another type, so a wrong holder fails
        // the test at once.
        return dynamic_cast<DebugContractModelHolder&>(_models->Contracts());
    }
    DebugFlightModelHolder& Flights() const { return dynamic_cast<DebugFlightModelHolder&>(_models->Flights()); }
    DebugRampModelHolder& Ramps() const { return dynamic_cast<DebugRampModelHolder&>(_models->Ramps()); }
    static DebugFlightToRampApplier& Applier() {
        return *FindObjectOfType<DebugFlightToRampApplier>(Inactive::Include);
    }

    std::vector<std::string> ContractIds() const {
        std::vector<std::string> ids;
        for (const ContractModel& contract : Contracts().CurrentContractModels()) ids.push_back(contract.Id);
        return ids;
    }
    const ContractModel& Listed(const std::string& id) const {
        const auto& listed = Contracts().CurrentContractModels();
        // The id must be in the list, as the result of the search is dereferenced directly. The
        // reference points into the holder's list, so callers look the contract up again after a
        // change, or copy it.
        return *std::ranges::find(listed, id, &ContractModel::Id);
    }
    static void Press(Key key) {
        // Press and release get a frame each, so the game can see the key go down before it comes
        // up.
        Input::Push(KeyChanged{key, true});
        RunFrames(1);
        Input::Push(KeyChanged{key, false});
        RunFrames(1);
    }

    Ref<PlanningModelHolder> _models;
};

TEST_F(PlanningWithoutASave, EveryRampGetsTheSameMadeUpDaysFromTwoDaysAgoAndNoOtherPlanningSeesThem) {
    const DateTime now = WallClock::Now();
    // Two days before 2 March is midnight on 28 February, 57 hours before the simulated now.
    const DateTime base = WallClock::Today().AddDays(-2);
    const std::vector<std::string> turns{"coralwing_daily", "fernway_charter", "sunwick_charter"};
    ASSERT_EQ(Ramps().RampModels().size(), 3U);
    for (const Ptr<RampModel>& ramp : Ramps().RampModels()) {
        const std::vector<FlightModel>& flights = Flights().FlightsByRamp(ramp->RampUid);
        ASSERT_EQ(flights.size(), 10U) << ramp->Name;
        for (int i = 0; i < 10; ++i) {
            const FlightModel& flight = flights[i];
            EXPECT_EQ(flight.Id, std::to_string(i));
            // The three contracts take turns, so each ramp gets four flights of the first (0, 3, 6
            // and 9) and three of each other.
            EXPECT_EQ(flight.ContractId, turns[i % 3]);
            const TimeSpan stay = flight.StayDuration;
            EXPECT_EQ(stay.TotalSeconds(), Contracts()
                                               .RetrieveContractInfoFromContractModel(flight.ContractId)
                                               ->GetAircraftModel()
                                               ->AircraftType()
                                               ->TotalStayDuration());
            // Each flight is placed by its own stay plus a gap of 600 seconds. With a stay of 3000
            // seconds, flight 2 would land 2 * 3600 seconds after the base, at 02:00.
            EXPECT_EQ(flight.LandingTime, base + TimeSpan::FromSeconds(i * (stay.TotalSeconds() + 600)));
            EXPECT_EQ(flight.TakeOffTime, flight.LandingTime + stay);
            // A flight that has landed is locked, but it counts as completed only once it has
            // taken off. One on its stand at 09:00 is therefore locked without being Good.
            EXPECT_EQ(flight.Locked, flight.LandingTime < now);
            EXPECT_EQ(flight.CompletionStatus == FlightCompletionStatus::Good, flight.TakeOffTime < now);
        }
    }
    // A light aircraft's stand set without a uid or a number shows as a short-haul ramp numbered by its place.
    const RampModel& stand = *Ramps().RampModels().back();
    // The uid falls back to the place counted from zero, the number to the place counted from one.
    EXPECT_EQ(stand.RampUid, "2");
    EXPECT_EQ(stand.Id, 3);
    EXPECT_EQ(stand.Haul, HaulType::ShortHaul);

    Flights().ForceRefresh();
    EXPECT_EQ(Flights().GetAllFlights().size(), 30U) << "made up again, not added";
    EXPECT_EQ(Flights().FlightsByRamp("debug_ramp_1").size(), 10U);

    // The planning screen's binder, as the auto-planning finds it, still hands out the game's holders and applier.
    ASSERT_TRUE(PlanningBinder::Instance());
    EXPECT_FALSE(PlanningBinder::Models().IsDebug());
    // A pointer cast gives null for another type, which shows that the applier handed out is not
    // the debug one.
    EXPECT_EQ(dynamic_cast<DebugFlightToRampApplier*>(&PlanningBinder::RampModelBinder()), nullptr);
}

TEST_F(PlanningWithoutASave, ContractsLeaveAsTheirFlightsAreMadeUpAndComeBackWithL) {
    // The daily contract has flights, and the nine of the nine-flight charter are all made up; nine of the twelve of
    // the other charter are.
    EXPECT_EQ(ContractIds(), (std::vector<std::string>{"sunwick_charter", "skerry_week", "glacia_pair"}));
    // Three ramps with three flights each use up nine of the twelve.
    EXPECT_EQ(Listed("sunwick_charter").RemainingFlights, 3);
    // Four are taken though three are left, to reach the floor of zero. The contract stays listed
    // at zero, so it can still be looked up.
    for (int taken = 0; taken < 4; ++taken) Contracts().ExtractFlightFromContract(Listed("sunwick_charter"));
    EXPECT_EQ(Listed("sunwick_charter").RemainingFlights, 0) << "never below none";
    Contracts().ExtractFlightFromContract(Listed("skerry_week"));
    EXPECT_EQ(Listed("skerry_week").RemainingFlights, 5) << "a regular contract is placed whole";

    std::vector<std::int64_t> fees;
    // The subscription is kept in a variable for as long as fees are awaited. The list it writes
    // to is declared first and so outlives it.
    const Subscription paying = Contracts().CancellationSucceeded().Subscribe(
        [&](const FinancialOperation& fee) { fees.push_back(fee.Value); });
    Listed("glacia_pair").CancelContract();
    EXPECT_EQ(ContractIds(), (std::vector<std::string>{"sunwick_charter", "skerry_week"}));
    EXPECT_EQ(fees, (std::vector<std::int64_t>{-1000}));

    // A regular contract leaves the list whole and its ramp's row; a charter's flight leaves the list on every ramp
    // that has a flight of its number, and that ramp's row.
    Flights().RemoveFlightsFromRamp("0", "coralwing_daily", "debug_ramp_1");
    // The contract's count drops to zero for the whole planning, while only the named ramp's row
    // loses its four flights, from ten to six. The other ramp keeps its ten.
    EXPECT_EQ(Flights().GetFlightsInPlanning("coralwing_daily"), 0);
    EXPECT_EQ(Flights().FlightsByRamp("debug_ramp_1").size(), 6U);
    EXPECT_EQ(Flights().FlightsByRamp("debug_ramp_2").size(), 10U);
    Flights().RemoveFlightsFromRamp("2", "sunwick_charter", "debug_ramp_2");
    // Flight numbers repeat on every ramp, so removing number 2 takes one flight from each of the
    // three: 9 - 3 = 6.
    EXPECT_EQ(Flights().GetFlightsInPlanning("sunwick_charter"), 6);
    EXPECT_EQ(Flights().FlightsByRamp("debug_ramp_2").size(), 9U);

    Press(Key::L);
    // The daily contract is back because it has no flights left in the planning, and the cancelled
    // pair returns as well. The nine-flight charter stays out, its flights all still being placed.
    EXPECT_EQ(ContractIds(),
              (std::vector<std::string>{"coralwing_daily", "sunwick_charter", "skerry_week", "glacia_pair"}));
    // Counted afresh from the planning as 12 - 6, whatever was extracted before.
    EXPECT_EQ(Listed("sunwick_charter").RemainingFlights, 6);
}

TEST_F(PlanningWithoutASave, ARegularContractTakesAFlightADayOnItsRampForItsWholeDuration) {
    // A copy, because placing the contract and refreshing the list further down take it out of the
    // list.
    const ContractModel contract = Listed("skerry_week");
    ASSERT_EQ(contract.RegularContractDurationInDays, 5);
    const Ptr<RampModel> ramp = Ramps().FindRamp("debug_ramp_1");
    // 3 March at 08:00, which is after the simulated now and inside the contract's morning slot.
    // The refused cases below each move away from this one: to 14:00, to 1 March, or to no ramp.
    const DateTime landing = WallClock::Today().AddDays(1).AddHours(8);
    const FlightModel flight = Flights().GetFromContract(contract).LandingAt(landing);
    const TimeModel now{WallClock::Now()};
    EXPECT_FALSE(Applier().CanFlightByPlaced(flight.LandingAt(landing.AddHours(6)), ramp, contract, now))
        << "in the afternoon, out of its morning slot";
    EXPECT_FALSE(Applier().CanFlightByPlaced(flight.LandingAt(landing.AddDays(-2)), ramp, contract, now))
        << "in the past";
    EXPECT_FALSE(Applier().CanFlightByPlaced(flight, nullptr, contract, now));
    ASSERT_TRUE(Applier().CanFlightByPlaced(flight, ramp, contract, now));

    Applier().AddOrUpdateFlightToRamp(flight, *ramp, contract, {});
    // The id is made of the ramp, the contract and the first landing. All five days share it, so
    // it names the whole placement and not a single flight.
    const std::string id = fmt::format("debug_ramp_1_skerry_week_{}", landing.ToUnixSeconds());
    std::vector<FlightModel> placed;
    for (const FlightModel& each : Flights().FlightsByRamp("debug_ramp_1"))
        if (each.ContractId == "skerry_week") placed.push_back(each);
    ASSERT_EQ(placed.size(), 5U);
    for (int day = 0; day < 5; ++day) {
        EXPECT_EQ(placed[day].Id, id);
        EXPECT_EQ(placed[day].LandingTime, landing.AddDays(day));
        EXPECT_EQ(placed[day].TakeOffTime, landing.AddDays(day) + flight.StayDuration);
        // The counter runs down by one a day, from FlightCount on the first to FlightCount - 4 on
        // the fifth.
        EXPECT_EQ(placed[day].FlightCounter, contract.FlightCount - day);
    }
    // The ramp's own row holds just the five placed flights, apart from the made-up ones that
    // FlightsByRamp also returns.
    EXPECT_EQ(Ramps().FindRamp("debug_ramp_1")->Flights.size(), 5U) << "the ramp's row takes them too";
    // Now that it has flights in the planning, the regular contract drops out when the list is
    // rebuilt.
    Contracts().ForceRefresh();
    EXPECT_EQ(ContractIds(), (std::vector<std::string>{"sunwick_charter", "glacia_pair"}));

    Press(Key::L);
    // The ramp is looked up again after the reload, as the earlier pointer may not be the one now
    // in use.
    EXPECT_TRUE(Ramps().FindRamp("debug_ramp_1")->Flights.empty()) << "the ramps as set in the scene";
}

}  // namespace
}  // namespace paxhaven
