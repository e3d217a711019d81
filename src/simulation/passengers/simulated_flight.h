/*
 * Plain records of a flight and of a passenger, with times in seconds. A flight stores its landing
 * and its durations, and derives departure and boarding from them on each call, so changing one
 * field moves the times that rest on it. A passenger enters an area, enters its queue, leaves the
 * queue and then the area, and ends with an exit time and whether it took the plane.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/enum.h"
#include "simulation/passengers/temporal_flow.h"

namespace paxhaven {

class AircraftModel;
class CommercialFlight;

ENUM(PassengerArrivingStatus, Early, Normal, Late);

/// The records of the flow models, which know only counts and times: nothing in them has a place or walks.
namespace tarmacia {

// The order matters: a haul type is cast to these numbers, and the letter of a flight's id is
// picked by them.
enum class FlightType { ShortHaul, MediumHaul, LongHaul };
ENUM(WaitingAreaType, None, CheckIn, Security, PoliceControl, BoardingGate);

struct Aircraft {
    std::string Name;
    int Pax = 0;
};

struct Flight {
    Flight() = default;
    explicit Flight(const CommercialFlight& flight);
    void SetAircraftModel(const AircraftModel& model);

    std::int64_t DepartureTime() const { return LandingTime + ParkingDurationSec; }
    std::int64_t BoardingStartTime() const { return DepartureTime() - BoardingDurationSec; }
    std::int64_t DisembarkationStartTime() const { return LandingTime; }
    int Pax() const { return Aircraft.Pax; }
    /// Such as "S12-180P-4H". It seeds the pace at which its passengers disembark.
    std::string Id() const;
    std::string Name() const;

    std::int64_t FlightNumber = 0;
    tarmacia::Aircraft Aircraft;
    FlightType Type = FlightType::ShortHaul;
    int BoardingGateId = 0;
    // With these defaults departure is 900 + 14400 = 15300, and boarding starts at 15300 - 1800 =
    // 13500.
    std::int64_t LandingTime = 900;
    std::int64_t BoardingDurationSec = 1800;
    std::int64_t ParkingDurationSec = 14400;
};

class TobrelPassenger {
public:
    TobrelPassenger(const Flight& flight, std::int64_t spawnTime, bool isDeparture, int passengerIndex,
                    PassengerArrivingStatus arrivingStatus);
    static std::string GetPassengerId(std::string_view flightId, bool isDeparture, int passengerIndex);

    void EnterWaitingArea(WaitingAreaType type) { _waitingArea = type; }
    void EnterQueuingSystem(std::int64_t time) { _systemEntryTime = time; }
    /// These two throw outside a waiting area.
    void LeaveQueuingSystem(std::int64_t time);
    void LeaveWaitingArea();
    void MissPlane(std::int64_t time);
    void EmbarkInPlane(std::int64_t time);
    void LeaveAirport(std::int64_t time) { ExitTime = time; }

    // ExitTime is -1 until the passenger leaves, so one who is still inside has not missed the
    // plane.
    bool MissedPlane() const { return ExitTime >= 1 && !TookPlane; }
    /// These two give -1 for none.
    std::int64_t GetQueuingTime(WaitingAreaType type) const;
    int GetWaitingSystemId(WaitingAreaType type) const {
        return type == WaitingAreaType::BoardingGate ? _boardingGateId : -1;
    }

    // Declared before Id, which the constructor builds from it: members are initialised in this
    // order.
    std::string FlightId;
    std::string Id;
    bool IsDeparture;
    PassengerArrivingStatus ArrivingStatus;
    std::int64_t SpawnTime;
    std::int64_t FlightEmbarkLimitTime;
    std::int64_t ExitTime = -1;
    bool TookPlane = false;

private:
    int _boardingGateId;
    WaitingAreaType _waitingArea = WaitingAreaType::None;
    std::int64_t _systemEntryTime = 0;
    std::map<WaitingAreaType, std::int64_t> _queuingTimes;
};

}  // namespace tarmacia

using PassengerFlow = TemporalFlow<Ptr<tarmacia::TobrelPassenger>>;

}  // namespace paxhaven
