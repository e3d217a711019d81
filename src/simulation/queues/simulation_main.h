/*
 * Declares the inputs of a queue simulation and the records it leaves behind. SimulationMain::Run
 * takes the parameters and an airport, and returns a SimulationResults with three parts: snapshots
 * of the whole airport over time, and per-flight tallies of departing and arriving passengers who
 * left. Snapshots are copies and stay valid as the airport changes. The tallies learn their
 * flights at construction and grow by one passenger at a time, and their overall figures are
 * worked out on each call.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "simulation/queues/queue_model.h"

namespace paxhaven::tarmacia {

// Run throws when DeltaTimeSec is below 1, and with a negative DurationSec it saves a single
// snapshot without taking a step.
struct SimulationParameters {
    /// Seconds of the simulated day, 0 being midnight.
    std::int64_t StartTime = 0;
    // A duration of 0 still runs one step, at StartTime.
    std::int64_t DurationSec = 900;
    /// At least 1.
    int DeltaTimeSec = 5;
    /// A snapshot is taken at every step time that is a multiple of this.
    std::int64_t SaveResultsStepSec = 1800;
};

/// A waiting area's figures when a snapshot was taken: counts now, and flows and means since the last snapshot.
struct WaitingAreaRelevantData {
    WaitingAreaRelevantData() = default;
    explicit WaitingAreaRelevantData(const WaitingArea& area);

    int PassengersArrived = 0;
    int ProcessedPassengers = 0;
    int PassengersCount = 0;
    int PassengersInQueue = 0;
    int PassengersInProcessDesk = 0;
    std::vector<int> SystemsIds;
    std::vector<double> Saturations;
    std::vector<double> AveragePaxInTheLines;
    std::vector<double> AverageQueuingTimeSecs;
    std::vector<int> PassengerInSystems;
    double AverageSaturationCoeff = 0;
    double AveragePaxInTheLine = 0;
    double AverageQueuingTimeSec = 0;
    double PaxCompletion = 0;
};

// PeriodicData fills this by position, departures first; swapping the two fields would silently
// swap the figures.
struct AirportAreaRelevantData {
    int DeparturePassengersEntered = 0;
    int ArrivalPassengersEntered = 0;
};

// Keeps the snapshots in the order they were saved, along with the highest head count among them.
class AirportRelevantData {
public:
    struct PeriodicData {
        PeriodicData(std::int64_t start, std::int64_t end, const Airport& airport);

        // The figure by which the peak is chosen, both directions together.
        int TotalPassengers() const { return ArrivalPassengers + DeparturePassengers; }
        int DeparturePaxIn() const;
        int ArrivalPaxIn() const;
        const AirportAreaRelevantData& GetAirportAreaData(AirportAreaType type) const;
        const WaitingAreaRelevantData& GetWaitingAreaData(WaitingAreaType type) const;

        std::int64_t StartTime;
        std::int64_t EndTime;
        int ArrivalPassengers;
        int DeparturePassengers;
        OrderedMap<WaitingAreaType, WaitingAreaRelevantData> WaitingAreaDataDict;
        OrderedMap<AirportAreaType, AirportAreaRelevantData> AirportAreaDataDict;
    };

    void SaveSnapShot(std::int64_t start, std::int64_t end, const Airport& airport);

    int TotalDeparturePaxIn() const;
    int TotalArrivalPaxIn() const;
    int DeparturePassengersOnPeak() const;
    int ArrivalPassengersOnPeak() const;

    // Add through SaveSnapShot, not directly, or MaxPassengers no longer matches the list and Peak
    // may find nothing or the wrong entry.
    std::vector<PeriodicData> PeriodicDataList;
    // Stays 0 until the first snapshot.
    int MaxPassengers = 0;

private:
    // The pointer leads into PeriodicDataList and holds only until the list next grows, since a
    // vector may move its elements.
    const PeriodicData* Peak() const;
};

/// Per flight, the departing passengers who left the airport: boarded or too late.
class LeftPassengersDepartureRelevantData {
public:
    struct StatsByFlight {
        StatsByFlight();

        int TotalPassengers() const;
        int TotalMissedFlight() const;
        /// In whole seconds.
        double AverageQueuingDuration() const;

        // Covers check-in, security and the boarding gate; time queuing at police control is not
        // in it.
        std::int64_t TotalQueuingDuration = 0;
        OrderedMap<PassengerArrivingStatus, int> PassengersCountDict;
        // A subset of PassengersCountDict: whoever is counted here is also counted there under the
        // same status, so no count here exceeds its counterpart.
        OrderedMap<PassengerArrivingStatus, int> MissFlightCount;
    };

    // Fixes the set of flights; one added to the airport later has no entry for its passengers.
    explicit LeftPassengersDepartureRelevantData(const Airport& airport);

    // Does the same as RefreshStatsByFlight, so a passenger goes through one of the two, not both.
    void Refresh(const TobrelPassenger& passenger) { RefreshStatsByFlight(passenger); }
    void RefreshStatsByFlight(const TobrelPassenger& passenger);

    std::int64_t Passengers() const;
    std::int64_t PassengersEarly() const {
        return Count(&StatsByFlight::PassengersCountDict, PassengerArrivingStatus::Early);
    }
    std::int64_t PassengersNormal() const {
        return Count(&StatsByFlight::PassengersCountDict, PassengerArrivingStatus::Normal);
    }
    std::int64_t PassengersLate() const {
        return Count(&StatsByFlight::PassengersCountDict, PassengerArrivingStatus::Late);
    }
    std::int64_t TotalMissedFlight() const;
    std::int64_t TotalMissedFlightEarly() const {
        return Count(&StatsByFlight::MissFlightCount, PassengerArrivingStatus::Early);
    }
    std::int64_t TotalMissedFlightNormal() const {
        return Count(&StatsByFlight::MissFlightCount, PassengerArrivingStatus::Normal);
    }
    std::int64_t TotalMissedFlightLate() const {
        return Count(&StatsByFlight::MissFlightCount, PassengerArrivingStatus::Late);
    }
    /// Not a number when nobody left.
    double AverageQueuingDuration() const;

    OrderedMap<std::string, StatsByFlight> StatsByFlights;

private:
    std::int64_t Count(OrderedMap<PassengerArrivingStatus, int> StatsByFlight::* counts,
                       PassengerArrivingStatus status) const;
};

/// Per flight, the arriving passengers who left the airport.
class LeftPassengersArrivalRelevantData {
public:
    struct StatsByFlight {
        /// In whole seconds.
        double AverageTimeInAirport() const;

        int TotalPassengers = 0;
        // The sum of exit time minus spawn time, from which both averages are derived.
        std::int64_t TotalTimeInAirport = 0;
    };

    explicit LeftPassengersArrivalRelevantData(const Airport& airport);

    void Refresh(const TobrelPassenger& passenger) { RefreshStatsByFlight(passenger); }
    void RefreshStatsByFlight(const TobrelPassenger& passenger);

    std::int64_t TotalPassengers() const;
    /// Not a number when nobody left.
    double AverageSpentTimeInAirportTime() const;

    OrderedMap<std::string, StatsByFlight> StatsByFlights;
};

// The airport is needed up front for its flight ids; AirportData starts empty and fills during the
// run.
struct SimulationResults {
    explicit SimulationResults(const Airport& airport)
        : LeftPassengersDepartureData(airport), LeftPassengersArrivalData(airport) {}

    AirportRelevantData AirportData;
    LeftPassengersDepartureRelevantData LeftPassengersDepartureData;
    LeftPassengersArrivalRelevantData LeftPassengersArrivalData;
};

// Keeps no state of its own, but the run changes the airport it is given: flows are processed and
// counters reset. A second run therefore needs another airport.
class SimulationMain {
public:
    /// Steps a fresh airport from the start to the last step time within the duration.
    static SimulationResults Run(const SimulationParameters& parameters, Airport& airport);
};

}  // namespace paxhaven::tarmacia
