/*
 * Drives the queue simulation from its smallest piece up: one line with one desk, the choice
 * between lines, the rules of gates and waiting areas, whole airport runs, and last the figures
 * and texts drawn from passengers who have left. Time is a plain number handed to Refresh or
 * stepped by SimulationMain::Run, so each expected moment can be worked out by hand. The times a
 * passenger records on its way feed the queuing totals.
 */
#include <gtest/gtest.h>

#include "simulation/queues/result_formats.h"
#include "simulation/queues/simulation_main.h"

namespace paxhaven::tarmacia {
namespace {

// The flight lands at 0, so its parking duration, counted from zero, is the limit after which the
// passenger is too late.
Ptr<TobrelPassenger> DepartingPassenger(std::int64_t limit, int index = 0) {
    Flight flight;
    flight.LandingTime = 0;
    flight.ParkingDurationSec = limit;
    auto passenger = Make<TobrelPassenger>(flight, 0, true, index, PassengerArrivingStatus::Normal);
    // These tests put the passenger straight into a line, so its entry into the check-in area has
    // to be recorded here.
    passenger->EnterWaitingArea(WaitingAreaType::CheckIn);
    return passenger;
}

QueuingSystem::Parameters Desks(int id, int count, double processTime = 60) {
    // Gives each of the count desks the same service time; the id is what an area later finds the
    // system by.
    return {id, std::vector<ProcessDesk::Parameters>(static_cast<std::size_t>(count), {processTime})};
}

TEST(QueueSimulator, ADeskReleasesItsPassengerAtTheFirstStepAfterTheServiceEnds) {
    QueuingLine line(ProcessDesk({60}, true));
    line.AddPassenger(DepartingPassenger(10'000));
    std::int64_t released = -1;
    // Service starts at 0 and ends at 60. Steps of 7 reach 56, too early, then 63. The bound of
    // 140 ends the loop if nobody is released, leaving -1.
    for (std::int64_t time = 0; time <= 140 && released < 0; time += 7)
        if (!line.Refresh(time).empty()) released = time;
    EXPECT_EQ(released, 63);
}

TEST(QueueSimulator, APassengerTooLateLeavesOnlyOnceItReachesTheHeadOfTheLine) {
    QueuingLine line(ProcessDesk({60}, true));
    const auto first = DepartingPassenger(10'000, 0), second = DepartingPassenger(10'000, 1),
               late = DepartingPassenger(30, 2);
    // One desk serves in order: first holds it from 0 to 60 and second from 60 to 120, while late,
    // whose limit is 30, stands behind them.
    line.AddPassengers({first, second, late});
    EXPECT_TRUE(line.Refresh(0).empty());
    // Its limit has passed, but it stands behind one who is waiting for the desk.
    EXPECT_TRUE(line.Refresh(40).empty());
    EXPECT_EQ(line.Refresh(60), std::vector{first});
    // The refresh that frees second also brings late to the head, so both come out of one call, in
    // queue order, and late never takes the desk.
    EXPECT_EQ(line.Refresh(120), (std::vector{second, late}));
    EXPECT_TRUE(late->MissedPlane());
    EXPECT_EQ(late->ExitTime, 120);
    EXPECT_FALSE(second->MissedPlane());
    // Counts calls to Refresh, at 0, 40, 60 and 120, not the passengers handled.
    EXPECT_EQ(line.RefreshNumber, 4);
}

TEST(QueueSimulator, APassengerJoinsTheFirstOfTheShortestLinesCountingABusyDesk) {
    std::vector<QueuingLine> lines;
    lines.emplace_back(ProcessDesk({60}, true));
    lines.emplace_back(ProcessDesk({60}, true));
    // A tie goes to the earlier line. The result points into the vector, so the vector must not
    // grow while it is in use.
    EXPECT_EQ(QueuingSystem::GetShortestPassengerLine(lines), &lines[0]);

    lines[0].AddPassenger(DepartingPassenger(10'000));
    lines[0].Refresh(0);  // at the desk now, with nobody queuing behind
    EXPECT_EQ(QueuingSystem::GetShortestPassengerLine(lines), &lines[1]);
}

TEST(QueueSimulator, OpenTimeCountsOnlyTheIntervalsAfterTheFirstRefresh) {
    QueuingSystem system(Desks(0, 1));
    for (const std::int64_t time : {0, 5, 10}) system.Refresh(time);
    // The refreshes span ten seconds but the total holds five, so it is not simply the last time
    // less the first.
    EXPECT_EQ(system.OpenTimeSec, 5);
}

TEST(QueueSimulator, AGateIsOpenFromBoardingStartUntilDeparture) {
    AirportArea::Parameters parameters{{{WaitingAreaType::BoardingGate, {Desks(4, 1)}}}};
    BoardingGateArea gates(parameters, AirportAreaType::Gates);
    auto flight = Make<Flight>();
    // Must equal the id given to Desks above, since the gate is opened and queried by that number.
    flight->BoardingGateId = 4;
    const WaitingArea& gate = *gates.GetWaitingArea(WaitingAreaType::BoardingGate);
    // The times sit on both edges: open at the boarding start itself, closed at the departure
    // itself. They rise, and the same area is kept, so the last case also proves that an open gate
    // is shut again.
    const struct {
        std::int64_t time;
        bool open;
    } cases[] = {{flight->BoardingStartTime() - 1, false},
                 {flight->BoardingStartTime(), true},
                 {flight->DepartureTime() - 1, true},
                 {flight->DepartureTime(), false}};
    for (const auto& [time, open] : cases) {
        gates.RefreshBoardingGatesStatus(time, {flight});
        EXPECT_EQ(gate.IsOpened(4), open) << time;
    }
}

TEST(QueueSimulator, AWaitingAreaRefusesTwoSystemsWithOneId) {
    // The ids alone clash; the differing desk counts do not tell the systems apart. An unknown id,
    // such as 7 below, raises the same error.
    EXPECT_THROW(WaitingArea({WaitingAreaType::CheckIn, {Desks(1, 1), Desks(1, 2)}}), InvalidOperationError);
    WaitingArea area({WaitingAreaType::CheckIn, {Desks(1, 1)}});
    EXPECT_THROW(area.OpenSystem(7), InvalidOperationError);
}

// Holds airport parameters that a test can use as they are or refit with desks through RunDay.
class QueueRun : public ::testing::Test {
protected:
    QueueRun() {
        _parameters.Init();
        _parameters.FlightScheduleParameters.PassengerFlowOnDepartureParameters.emplace();
        _parameters.FlightScheduleParameters.PassengerFlowOnArrivalParameters.emplace();
    }

    // Replaces the systems of each waiting area of this type in the three areas; a type found in
    // none changes nothing.
    void SetDesks(WaitingAreaType type, std::vector<QueuingSystem::Parameters> systems) {
        // The list holds pointers because a list of the parameters themselves would hold copies,
        // and the edits would be lost.
        for (AirportArea::Parameters* area :
             {&_parameters.CheckInParameters, &_parameters.SecurityParameters, &_parameters.GateAreaParameters})
            for (WaitingArea::Parameters& waiting : area->WaitingAreaParameters)
                if (waiting.Type == type) waiting.QueuingSystemParameters = systems;
    }

    /// A morning flight of 180 seats boarding at gate 0, and a day long enough for all of it.
    SimulationResults RunDay(int checkInDesks) {
        // Each call replaces all three sets of desks and builds a new flight and airport, so a
        // test can run it twice and compare the results.
        SetDesks(WaitingAreaType::CheckIn, {Desks(0, checkInDesks, 90)});
        SetDesks(WaitingAreaType::Security, {Desks(0, 4, 20)});
        SetDesks(WaitingAreaType::BoardingGate, {Desks(0, 2, 5)});
        auto flight = Make<Flight>();
        flight->Aircraft = {"A320", 180};
        flight->LandingTime = 3600;
        flight->ParkingDurationSec = 7200;
        Airport airport(_parameters, {flight});
        // Steps by 5 from 0 to 14,400, beyond the 3600 + 7200 = 10,800 at which the flight's
        // parking ends.
        return SimulationMain::Run({0, 14'400, 5, 3600}, airport);
    }

    Airport::Parameters _parameters;
};

TEST_F(QueueRun, TheDefaultRangeTakesASnapshotAtMidnightAndOneAtTheEnd) {
    Airport airport(_parameters, {});
    const SimulationResults results = SimulationMain::Run({}, airport);
    const auto& snapshots = results.AirportData.PeriodicDataList;
    ASSERT_EQ(snapshots.size(), 2U);
    EXPECT_EQ(snapshots[0].StartTime, 0);
    EXPECT_EQ(snapshots[0].EndTime, 0);
    // The first snapshot has no length, so the second starts at the same 0.
    EXPECT_EQ(snapshots[1].StartTime, 0);
    EXPECT_EQ(snapshots[1].EndTime, 900);
}

TEST_F(QueueRun, ARangeThatEndsBeforeItStartsIsOneSnapshotAndAStillStepIsRefused) {
    Airport airport(_parameters, {});
    const SimulationResults results = SimulationMain::Run({21'600, -10, 5, 1800}, airport);
    ASSERT_EQ(results.AirportData.PeriodicDataList.size(), 1U);
    // With no step to simulate, the closing snapshot ends one step before the start: 21,600 - 5.
    EXPECT_EQ(results.AirportData.PeriodicDataList[0].EndTime, 21'595);
    EXPECT_THROW(SimulationMain::Run({0, 900, 0, 1800}, airport), std::invalid_argument);
}

TEST_F(QueueRun, TooFewCheckInDesksMakePassengersMissTheirFlight) {
    const SimulationResults one = RunDay(1), six = RunDay(6);
    const LeftPassengersDepartureRelevantData& few = one.LeftPassengersDepartureData;
    const LeftPassengersDepartureRelevantData& enough = six.LeftPassengersDepartureData;
    EXPECT_EQ(few.Passengers(), 180);
    EXPECT_EQ(enough.Passengers(), 180);
    // At 90 seconds each, one desk can serve at most 120 people in 10,800 seconds, so at least 60
    // of the 180 fail; six desks need only 2700 seconds for them all.
    EXPECT_GT(few.TotalMissedFlight(), 50);
    EXPECT_EQ(enough.TotalMissedFlight(), 0);
    EXPECT_GT(few.AverageQueuingDuration(), enough.AverageQueuingDuration());
    EXPECT_GT(enough.AverageQueuingDuration(), 0);
    EXPECT_EQ(six.AirportData.TotalDeparturePaxIn(), 180);
}

TEST(QueueResults, APassengerWhoQueuedNowhereAddsNoQueuingTime) {
    Airport::Parameters parameters;
    parameters.Init();
    parameters.FlightScheduleParameters.PassengerFlowOnDepartureParameters.emplace();
    parameters.FlightScheduleParameters.PassengerFlowOnArrivalParameters.emplace();
    auto flight = Make<Flight>();
    const Airport airport(parameters, {flight});
    LeftPassengersDepartureRelevantData data(airport);

    TobrelPassenger missed(*flight, 0, true, 0, PassengerArrivingStatus::Early);
    missed.MissPlane(100);
    TobrelPassenger served(*flight, 0, true, 1, PassengerArrivingStatus::Late);
    served.EnterWaitingArea(WaitingAreaType::CheckIn);
    served.EnterQueuingSystem(10);
    // Queues for 261 - 10 = 251 seconds, an odd number, so that halving it shows whether the
    // fraction is kept.
    served.LeaveQueuingSystem(261);
    served.EmbarkInPlane(300);
    data.Refresh(missed);
    data.Refresh(served);

    const auto& stats = data.StatsByFlights.at(flight->Id());
    EXPECT_EQ(stats.TotalQueuingDuration, 251);
    EXPECT_EQ(stats.TotalMissedFlight(), 1);
    EXPECT_EQ(data.TotalMissedFlightEarly(), 1);
    // Whole seconds per flight, but not overall.
    EXPECT_EQ(stats.AverageQueuingDuration(), 125);
    // The passenger who never queued adds 0 to the sum but still counts in the divisor: 251 / 2 is
    // 125.5 here and 125 per flight.
    EXPECT_DOUBLE_EQ(data.AverageQueuingDuration(), 125.5);
}

TEST(QueueResults, DurationsReadInMinutesAndSecondsAndAnAverageOverNobodyReadsAsNone) {
    using gdview::ResultFormats;
    // Seconds are rounded before the split, so 89.6 becomes 90 and reads 1:30. They are not
    // padded: 125 gives 2:5.
    const struct {
        double seconds;
        std::string_view longForm, compact;
    } cases[] = {
        {150, "2min30sec", "2:30"}, {125, "2min5sec", "2:5"}, {89.6, "1min30sec", "1:30"}, {0, "0min0sec", "0:0"}};
    for (const auto& [seconds, longForm, compact] : cases) {
        EXPECT_EQ(ResultFormats::MinutesSeconds(seconds, false), longForm) << seconds;
        EXPECT_EQ(ResultFormats::MinutesSeconds(seconds, true), compact) << seconds;
    }
    EXPECT_EQ(ResultFormats::MinutesSeconds(std::nan(""), false), "n/a");
    EXPECT_EQ(ResultFormats::OneDecimal(0.0 / 0.0), "n/a");
    EXPECT_EQ(ResultFormats::Whole(2.5), "3");
}

TEST(QueueResults, ASaturationReadsAsAWholePercentageBlankWhenNoneAndNoneWhereItCannotBeTold) {
    using gdview::ResultFormats;
    // Blank depends on the rounded percentage, so 0.000001 is blank too. Values above 1 are not
    // capped.
    const struct {
        double saturation;
        std::string_view shown;
    } cases[] = {{0, ""}, {0.000001, ""}, {0.555, "56%"}, {1.2, "120%"}, {std::nan(""), "n/a"}};
    for (const auto& [saturation, shown] : cases) EXPECT_EQ(ResultFormats::Percentage(saturation), shown) << saturation;
}

TEST(QueueResults, OnlyASaturationBeyondEightTenthsIsColoured) {
    using gdview::ResultFormats;
    EXPECT_FALSE(ResultFormats::SaturationColor(0.8));
    EXPECT_FALSE(ResultFormats::SaturationColor(0));
    // Exactly 1.0 still keeps half the green; anything tested above it has none.
    EXPECT_EQ(ResultFormats::SaturationColor(1.0)->g, 0.5F);
    EXPECT_EQ(ResultFormats::SaturationColor(1.01)->g, 0);
}

}  // namespace
}  // namespace paxhaven::tarmacia
