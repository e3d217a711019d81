/*
 * Keeps the lines and serving positions of equipment that passengers queue at, and estimates how
 * long serving them takes. A passenger is listed as current, may be held back while the lines are
 * full, then goes from a waiting point to an action point and, if there is one, an exit point.
 * Passengers hold pointers into the point vectors, and some indexes are worked out from addresses,
 * so those vectors must not change size while anyone queues. SetAverageValues has to run before
 * the queue estimates mean anything.
 */
#include "simulation/equipment/engine_equipment_with_queue.h"

#include "app/config/passengers/passenger_info.h"
#include "engine/assets/assets.h"
#include "engine/locale/format.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/utils/pathfinding.h"

namespace paxhaven {

REFLECT(EngineEquipmentWithQueue, _waitingPoints, _actionPoints, _exitPoints, _warpToActionPoint, _queueInfo);

const Ref<Transform>& EngineEquipmentWithQueue::FirstWaitingPointPosition() const {
    return _waitingPoints.empty() ? EntryPoint() : _waitingPoints.front().Point();
}

int EngineEquipmentWithQueue::WaitingPassengers() const {
    std::size_t count = 0;
    for (const WaitingPoint& point : _waitingPoints) count += point.WaitingPassengers.size();
    return static_cast<int>(count);
}

int EngineEquipmentWithQueue::GetPassengerIndexInWaitingPassengers(const QueueingPassenger& passenger) const {
    const auto& line =
        passenger.CurrentWaitingPoint ? passenger.CurrentWaitingPoint->WaitingPassengers : _waitingPassengers;
    const auto found = std::ranges::find(line, &passenger);
    return found == line.end() ? -1 : static_cast<int>(found - line.begin());
}

// Stops only those not yet held back, and only while the lines are full. With a reach of 3, a
// spacing of 1 and two others ahead, a passenger at 4.5 metres stops: the first one ahead raises
// the limit to 4, the second to 5.
bool EngineEquipmentWithQueue::WaitingPassengerShouldStop(const QueueingPassenger& passenger,
                                                          float remainingDistance) const {
    if (!QueueIsAlreadyFull() || std::ranges::find(_waitingPassengers, &passenger) != _waitingPassengers.end())
        return false;
    // Those who are kept out stand one behind the other, in the order in which they chose it. The line ahead only
    // grows as it is counted, so the count stops once it is long enough to stop this one: a crowd costs what one
    // passenger's distance does, not the square of its size.
    const float reach = _queueInfo->DistanceMaxToWaitingPoint();
    const float spacing = _queueInfo->MinimumDistanceBetweenPassengersAtWaitingPoint();
    if (remainingDistance < reach) return true;
    int ahead = 0;
    const auto self = _currentPassengers.find(&passenger);
    for (auto other = _currentPassengers.begin(); other != self; ++other) {
        if ((*other)->CurrentWaitingPoint || (*other)->CurrentActionPoint) continue;
        if (remainingDistance < reach + static_cast<float>(++ahead) * spacing) return true;
    }
    return false;
}

// Each place in line adds one spacing to the stopping distance. With a spacing of 1 and a
// tolerance of 0.1, the first in line stops below 0.1 and the third, at index 2, below 2.1.
bool EngineEquipmentWithQueue::PassengerInWaitingPointMustStop(const QueueingPassenger& passenger,
                                                               float remainingDistance, float tolerance) const {
    const auto place = static_cast<float>(GetPassengerIndexInWaitingPassengers(passenger));
    return remainingDistance - _queueInfo->MinimumDistanceBetweenPassengersAtWaitingPoint() * place < tolerance;
}

// The shortest line wins, and between equal lines the one with the earliest OccupiedUntil. The
// passenger must have left its former line first, since its pointer is overwritten here and the
// old line would go on listing it.
void EngineEquipmentWithQueue::AssignPassengerToBestWaitingPoint(QueueingPassenger& passenger) {
    const auto best = std::ranges::min_element(_waitingPoints, {}, [](const WaitingPoint& point) {
        return std::pair(point.WaitingPassengers.size(), point.OccupiedUntil);
    });
    passenger.CurrentWaitingPoint = &_waitingPoints.at(best - _waitingPoints.begin());
    passenger.CurrentWaitingPoint->WaitingPassengers.push_back(&passenger);
}

void EngineEquipmentWithQueue::RemovePassengerFromWaitingPoint(QueueingPassenger& passenger) {
    if (WaitingPoint* point = std::exchange(passenger.CurrentWaitingPoint, nullptr))
        std::erase(point->WaitingPassengers, &passenger);
}

// With several lines the index comes from the address, so the argument must be an element of
// _waitingPoints and not a copy. With one line, free positions sort before occupied ones, then the
// earliest OccupiedUntil decides. Nothing is marked as occupied here.
EnginePassengerActionPoint& EngineEquipmentWithQueue::GetBestActionPoint(const WaitingPoint& waitingPoint) {
    if (_waitingPoints.size() > 1) return _actionPoints.at(&waitingPoint - _waitingPoints.data());
    const auto best = std::ranges::min_element(
        _actionPoints, {}, [](const ActionPoint& point) { return std::pair(point.IsOccupied, point.OccupiedUntil); });
    return _actionPoints.at(best - _actionPoints.begin());
}

void EngineEquipmentWithQueue::RemovePassengerFromActionPoint(QueueingPassenger& passenger) {
    if (ActionPoint* point = std::exchange(passenger.CurrentActionPoint, nullptr)) point->IsOccupied = false;
}

const EnginePassengerEquipmentExitPoint* EngineEquipmentWithQueue::GetBestExitPoint(
    const ActionPoint& actionPoint) const {
    if (_exitPoints.empty()) return nullptr;
    // Spreads the positions evenly over the exits: with 4 positions and 2 exits, positions 0 and 1
    // get exit 0, and 2 and 3 get exit 1. Multiplying first matters, as the integer division alone
    // would give 0.
    return &_exitPoints.at((&actionPoint - _actionPoints.data()) * _exitPoints.size() / _actionPoints.size());
}

float EngineEquipmentWithQueue::SecondsAtActionPoint(std::int64_t time, const QueueingPassenger* passenger) const {
    // The speed is in passengers per minute: 4 gives 15 seconds, and a luggage modifier of 0.5
    // makes that 22.5.
    float seconds = 1 / PAXSpeed(time) * 60;
    if (passenger && passenger->HasLuggage) seconds += seconds * GetEquipmentInfo().SpeedModifierWithLuggage();
    return seconds;
}

int EngineEquipmentWithQueue::TimeAtActionPoint(std::int64_t time, const QueueingPassenger* passenger) const {
    return ToInt(SecondsAtActionPoint(time, passenger));
}

std::string EngineEquipmentWithQueue::GetFormattedSpeed() const {
    return Format("{0} {1}/h", PAXSpeed(GameDate::Now()) * 60, "<sprite=11 tint=1>");
}

void EngineEquipmentWithQueue::SetAverageValues() {
    // Without a position there is nothing to average over, and the former values stay.
    if (_actionPoints.empty()) return;
    const Ref<PassengerInfo> walking = Assets::Load<PassengerInfo>("PassengerInfo");
    const float speed = (walking->MinimumSpeed() + walking->MaximumSpeed()) * 0.5F;

    float distances = 0;
    for (std::size_t i = 0; i < _actionPoints.size(); ++i) {
        const bool hasOwnLine = _waitingPoints.size() == _actionPoints.size();
        distances += Pathfinding::FlatDistanceTo(
            hasOwnLine ? _waitingPoints[i].Position() : FirstWaitingPointPosition()->Position(),
            _actionPoints[i].Position());
    }
    _distanceToActionPoint = distances / static_cast<float>(_actionPoints.size());
    _distanceToExitPoint =
        _exitPoints.empty() ? 0 : Pathfinding::FlatDistanceTo(_actionPoints[0].Position(), _exitPoints[0].Position());

    // Its positions serve side by side.
    const int serving = TimeAtActionPoint(GameDate::Now()) / static_cast<int>(_actionPoints.size());
    // With 60 seconds of service at 4 positions, serving is 15. A walk of 12 metres at 1.5 metres
    // per second adds 8, which makes 23, and 6 metres to the exit bring the process time to 27.
    _timePerPassenger = serving + RoundToInt(_distanceToActionPoint / speed);
    _fullProcessTime = _processTime = RoundToInt(_distanceToExitPoint / speed + static_cast<float>(_timePerPassenger));
    if (!EntryPoint() || _waitingPoints.empty()) return;

    std::int64_t approaches = 0;
    for (const WaitingPoint& point : _waitingPoints)
        approaches += Pathfinding::TimeToGoTo(point.Position(), EntryPoint()->Position(), speed);
    _fullProcessTime += ToInt(static_cast<double>(approaches) / static_cast<double>(_waitingPoints.size()));
}

void EngineEquipmentWithQueue::SetupForSimulation() {
    SetAverageValues();
    // Drops the list of an earlier setup. Its presence, even when empty, tells
    // GetDensityFromWaitingTime that setup has run.
    _otherEquipmentsDensityCoefficient.emplace();
    for (const Ptr<EngineBuildable>& other : SimulationEngineData::Instance().EngineBuildables) {
        if (!other.Is<EngineDesk>() || other->UID() == UID()) continue;
        const Vector3 offset = other->Position() - Position();
        // The weight is 6 over the squared distance: a desk 3 metres away counts for about 0.67,
        // and beyond about 7.7 metres it falls below the limit.
        const float weight = 1 / (glm::dot(offset, offset) / 6);
        if (weight > 0.1F)
            _otherEquipmentsDensityCoefficient->emplace_back(other.As<EngineEquipmentWithQueue>(), weight);
    }
}

int EngineEquipmentWithQueue::GetQueueFromWaitingTime(std::int64_t timeAtEntryPoint) const {
    if (LastFreedTime == 0 || _processTime == 0) return 0;
    // With 100 seconds left until it is free and 27 per passenger, the queue is taken as 4. A time
    // already past gives 0.
    return std::max(
        0, RoundToInt(static_cast<float>(LastFreedTime - timeAtEntryPoint) / static_cast<float>(_processTime)));
}

int EngineEquipmentWithQueue::GetDensityFromWaitingTime(std::int64_t timeAtEntryPoint, float scale) const {
    if (!_otherEquipmentsDensityCoefficient) return 1;
    const auto crowdAt = [&](const EngineEquipmentWithQueue& equipment) {
        return static_cast<float>(
            std::min(MaxPaxPerEquipmentForDensityCalculations, equipment.GetQueueFromWaitingTime(timeAtEntryPoint)));
    };
    // An own queue of 4 and a neighbour's 6 at weight 0.5 make 4 + 1 + 3 = 8, which a scale of 0.5
    // turns into 4.
    float crowd = crowdAt(*this) + 1;
    for (const auto& [neighbour, weight] : *_otherEquipmentsDensityCoefficient) {
        if (neighbour) crowd += weight * crowdAt(*neighbour.Lock());
    }
    return RoundToInt(crowd * scale);
}

void EngineEquipmentWithQueue::Reset() {
    EngineEquipment::Reset();
    _waitingPassengers.clear();
    _currentPassengers.clear();
    for (ActionPoint& point : _actionPoints) {
        point.IsOccupied = false;
        point.OccupiedUntil = 0;
    }
    for (WaitingPoint& point : _waitingPoints) {
        point.WaitingPassengers.clear();
        point.Equipment = this;
        point.OccupiedUntil = 0;
    }
}

// GetBestActionPoint uses a line's index for its action point when there are several lines, so
// none may lack one.
void EngineEquipmentWithQueue::CheckContent(ContentCheck& check) const {
    check.Require(!_waitingPoints.empty() && _actionPoints.size() >= _waitingPoints.size(),
                  "a queue needs a waiting point, and an action point for each");
}

}  // namespace paxhaven
