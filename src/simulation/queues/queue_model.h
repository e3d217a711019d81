#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "simulation/passengers/passenger_flow_computers.h"

namespace paxhaven::tarmacia {

/// The queue simulator: how a terminal's desks get through a schedule's passengers. It knows only counts, whole
/// seconds and first-come-first-served lines; nobody walks, and nothing takes room.

enum class AirportAreaType { None, CheckIn, Security, Gates };

/// Check-in, security and boarding see only departing passengers; police control sees only arriving ones.
bool IsDepartureArea(WaitingAreaType type);

struct Constants {
    /// The waiting areas of each area, in order: security holds the departures' check and the arrivals' police side
    /// by side.
    static const OrderedMap<AirportAreaType, std::vector<WaitingAreaType>>& WaitingAreasTypesDict();
};

using PassengerPtr = Ptr<TobrelPassenger>;

class ProcessDesk {
public:
    struct Parameters {
        /// The seconds that one passenger takes at the desk.
        double ProcessTime = 60;
    };

    ProcessDesk(Parameters parameters, bool open);

    /// These two forget the flights the desk was open for.
    void Open();
    void Close();
    void Open(const std::string& flightId);
    /// Closes the desk once it is open for no flight any more, so a desk open for every flight closes at once.
    void Close(const std::string& flightId);

    bool IsOpened() const { return _open; }
    /// Open for every flight when it lists none.
    bool IsOpened(const std::string& flightId) const;
    bool IsAvailable() const { return _open && !_passenger; }
    bool IsProcessing() const { return static_cast<bool>(_passenger); }
    double ProcessTime() const { return _parameters.ProcessTime; }
    const PassengerPtr& GetPassenger() const { return _passenger; }

    /// Throws on a busy or closed desk.
    void StartProcess(PassengerPtr passenger, std::int64_t time);
    /// The passenger whose service is over by `time`, if any.
    PassengerPtr Refresh(std::int64_t time);
    PassengerPtr FinishProcess(std::int64_t time);

private:
    Parameters _parameters;
    bool _open = false;
    std::vector<std::string> _flightIds;
    PassengerPtr _passenger;
    std::int64_t _startTime = 0;
};

/// One line in front of one desk.
class QueuingLine {
public:
    explicit QueuingLine(ProcessDesk desk) : _desk(std::move(desk)) {}

    int NPax() const { return static_cast<int>(_queue.size()); }
    /// Counts the desk as one more when it cannot take the next passenger.
    int NPaxWithCheckIn() const { return NPax() + (_desk.IsAvailable() ? 0 : 1); }
    void AddPassenger(PassengerPtr passenger) { _queue.push_back(std::move(passenger)); }
    void AddPassengers(const std::vector<PassengerPtr>& passengers);

    /// Those who left the line, served or too late, in the order in which they left.
    std::vector<PassengerPtr> Refresh(std::int64_t time);

    void ResetCounters();
    double AveragePaxInLine() const;
    double AverageWaitingTimeSec() const { return AveragePaxInLine() * _desk.ProcessTime(); }

    bool IsOpened() const { return _desk.IsOpened(); }
    bool IsOpened(const std::string& flightId) const { return _desk.IsOpened(flightId); }
    void Open() { _desk.Open(); }
    void Close() { _desk.Close(); }
    void Open(const std::string& flightId) { _desk.Open(flightId); }
    void Close(const std::string& flightId) { _desk.Close(flightId); }
    const ProcessDesk& GetProcessDesk() const { return _desk; }

    std::int64_t RecordPassengerSum = 0;
    int RefreshNumber = 0;

private:
    std::deque<PassengerPtr> _queue;
    ProcessDesk _desk;
};

/// Desks of one kind side by side, each with its line.
class QueuingSystem {
public:
    struct Parameters {
        int Id = 0;
        std::vector<ProcessDesk::Parameters> ProcessDeskParameters;
    };

    explicit QueuingSystem(const Parameters& parameters);

    int Id() const { return _id; }
    int NServer() const { return static_cast<int>(_lines.size()); }

    void AddPassenger(PassengerPtr passenger, std::int64_t time);
    /// The first of the lines with the fewest passengers, counting a desk that cannot take one.
    static QueuingLine* GetShortestPassengerLine(std::vector<QueuingLine>& lines);
    PassengerFlow Refresh(std::int64_t time);

    bool IsOpened() const;
    bool IsOpened(const std::string& flightId) const;
    void Open();
    void Close();
    void Open(const std::string& flightId);
    void Close(const std::string& flightId);

    void ResetCounters();
    double GetSaturation() const;
    double GetAverageProcessTimeSec() const;
    double GetAveragePaxPerLine() const;
    double GetAverageWaitingTime() const;
    int GetProcessedPassengers() const { return _processed; }
    int GetTotalPassengersInWaitingLine() const { return _inSystem; }
    int GetPassengersInProcessDesk() const;

    std::int64_t OpenTimeSec = 0;

private:
    int _id;
    std::vector<QueuingLine> _lines;
    std::int64_t _lastRefreshTime = 0;
    int _entered = 0, _inSystem = 0, _processed = 0;
};

/// Where passengers wait to be let into one of its systems.
class WaitingArea {
public:
    struct Parameters {
        WaitingAreaType Type = WaitingAreaType::None;
        std::vector<QueuingSystem::Parameters> QueuingSystemParameters;
    };

    /// Throws when two systems share an id.
    explicit WaitingArea(const Parameters& parameters);

    WaitingAreaType Type() const { return _type; }
    std::vector<int> QueuingSystemIds() const;
    bool IsOpened(int id) const;

    PassengerFlow ProcessFlow(const PassengerFlow& flow, std::int64_t time);
    /// The open system with the fewest passengers, the first on a tie.
    QueuingSystem* FindLessBusyAndAvailableSystem();

    /// These throw for an id that the area lacks.
    void OpenSystem(int id);
    void CloseSystem(int id);
    void OpenSystem(int id, const std::string& flightId);
    void CloseSystem(int id, const std::string& flightId);

    void ResetCounters();
    int GetPassengerArrived() const { return _entered; }
    int GetPassengerProcessed() const;
    int GetTotalPassengersInArea() const;
    int GetTotalPassengersInProcessDesk() const;
    int GetTotalPassengersQueuing() const;
    double GetAverageProcessTime() const;
    std::vector<double> GetSaturations() const;
    std::vector<double> GetAverageQueuingTimes() const;
    std::vector<double> GetAveragePaxPerLines() const;
    std::vector<std::int64_t> GetSystemOpeningDuration() const;
    std::vector<int> GetPassengersInSystems() const;
    double GetAverageSaturation() const;
    double GetAverageQueuingTime() const;
    double GetAveragePaxPerLine() const;

private:
    QueuingSystem& System(int id);
    /// Weighted by how long each system was open.
    template <class Of>
    double OpenTimeWeighted(Of of) const;

    WaitingAreaType _type;
    OrderedMap<int, QueuingSystem> _systems;
    std::vector<PassengerPtr> _waiting;
    int _entered = 0;
};

class AirportArea {
public:
    struct Parameters {
        std::vector<WaitingArea::Parameters> WaitingAreaParameters;
    };

    AirportArea(const Parameters& parameters, AirportAreaType type);
    virtual ~AirportArea() = default;

    AirportAreaType Type() const { return _type; }
    virtual PassengerFlow ProcessDepartureFlow(const PassengerFlow& flow, std::int64_t time);
    virtual PassengerFlow ProcessArrivalFlow(const PassengerFlow& flow, std::int64_t time);
    PassengerFlow ProcessFlow(const PassengerFlow& flow, bool isDeparture, std::int64_t time);
    std::vector<WaitingArea*> GetWaitingAreas(bool isDeparture);
    std::vector<const WaitingArea*> GetWaitingAreas(bool isDeparture) const;
    WaitingArea* GetWaitingArea(WaitingAreaType type);
    const WaitingArea* GetWaitingArea(WaitingAreaType type) const;

    void ResetCounters();
    int GetDeparturePassengers() const;
    int GetArrivalPassengers() const;

    int DeparturePassengersEntered = 0;
    int ArrivalPassengersEntered = 0;

private:
    AirportAreaType _type;
    std::vector<WaitingArea> _waitingAreas;
};

class CheckInArea final : public AirportArea {
public:
    using AirportArea::AirportArea;
    /// Arriving passengers leave the airport from here.
    PassengerFlow ProcessArrivalFlow(const PassengerFlow& flow, std::int64_t time) override;
};

class BoardingGateArea final : public AirportArea {
public:
    using AirportArea::AirportArea;
    /// Departing passengers who are served here board their aircraft.
    PassengerFlow ProcessDepartureFlow(const PassengerFlow& flow, std::int64_t time) override;
    /// Opens each gate's system for the flights boarding at it, and closes a gate that no flight boards at.
    void RefreshBoardingGatesStatus(std::int64_t time, const std::vector<Ptr<Flight>>& flights);
};

/// The flights and the passengers they bring and take away.
class FlightSchedule {
public:
    struct Parameters {
        std::optional<PassengerFlowComputerOnDeparture::Parameters> PassengerFlowOnDepartureParameters;
        std::optional<PassengerFlowComputerOnArrival::Parameters> PassengerFlowOnArrivalParameters;
    };

    explicit FlightSchedule(const Parameters& parameters, const std::vector<Ptr<Flight>>& flights = {});

    /// Once per flight object.
    void AddFlight(const Ptr<Flight>& flight);
    void RemoveFlight(const Ptr<Flight>& flight);
    void ClearFlights();
    bool Contains(const Ptr<Flight>& flight) const;
    const std::vector<Ptr<Flight>>& GetFlights() const { return _flights; }

    PassengerFlow GetPassengerDepartureFlow(std::int64_t from, std::int64_t to) const;
    PassengerFlow GetPassengerArrivalFlow(std::int64_t from, std::int64_t to) const;

private:
    Parameters _parameters;
    std::vector<std::pair<Ptr<Flight>, PassengerFlowComputerOnDeparture>> _departures;
    std::vector<std::pair<Ptr<Flight>, PassengerFlowComputerOnArrival>> _arrivals;
    std::vector<Ptr<Flight>> _flights;
};

class Airport {
public:
    struct Parameters {
        /// One waiting area of each kind that each area holds, none with a system, and an empty schedule.
        void Init();

        AirportArea::Parameters CheckInParameters, SecurityParameters, GateAreaParameters;
        FlightSchedule::Parameters FlightScheduleParameters;
    };

    Airport(const Parameters& parameters, const std::vector<Ptr<Flight>>& flights);

    /// Those who left the airport during the step: boarded, too late, or arrived and gone.
    PassengerFlow ProcessPassengerDepartureFlow(std::int64_t previous, std::int64_t current);
    PassengerFlow ProcessPassengerArrivalFlow(std::int64_t previous, std::int64_t current);

    void ResetCounters();
    int GetDeparturePassengers() const;
    int GetArrivalPassengers() const;
    const std::vector<Ptr<Flight>>& Flights() const { return _schedule.GetFlights(); }
    CheckInArea& GetCheckInArea() { return _checkIn; }
    AirportArea& GetSecurityArea() { return _security; }
    BoardingGateArea& GetGateArea() { return _gates; }
    const CheckInArea& GetCheckInArea() const { return _checkIn; }
    const AirportArea& GetSecurityArea() const { return _security; }
    const BoardingGateArea& GetGateArea() const { return _gates; }

private:
    FlightSchedule _schedule;
    CheckInArea _checkIn;
    AirportArea _security;
    BoardingGateArea _gates;
};

namespace tobrel {

/// The share of the desks' time that the passengers take: arrivals per second times the service time, per desk.
double GetSaturationCoeff(int servers, double processTime, int passengersIn, double period);

}  // namespace tobrel

}  // namespace paxhaven::tarmacia
