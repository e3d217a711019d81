#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/ptr.h"
#include "engine/tasks/task.h"

namespace paxhaven {

class CommercialEngineAircraft;
class CommercialFlight;
class EnginePassenger;
class IEngineAircraft;
class IFlight;

/// One stretch of a replay. Every flight in play is flown again from its final approach; then all the passengers go
/// through the terminal, one stage after the other. Only the last stretch hands what is under way to the frames: after
/// any other, the next one makes it anew.
class SubSimulation {
public:
    SubSimulation(std::int64_t start, std::int64_t end, bool isLast) : _start(start), _end(end), _isLast(isLast) {}

    /// Whether it has begun by `now`, and is neither over nor cancelled.
    static bool IsInPlay(const IFlight& flight, std::int64_t now);

    /// A step that fails is logged, and the others go on: the player must get back to the airport.
    Task<> Run(std::int64_t maximumDateForDailyChanges);

    void RequestLuggageService(std::int64_t time, const Ptr<CommercialEngineAircraft>& aircraft);
    void CollectLuggage(std::int64_t time, const CommercialEngineAircraft& aircraft);

private:
    using Aircraft = std::vector<Ptr<IEngineAircraft>>;
    using Passengers = std::vector<Ptr<EnginePassenger>>;
    /// True when the passenger is still in that stage at the end.
    using Stage = Function<bool(EnginePassenger&)>;

    /// Shows the text of that key for a frame, and then does the work.
    static Task<> Step(std::string key, Action work);
    void InitSimulation();
    void PayEquipmentsDailyCostsAndGetRentEarnings(std::int64_t maximumDate) const;
    void FillSimulationResultData() const;
    void LogSimulationDuration(std::int64_t realSeconds) const;
    void HandOver() const;
    void ResetSimulationData();

    // sub_simulation_aircraft.cpp
    Task<> SimulateAircraft();
    void SimulateAircraft(const Ptr<IEngineAircraft>& aircraft);
    void SimulateRemainingGeneralAviationFlights(std::int64_t firstFlightStartTime, Aircraft setAside);
    /// Gives each ramp that a light aircraft of the replay left its next flight, when nothing was estimated.
    void ScheduleAfterReplayedDepartures() const;

    // sub_simulation_passengers.cpp
    void AddOnDeparturePassengers(const Ptr<CommercialFlight>& flight);
    void SimulateAlmostArrivingFlights();
    Task<> SimulateOnDeparturePassengers();
    Task<> SimulateOnArrivalPassengers();
    void SimulateLuggageService();
    Task<> SimulateOnDeparturePassengersShopping();
    void SimulateShopping() const;
    void InitCurrentlyBoardingPassengers() const;
    void EarnFlightPaxMoney() const;
    static void EarnShopMoney();
    /// Gives those who have finished the stage.
    Passengers Advance(const Passengers& passengers, const Stage& stage) const;
    void SpawnPassenger(const Ptr<EnginePassenger>& passenger) const;
    void UpdatePaxSimulationStatus(std::string_view passengersState) const;

    /// Game times. What happened up to the start is in the save already.
    const std::int64_t _start, _end;
    const bool _isLast;
    /// In the order of their planned landings.
    Aircraft _aircraft;
    std::vector<Ptr<CommercialEngineAircraft>> _airliners;
    /// Of those in play when the stretch began, whatever became of them since.
    std::ptrdiff_t _airlinersToSimulate = 0, _lightAircraftToSimulate = 0;
    Aircraft _stillInPlay;
    Passengers _onDeparture, _onArrival;
    std::unordered_map<const IFlight*, Passengers> _afterPoliceControlPassengersWithLuggage;
    std::multimap<std::int64_t, Ptr<CommercialEngineAircraft>> _flightsToSimulateLuggage;
};

}  // namespace paxhaven
