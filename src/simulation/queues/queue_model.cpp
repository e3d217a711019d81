/*
 * Simulates passengers queuing through an airport in time steps: desks serve one passenger at a
 * time, lines feed desks, systems group lines, waiting areas choose a system, and areas chain
 * waiting areas. A step starts in Airport, which pulls the passengers of a time span from the
 * schedule and hands the flow from area to area; what one area returns is the input of the next.
 * Departures go check-in, security, gates, and arrivals go the other way. Passengers are shared
 * objects that carry their own missed-flight state, which decides who goes on. Steps must come in
 * rising time order, since durations are differences between the times passed in.
 */
#include "simulation/queues/queue_model.h"

#include <algorithm>

#include <fmt/format.h>
#include "engine/core/errors.h"

namespace paxhaven::tarmacia {

// Splits the waiting areas into the two directions. Whatever is not listed here, such as
// PoliceControl, is treated as an arrival area, so a new departure type must be added to this
// test.
bool IsDepartureArea(WaitingAreaType type) {
    return type == WaitingAreaType::CheckIn || type == WaitingAreaType::Security ||
           type == WaitingAreaType::BoardingGate;
}

const OrderedMap<AirportAreaType, std::vector<WaitingAreaType>>& Constants::WaitingAreasTypesDict() {
    // A function-local static is built on the first call, so other static objects can use it
    // without depending on initialization order. Airport::Parameters::Init looks up its three area
    // types here with at(), so each needs an entry.
    static const OrderedMap<AirportAreaType, std::vector<WaitingAreaType>> types{
        {AirportAreaType::CheckIn, {WaitingAreaType::CheckIn}},
        {AirportAreaType::Security, {WaitingAreaType::Security, WaitingAreaType::PoliceControl}},
        {AirportAreaType::Gates, {WaitingAreaType::BoardingGate}},
    };
    return types;
}

// Desks.

ProcessDesk::ProcessDesk(Parameters parameters, bool open) : _parameters(parameters) {
    open ? Open() : Close();
}

// Opens the desk to every flight: an open desk with an empty flight list has no restriction.
// Clearing the list is therefore what lifts an earlier limit to certain flights.
void ProcessDesk::Open() {
    _open = true;
    _flightIds.clear();
}

// Stops the desk for every flight but leaves _passenger alone, so someone already being served
// still finishes in a later Refresh.
void ProcessDesk::Close() {
    _open = false;
    _flightIds.clear();
}

// Restricts the desk to listed flights. On a desk open to all, the first call narrows it to that
// one flight; later calls widen the list. The search keeps ids unique, so repeating the call at
// each step does not grow the list.
void ProcessDesk::Open(const std::string& flightId) {
    if (std::ranges::find(_flightIds, flightId) == _flightIds.end()) _flightIds.push_back(flightId);
    _open = true;
}

// The desk shuts when its last listed flight goes. With flights A and B listed, closing A leaves
// it open for B. The empty test matters because an open desk with an empty list would serve every
// flight; it also means that this call shuts a desk that was open to all.
void ProcessDesk::Close(const std::string& flightId) {
    std::erase(_flightIds, flightId);
    if (_flightIds.empty()) _open = false;
}

bool ProcessDesk::IsOpened(const std::string& flightId) const {
    return _open && (_flightIds.empty() || std::ranges::find(_flightIds, flightId) != _flightIds.end());
}

// Takes over the passenger and notes the start time from which Refresh measures the service. The
// desk must be available, so callers test IsAvailable first, as QueuingLine::Refresh does.
void ProcessDesk::StartProcess(PassengerPtr passenger, std::int64_t time) {
    if (!IsAvailable()) throw InvalidOperationError("Cannot Start process (process desk not available)");
    _passenger = std::move(passenger);
    _startTime = time;
}

// Returns the passenger whose service is over, or an empty pointer. With a ProcessTime of 30 and a
// start at 100, a refresh at 129 returns nothing and one at 130 returns the passenger.
PassengerPtr ProcessDesk::Refresh(std::int64_t time) {
    if (_passenger && _parameters.ProcessTime <= static_cast<double>(time - _startTime)) return FinishProcess(time);
    return {};
}

// Needs a passenger at the desk, which Refresh checks before calling. The leaving time is that of
// the refresh, not start plus ProcessTime, so it is as coarse as the simulation step.
PassengerPtr ProcessDesk::FinishProcess(std::int64_t time) {
    _startTime = 0;
    // The exchange empties the desk and keeps the passenger in one move, so the next in line can
    // start in the same refresh.
    PassengerPtr passenger = std::exchange(_passenger, {});
    passenger->LeaveQueuingSystem(time);
    return passenger;
}

// Lines.

void QueuingLine::AddPassengers(const std::vector<PassengerPtr>& passengers) {
    for (const PassengerPtr& passenger : passengers) AddPassenger(passenger);
}

// Advances the line by one step and returns those who leave it, whether served or too late. At
// most one passenger finishes and one starts per call, so the step length limits how many a desk
// can serve.
std::vector<PassengerPtr> QueuingLine::Refresh(std::int64_t time) {
    std::vector<PassengerPtr> left;
    // The desk goes first: a passenger who finishes now frees it for the head of the queue below.
    if (PassengerPtr served = _desk.Refresh(time)) left.push_back(std::move(served));
    // A closed line with nobody queuing returns before the sampling at the end, so idle closed
    // periods do not pull down the average line length.
    if (_queue.empty() && !_desk.IsOpened()) return left;

    // Only the head may start; one who is too late leaves when it reaches the head.
    while (!_queue.empty()) {
        const PassengerPtr& head = _queue.front();
        // The limit itself is still in time: with a limit of 500, the head may start at 500 and is
        // late at 501. WaitingArea::ProcessFlow applies the same boundary.
        if (head->FlightEmbarkLimitTime >= time) {
            if (_desk.IsAvailable()) {
                _desk.StartProcess(head, time);
                _queue.pop_front();
            }
            break;
        }
        // head refers to the front element, so it must be copied into the result before pop_front
        // destroys that element. The loop then looks at the next passenger, which clears a run of
        // late ones in a single refresh.
        head->MissPlane(time);
        left.push_back(head);
        _queue.pop_front();
    }
    // One sample per refresh, taken after the moves above. AveragePaxInLine divides the sum by the
    // number of samples, so the two must change together.
    RecordPassengerSum += NPax();
    ++RefreshNumber;
    return left;
}

void QueuingLine::ResetCounters() {
    RecordPassengerSum = 0;
    RefreshNumber = 0;
}

// Mean of the samples since the last reset: samples of 2, 4 and 3 give 9 / 3 = 3. Without samples
// the result is 0 rather than a division by zero.
double QueuingLine::AveragePaxInLine() const {
    return RefreshNumber == 0 ? 0 : static_cast<double>(RecordPassengerSum) / RefreshNumber;
}

// Systems.

QueuingSystem::QueuingSystem(const Parameters& parameters) : _id(parameters.Id) {
    _lines.reserve(parameters.ProcessDeskParameters.size());
    for (const ProcessDesk::Parameters& desk : parameters.ProcessDeskParameters)
        _lines.emplace_back(ProcessDesk(desk, true));
    Open();
}

// Needs at least one line, or there would be no shortest line to join. WaitingArea::ProcessFlow
// ensures this by choosing only opened systems, and a system without lines is never opened.
void QueuingSystem::AddPassenger(PassengerPtr passenger, std::int64_t time) {
    passenger->EnterQueuingSystem(time);
    GetShortestPassengerLine(_lines)->AddPassenger(std::move(passenger));
    ++_entered;
    ++_inSystem;
}

// Returns null without lines. The strict comparison gives ties to the earliest line. Closed lines
// need no test, because the system opens and closes its lines together.
QueuingLine* QueuingSystem::GetShortestPassengerLine(std::vector<QueuingLine>& lines) {
    QueuingLine* shortest = nullptr;
    for (QueuingLine& line : lines)
        if (!shortest || line.NPaxWithCheckIn() < shortest->NPaxWithCheckIn()) shortest = &line;
    return shortest;
}

PassengerFlow QueuingSystem::Refresh(std::int64_t time) {
    // The whole interval since the last refresh counts as open if the system is open now:
    // refreshes at 100 and 110 add 10 seconds. The test on _lastRefreshTime keeps a first refresh
    // from counting all the time since zero.
    if (_lastRefreshTime > 0 && IsOpened()) OpenTimeSec += time - _lastRefreshTime;
    PassengerFlow left;
    for (QueuingLine& line : _lines) {
        for (PassengerPtr& passenger : line.Refresh(time)) {
            // Those who missed their flight leave the system without having been processed, so
            // they lower _inSystem but do not raise _processed.
            if (!passenger->MissedPlane()) ++_processed;
            left.Add(time, std::move(passenger));
            --_inSystem;
        }
    }
    _lastRefreshTime = time;
    return left;
}

// One opened line is enough for the system to count as opened.
bool QueuingSystem::IsOpened() const {
    return std::ranges::any_of(_lines, [](const QueuingLine& line) { return line.IsOpened(); });
}

bool QueuingSystem::IsOpened(const std::string& flightId) const {
    return std::ranges::any_of(_lines, [&](const QueuingLine& line) { return line.IsOpened(flightId); });
}

void QueuingSystem::Open() {
    for (QueuingLine& line : _lines) line.Open();
}

void QueuingSystem::Close() {
    for (QueuingLine& line : _lines) line.Close();
}

void QueuingSystem::Open(const std::string& flightId) {
    for (QueuingLine& line : _lines) line.Open(flightId);
}

void QueuingSystem::Close(const std::string& flightId) {
    for (QueuingLine& line : _lines) line.Close(flightId);
}

// Restarts the statistics only. _inSystem and _lastRefreshTime stay, since passengers are still in
// the lines and the next interval must still be measured from the last refresh.
void QueuingSystem::ResetCounters() {
    for (QueuingLine& line : _lines) line.ResetCounters();
    _processed = 0;
    _entered = 0;
    OpenTimeSec = 0;
}

// A system without desks divides by zero, as the formulas do; the results then say so as not-a-number.
double QueuingSystem::GetAverageProcessTimeSec() const {
    double sum = 0;
    for (const QueuingLine& line : _lines) sum += line.GetProcessDesk().ProcessTime();
    return sum / NServer();
}

// Share of the desks' capacity that the entries use, where 1 means that they arrive as fast as the
// desks can serve. Two desks of 60 seconds with 30 entries in 1200 open seconds give 60 * 0.025 /
// 2 = 0.75. With desks but no open time yet, the result is 0.
double QueuingSystem::GetSaturation() const {
    const double rate = OpenTimeSec == 0 ? 0 : static_cast<double>(_entered) / static_cast<double>(OpenTimeSec);
    return GetAverageProcessTimeSec() * rate / NServer();
}

// Plain mean over the lines, in which a line without samples counts as 0.
double QueuingSystem::GetAveragePaxPerLine() const {
    double sum = 0;
    for (const QueuingLine& line : _lines) sum += line.AveragePaxInLine();
    return sum / NServer();
}

double QueuingSystem::GetAverageWaitingTime() const {
    double sum = 0;
    for (const QueuingLine& line : _lines) sum += line.AverageWaitingTimeSec();
    return sum / NServer();
}

int QueuingSystem::GetPassengersInProcessDesk() const {
    return static_cast<int>(
        std::ranges::count_if(_lines, [](const QueuingLine& line) { return line.GetProcessDesk().IsProcessing(); }));
}

// Waiting areas.

WaitingArea::WaitingArea(const Parameters& parameters) : _type(parameters.Type) {
    // try_emplace leaves an existing entry alone and reports false, which is how a repeated id is
    // found. Ids must be unique because passengers and gates address a system by id.
    for (const QueuingSystem::Parameters& system : parameters.QueuingSystemParameters) {
        if (!_systems.try_emplace(system.Id, system).second)
            throw InvalidOperationError(fmt::format("Two queuing systems have the id {}", system.Id));
    }
}

std::vector<int> WaitingArea::QueuingSystemIds() const {
    std::vector<int> ids;
    for (const auto& [id, system] : _systems) ids.push_back(id);
    return ids;
}

bool WaitingArea::IsOpened(int id) const {
    const auto found = _systems.find(id);
    return found != _systems.end() && found->second.IsOpened();
}

// Takes in the new passengers, assigns those waiting to systems, then refreshes the systems, and
// returns those who leave at this step. Assigning comes before refreshing so that a passenger can
// reach a free desk in the step of arrival.
PassengerFlow WaitingArea::ProcessFlow(const PassengerFlow& flow, std::int64_t time) {
    // An area without systems is no obstacle: the flow passes through unchanged and is not counted
    // as entered.
    if (_systems.empty()) return flow;

    for (const auto& [entryTime, passenger] : flow) {
        ++_entered;
        passenger->EnterWaitingArea(_type);
        // New passengers go behind those left from earlier steps, who thus get the first choice of
        // a system.
        _waiting.push_back(passenger);
    }

    PassengerFlow left;
    std::vector<PassengerPtr> stay;
    for (const PassengerPtr& passenger : _waiting) {
        if (passenger->FlightEmbarkLimitTime < time) {
            passenger->MissPlane(time);
            left.Add(time, passenger);
            continue;
        }
        QueuingSystem* system = nullptr;
        // A negative id means that no system is imposed, so the least busy open one is taken.
        // Otherwise only the named system will do, and only while it is open for the passenger's
        // flight.
        if (const int id = passenger->GetWaitingSystemId(_type); id < 0) {
            system = FindLessBusyAndAvailableSystem();
        } else if (const auto found = _systems.find(id);
                   found != _systems.end() && found->second.IsOpened(passenger->FlightId)) {
            // A gate that the area lacks counts as closed: its passengers wait, and miss their flight at its limit.
            system = &found->second;
        }
        if (system)
            system->AddPassenger(passenger, time);
        else
            stay.push_back(passenger);
    }
    // Those without a system are kept for the next step, where they are tried again or found too
    // late.
    _waiting = std::move(stay);

    for (auto& [id, system] : _systems) {
        for (const auto& [leftTime, passenger] : system.Refresh(time)) {
            passenger->LeaveWaitingArea();
            left.Add(leftTime, passenger);
        }
    }
    return left;
}

// Returns null when no system is open, which leaves the passenger waiting. Ties go to the first
// system in map order.
QueuingSystem* WaitingArea::FindLessBusyAndAvailableSystem() {
    QueuingSystem* best = nullptr;
    for (auto& [id, system] : _systems) {
        if (!system.IsOpened()) continue;
        if (!best || system.GetTotalPassengersInWaitingLine() < best->GetTotalPassengersInWaitingLine()) best = &system;
    }
    return best;
}

QueuingSystem& WaitingArea::System(int id) {
    const auto found = _systems.find(id);
    if (found == _systems.end())
        throw InvalidOperationError(fmt::format("There is no queuing system with the following id: {}", id));
    return found->second;
}

void WaitingArea::OpenSystem(int id) {
    System(id).Open();
}

void WaitingArea::CloseSystem(int id) {
    System(id).Close();
}

void WaitingArea::OpenSystem(int id, const std::string& flightId) {
    System(id).Open(flightId);
}

void WaitingArea::CloseSystem(int id, const std::string& flightId) {
    System(id).Close(flightId);
}

void WaitingArea::ResetCounters() {
    _entered = 0;
    for (auto& [id, system] : _systems) system.ResetCounters();
}

int WaitingArea::GetPassengerProcessed() const {
    int sum = 0;
    for (const auto& [id, system] : _systems) sum += system.GetProcessedPassengers();
    return sum;
}

// Adds those not yet given a system to those already inside one.
int WaitingArea::GetTotalPassengersInArea() const {
    int sum = static_cast<int>(_waiting.size());
    for (const auto& [id, system] : _systems) sum += system.GetTotalPassengersInWaitingLine();
    return sum;
}

int WaitingArea::GetTotalPassengersInProcessDesk() const {
    int sum = 0;
    for (const auto& [id, system] : _systems) sum += system.GetPassengersInProcessDesk();
    return sum;
}

// The system totals include the passengers being served at desks, so these are taken off to leave
// the ones still standing in line.
int WaitingArea::GetTotalPassengersQueuing() const {
    int sum = 0;
    for (const auto& [id, system] : _systems) sum += system.GetTotalPassengersInWaitingLine();
    return sum - GetTotalPassengersInProcessDesk();
}

// Each system weighs the same whatever its number of desks: one desk of 30 seconds and a second
// system with three desks of 60 give (30 + 60) / 2 = 45. Without systems the result is
// not-a-number.
double WaitingArea::GetAverageProcessTime() const {
    double sum = 0;
    for (const auto& [id, system] : _systems) sum += system.GetAverageProcessTimeSec();
    return sum / static_cast<double>(_systems.size());
}

namespace {

// Values come in map order, the same as in QueuingSystemIds, so equal positions in the two lists
// belong to the same system.
template <class T, class Of>
std::vector<T> PerSystem(const OrderedMap<int, QueuingSystem>& systems, Of of) {
    std::vector<T> values;
    for (const auto& [id, system] : systems) values.push_back(of(system));
    return values;
}

}  // namespace

std::vector<double> WaitingArea::GetSaturations() const {
    return PerSystem<double>(_systems, [](const QueuingSystem& system) { return system.GetSaturation(); });
}

std::vector<double> WaitingArea::GetAverageQueuingTimes() const {
    return PerSystem<double>(_systems, [](const QueuingSystem& system) { return system.GetAverageWaitingTime(); });
}

std::vector<double> WaitingArea::GetAveragePaxPerLines() const {
    return PerSystem<double>(_systems, [](const QueuingSystem& system) { return system.GetAveragePaxPerLine(); });
}

std::vector<std::int64_t> WaitingArea::GetSystemOpeningDuration() const {
    return PerSystem<std::int64_t>(_systems, [](const QueuingSystem& system) { return system.OpenTimeSec; });
}

std::vector<int> WaitingArea::GetPassengersInSystems() const {
    return PerSystem<int>(_systems,
                          [](const QueuingSystem& system) { return system.GetTotalPassengersInWaitingLine(); });
}

// Mean over the systems weighted by how long each was open, so one that was rarely open counts
// little. Values of 0.8 over 3000 seconds and 0.2 over 1000 give (2400 + 200) / 4000 = 0.65. With
// no open time at all, the result is 0.
template <class Of>
double WaitingArea::OpenTimeWeighted(Of of) const {
    double sum = 0;
    std::int64_t open = 0;
    for (const auto& [id, system] : _systems) {
        sum += of(system) * static_cast<double>(system.OpenTimeSec);
        open += system.OpenTimeSec;
    }
    return open == 0 ? 0 : sum / static_cast<double>(open);
}

double WaitingArea::GetAverageSaturation() const {
    return OpenTimeWeighted([](const QueuingSystem& system) { return system.GetSaturation(); });
}

double WaitingArea::GetAverageQueuingTime() const {
    return OpenTimeWeighted([](const QueuingSystem& system) { return system.GetAverageWaitingTime(); });
}

double WaitingArea::GetAveragePaxPerLine() const {
    return OpenTimeWeighted([](const QueuingSystem& system) { return system.GetAveragePaxPerLine(); });
}

// Areas.

AirportArea::AirportArea(const Parameters& parameters, AirportAreaType type) : _type(type) {
    for (const WaitingArea::Parameters& area : parameters.WaitingAreaParameters) {
        // The check runs before the insertion, as GetWaitingArea(type) returns the first match and
        // a second area of the same kind could not be reached through it.
        if (GetWaitingArea(area.Type))
            throw InvalidOperationError("An area holds at most one waiting area of each kind");
        _waitingAreas.emplace_back(area);
    }
}

PassengerFlow AirportArea::ProcessDepartureFlow(const PassengerFlow& flow, std::int64_t time) {
    DeparturePassengersEntered += flow.N();
    return ProcessFlow(flow, true, time);
}

PassengerFlow AirportArea::ProcessArrivalFlow(const PassengerFlow& flow, std::int64_t time) {
    ArrivalPassengersEntered += flow.N();
    return ProcessFlow(flow, false, time);
}

// Sends the flow through the waiting areas of one direction in the order of the parameters, all
// within the same step. If the area has none for that direction, the flow comes back unchanged.
PassengerFlow AirportArea::ProcessFlow(const PassengerFlow& flow, bool isDeparture, std::int64_t time) {
    PassengerFlow current = flow;
    for (WaitingArea* area : GetWaitingAreas(isDeparture)) current = area->ProcessFlow(current, time);
    return current;
}

// The pointers refer to elements of _waitingAreas and would dangle if that vector grew; it is
// filled in the constructor.
std::vector<WaitingArea*> AirportArea::GetWaitingAreas(bool isDeparture) {
    std::vector<WaitingArea*> areas;
    for (WaitingArea& area : _waitingAreas)
        if (IsDepartureArea(area.Type()) == isDeparture) areas.push_back(&area);
    return areas;
}

std::vector<const WaitingArea*> AirportArea::GetWaitingAreas(bool isDeparture) const {
    std::vector<const WaitingArea*> areas;
    for (const WaitingArea& area : _waitingAreas)
        if (IsDepartureArea(area.Type()) == isDeparture) areas.push_back(&area);
    return areas;
}

WaitingArea* AirportArea::GetWaitingArea(WaitingAreaType type) {
    const auto found = std::ranges::find(_waitingAreas, type, &WaitingArea::Type);
    return found == _waitingAreas.end() ? nullptr : &*found;
}

const WaitingArea* AirportArea::GetWaitingArea(WaitingAreaType type) const {
    // The cast only reuses the search above, which changes nothing, and the result is const again
    // for the caller.
    return const_cast<AirportArea*>(this)->GetWaitingArea(type);
}

// Clears the counts of those who entered; passengers now in the area stay and still show in
// GetDeparturePassengers and GetArrivalPassengers.
void AirportArea::ResetCounters() {
    DeparturePassengersEntered = 0;
    ArrivalPassengersEntered = 0;
    for (WaitingArea& area : _waitingAreas) area.ResetCounters();
}

int AirportArea::GetDeparturePassengers() const {
    int sum = 0;
    for (const WaitingArea* area : GetWaitingAreas(true)) sum += area->GetTotalPassengersInArea();
    return sum;
}

int AirportArea::GetArrivalPassengers() const {
    int sum = 0;
    for (const WaitingArea* area : GetWaitingAreas(false)) sum += area->GetTotalPassengersInArea();
    return sum;
}

// Check-in is the last area on the way out for arrivals, so whoever comes through it is marked as
// having left the airport.
PassengerFlow CheckInArea::ProcessArrivalFlow(const PassengerFlow& flow, std::int64_t time) {
    PassengerFlow left = AirportArea::ProcessArrivalFlow(flow, time);
    for (const auto& [leftTime, passenger] : left) passenger->LeaveAirport(time);
    return left;
}

// Those who missed their flight stay in the returned flow but do not embark, so the caller gets
// both kinds.
PassengerFlow BoardingGateArea::ProcessDepartureFlow(const PassengerFlow& flow, std::int64_t time) {
    PassengerFlow left = AirportArea::ProcessDepartureFlow(flow, time);
    for (const auto& [leftTime, passenger] : left)
        if (!passenger->MissedPlane()) passenger->EmbarkInPlane(leftTime);
    return left;
}

// Sets the gates for the given time and must run before the gate area processes its flow. A gate's
// system id is matched with the flight's BoardingGateId. A gate with no boarding flight is closed
// entirely, which also ends the state open to all flights in which systems are built.
void BoardingGateArea::RefreshBoardingGatesStatus(std::int64_t time, const std::vector<Ptr<Flight>>& flights) {
    WaitingArea* gates = GetWaitingArea(WaitingAreaType::BoardingGate);
    if (!gates) return;
    for (const int id : gates->QueuingSystemIds()) {
        bool boarding = false;
        for (const Ptr<Flight>& flight : flights) {
            // Boarding includes its start and excludes the departure: from 1000 to 2800, the gate
            // is open for the flight at 1000 and at 2799, but 2800 no longer counts.
            if (flight->BoardingGateId != id || time < flight->BoardingStartTime() || time >= flight->DepartureTime())
                continue;
            gates->OpenSystem(id, flight->Id());
            boarding = true;
        }
        if (!boarding) gates->CloseSystem(id);
    }
}

// The schedule.

FlightSchedule::FlightSchedule(const Parameters& parameters, const std::vector<Ptr<Flight>>& flights)
    : _parameters(parameters) {
    for (const Ptr<Flight>& flight : flights) AddFlight(flight);
}

// Adding a flight twice has no effect; otherwise its passengers would be generated twice. Both
// flow parameters must be set once there is a flight to add, while an empty schedule does without
// them.
void FlightSchedule::AddFlight(const Ptr<Flight>& flight) {
    if (Contains(flight)) return;
    _departures.emplace_back(
        flight, PassengerFlowComputerOnDeparture(_parameters.PassengerFlowOnDepartureParameters.value(), *flight));
    _arrivals.emplace_back(
        flight, PassengerFlowComputerOnArrival(_parameters.PassengerFlowOnArrivalParameters.value(), *flight, true));
    _flights.push_back(flight);
}

// A flight has an entry in each of the three lists, and they must lose it together or its
// passengers would keep coming. Removing an unknown flight does nothing.
void FlightSchedule::RemoveFlight(const Ptr<Flight>& flight) {
    if (Contains(flight)) {
        std::erase_if(_departures, [&](const auto& entry) { return entry.first == flight; });
        std::erase_if(_arrivals, [&](const auto& entry) { return entry.first == flight; });
    }
    std::erase(_flights, flight);
}

void FlightSchedule::ClearFlights() {
    _departures.clear();
    _arrivals.clear();
    _flights.clear();
}

bool FlightSchedule::Contains(const Ptr<Flight>& flight) const {
    return std::ranges::find(_flights, flight) != _flights.end();
}

// Flows are gathered flight by flight, so their times interleave; the sort puts the merged flow in
// order before it enters the airport.
PassengerFlow FlightSchedule::GetPassengerDepartureFlow(std::int64_t from, std::int64_t to) const {
    PassengerFlow flow;
    for (const auto& [flight, computer] : _departures) flow.AddFlow(computer.GetPassengerDepartureFlow(from, to));
    flow.Sort();
    return flow;
}

PassengerFlow FlightSchedule::GetPassengerArrivalFlow(std::int64_t from, std::int64_t to) const {
    PassengerFlow flow;
    for (const auto& [flight, computer] : _arrivals) flow.AddFlow(computer.GetPassengerDisembarkationFlow(from, to));
    flow.Sort();
    return flow;
}

// The airport.

void Airport::Parameters::Init() {
    // Builds an area with its kinds of waiting area but no queuing systems. Until systems are
    // added, such areas let passengers straight through.
    const auto layout = [](AirportAreaType type) {
        AirportArea::Parameters area;
        for (const WaitingAreaType waiting : Constants::WaitingAreasTypesDict().at(type))
            area.WaitingAreaParameters.push_back({waiting, {}});
        return area;
    };
    CheckInParameters = layout(AirportAreaType::CheckIn);
    SecurityParameters = layout(AirportAreaType::Security);
    GateAreaParameters = layout(AirportAreaType::Gates);
    FlightScheduleParameters = {};
}

Airport::Airport(const Parameters& parameters, const std::vector<Ptr<Flight>>& flights)
    : _schedule(parameters.FlightScheduleParameters, flights),
      _checkIn(parameters.CheckInParameters, AirportAreaType::CheckIn),
      _security(parameters.SecurityParameters, AirportAreaType::Security),
      _gates(parameters.GateAreaParameters, AirportAreaType::Gates) {}

namespace {

/// Those who missed their flight, in order, and the others.
std::pair<PassengerFlow, PassengerFlow> SplitMissed(const PassengerFlow& flow) {
    std::pair<PassengerFlow, PassengerFlow> split;
    for (const auto& [time, passenger] : flow)
        (passenger->MissedPlane() ? split.first : split.second).Add(time, passenger);
    return split;
}

}  // namespace

// Runs one departure step and returns those who leave the airport, by boarding or by missing their
// flight. A passenger may cross several areas in one step if nothing holds them up.
PassengerFlow Airport::ProcessPassengerDepartureFlow(std::int64_t previous, std::int64_t current) {
    const PassengerFlow input = _schedule.GetPassengerDepartureFlow(previous, current);
    // Those who missed their flight are taken out after each stage, so they do not join the queues
    // of the next one.
    const auto [missedAtCheckIn, checkedIn] = SplitMissed(_checkIn.ProcessDepartureFlow(input, current));
    const auto [missedAtSecurity, screened] = SplitMissed(_security.ProcessDepartureFlow(checkedIn, current));
    // Must come before the gates process their flow, so that passengers meet the gates as they
    // stand at the current time.
    _gates.RefreshBoardingGatesStatus(current, Flights());
    const PassengerFlow boarded = _gates.ProcessDepartureFlow(screened, current);

    PassengerFlow left;
    left.AddFlow(missedAtCheckIn);
    left.AddFlow(missedAtSecurity);
    // boarded is not split, so it also holds those who missed their flight at the gate. The result
    // is grouped by stage, not sorted by time.
    left.AddFlow(boarded);
    return left;
}

// Arrivals cross the areas in reverse and are not split on missed flights. Check-in comes last
// because its step marks them as gone from the airport.
PassengerFlow Airport::ProcessPassengerArrivalFlow(std::int64_t previous, std::int64_t current) {
    PassengerFlow flow = _schedule.GetPassengerArrivalFlow(previous, current);
    flow = _gates.ProcessArrivalFlow(flow, current);
    flow = _security.ProcessArrivalFlow(flow, current);
    return _checkIn.ProcessArrivalFlow(flow, current);
}

void Airport::ResetCounters() {
    _checkIn.ResetCounters();
    _security.ResetCounters();
    _gates.ResetCounters();
}

int Airport::GetDeparturePassengers() const {
    return _checkIn.GetDeparturePassengers() + _security.GetDeparturePassengers() + _gates.GetDeparturePassengers();
}

int Airport::GetArrivalPassengers() const {
    return _checkIn.GetArrivalPassengers() + _security.GetArrivalPassengers() + _gates.GetArrivalPassengers();
}

namespace tobrel {

// The formula of QueuingSystem::GetSaturation for given figures: 4 servers, 90 seconds each and
// 120 passengers in 3600 seconds give 120 / 3600 * 90 / 4 = 0.75. A period of 0 gives a rate of 0;
// servers must not be 0 for a finite result.
double GetSaturationCoeff(int servers, double processTime, int passengersIn, double period) {
    const double rate = period == 0 ? 0 : passengersIn / period;
    return rate * processTime / servers;
}

}  // namespace tobrel

}  // namespace paxhaven::tarmacia
