#pragma once

#include <vector>

#include "simulation/passengers/simulated_flight.h"

namespace paxhaven {

class PaxDensityInfo;

/// When a flight's departing passengers reach the terminal: an early, a normal and a late group, each at its own rate.
class PassengerFlowComputerOnDeparture {
public:
    struct Parameters {
        Parameters() = default;
        explicit Parameters(const PaxDensityInfo& info);

        float EarlyPassengersPrc = 0.2F, LatePassengersPrc = 0.1F;
        float EarlyPeriodPrc = 0.2F, LatePeriodPrc = 0.2F;
        float SpawnDurationRelativeToFlightParkingTime = 0.5F;
        std::int64_t StartToArriveBeforeLandingSec = 300;
    };

    PassengerFlowComputerOnDeparture(Parameters parameters, tarmacia::Flight flight);

    const tarmacia::Flight& Flight() const { return _flight; }
    std::int64_t SpawnDurationSec() const { return _spawnDurationSec; }
    std::int64_t SpawnStartTime() const { return _flight.LandingTime - _parameters.StartToArriveBeforeLandingSec; }
    std::int64_t SpawnEndTime() const { return SpawnStartTime() + SpawnDurationSec(); }
    std::int64_t FlightDeparture() const { return _flight.DepartureTime(); }

    // The three groups: how long each comes for, and how many it brings. Shares of whole numbers, so not whole.
    double EarlyPeriodDuration() const;
    double LatePeriodDuration() const;
    double NormalPeriodDuration() const { return SpawnDurationSec() - EarlyPeriodDuration() - LatePeriodDuration(); }
    double EarlyTimeLimit() const { return SpawnStartTime() + EarlyPeriodDuration(); }
    double LateTimeLimit() const { return SpawnEndTime() - LatePeriodDuration(); }
    double EarlyPassengers() const;
    double LatePassengers() const;
    double NormalPassengers() const { return _flight.Pax() - EarlyPassengers() - LatePassengers(); }

    int GetPassengersArrived(std::int64_t time) const;
    int GetPassengersInAirportOrPlane(std::int64_t time) const {
        return time < FlightDeparture() ? GetPassengersArrived(time) : 0;
    }
    PassengerArrivingStatus GetPassengerArrivingStatus(std::int64_t time) const;
    /// Those who come after `from`, up to and including `to`.
    PassengerFlow GetPassengerDepartureFlow(std::int64_t from, std::int64_t to) const;

private:
    Parameters _parameters;
    tarmacia::Flight _flight;
    /// Worked out once: the flow asks for it several times for each second of the window.
    std::int64_t _spawnDurationSec;
};

/// When each arriving passenger leaves the aircraft. Computing it reseeds the shared generator.
class PassengerFlowComputerOnArrival {
public:
    static constexpr char DisembarkationSpeedKey[] = "Disembarkation";

    struct Parameters {
        Parameters() = default;
        explicit Parameters(const AircraftModel& model);

        float MinDisembarkationDuration = 3, MaxDisembarkationDuration = 5;
    };

    /// With `precompute`, the times are counted from the landing and kept for the last two operations.
    PassengerFlowComputerOnArrival(Parameters parameters, tarmacia::Flight flight, bool precompute);

    const tarmacia::Flight& Flight() const { return _flight; }
    std::vector<std::int64_t> GetArrivalSpawnTimes(std::int64_t disembarkationStart) const;
    /// From `from` up to but not including `to`.
    std::vector<int> GetFlowIndexesBetween(std::int64_t from, std::int64_t to) const;
    PassengerFlow GetPassengerDisembarkationFlow(std::int64_t from, std::int64_t to) const;

private:
    Parameters _parameters;
    tarmacia::Flight _flight;
    std::vector<std::int64_t> _flowTimes;
};

}  // namespace paxhaven
