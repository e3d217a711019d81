/*
 * Drives one ground vehicle through its statuses and keeps its queue, agents and reservations. In
 * play, InGameSimulation runs the step of the current status once a frame. In the catch-up, the
 * Simulate methods compute arrival times over the same kind of two-leg path and place the vehicle
 * directly. Both need the destination set from the spot where the drive begins, as the corner
 * between the legs is taken from the position at that moment. The current aircraft mirrors the
 * head of the queue, so code that changes the head must update both.
 */
#include "simulation/vehicles/engine_vehicle.h"

#include "airlines/flights/flight.h"
#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/config/equipment/upgrade_info.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/config/equipment/vehicle_upgrade.h"
#include "engine/core/log.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "foundation/helpers/time/timestamps.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "simulation/utils/pathfinding.h"

namespace paxhaven {
namespace {

/// A first leg that is shorter is left out.
constexpr float kAlignment = 0.1F;

}  // namespace

// Reads the end of the ramp's parking curve and not the aircraft's own position, so the result
// holds while the aircraft is still on its way.
EngineObjectWithRotation EngineVehicle::ParkedPlaceOf(const IEngineAircraft& aircraft) {
    const BezierCurve& parking = *aircraft.GetEngineRamp()->AircraftPathCurve();
    EngineObjectWithRotation place;
    place.SetPosition(parking.GetPoint(1));
    place.SetRotation(LookRotation(parking.GetDirection(1)));
    return place;
}

void EngineVehicle::Init(const Ref<VehicleInfo>& info, const Ref<Transform>& parkingSpot, std::int64_t creationTime) {
    _parkingPlace = parkingSpot;
    _vehicleInfo = info;
    _creationTime = creationTime;
    StandAtParkingPlace();
}

// Returns the vehicle to its parking spot and forgets its work, but keeps its assigned agents, its
// info and its creation time.
void EngineVehicle::Reset() {
    EnqueueDisposable.Clear();
    SimulationSubscribedAircraftCount = 0;
    SetServing(false);
    StandAtParkingPlace();
    _queue.clear();
    _currentAircraft.SetValue(nullptr);
    // Must be zeroed before ClearReservations, which books the vehicle up to this time.
    TheoreticalNextTimeItIsAvailable = 0;
    ClearReservations();
    SetStatus(VehicleStatus::Available);
    _positionAtEndOfSimulation.reset();
}

// Looked up by vehicle type at each call and not stored, so an upgrade applies at once to all
// vehicles of the type.
const VehicleUpgrade& EngineVehicle::GetVehicleUpgrade() const {
    return *GlobalUpgradeManager::FindEngineVehicleUpgrade(GetVehicleType())
                .GetVehicleUpgradeInfo()
                .GetVehicleUpgrade();
}

int EngineVehicle::GetVehicleLevel() const {
    return GlobalUpgradeManager::FindEngineVehicleUpgrade(GetVehicleType()).GetVehicleUpgradeInfo().Level();
}

float EngineVehicle::Speed() const {
    return GetVehicleUpgrade().Speed();
}

Vector3 EngineVehicle::ParkingPosition() const {
    return _parkingPlace->Position();
}

void EngineVehicle::StandAtParkingPlace() {
    // The spot is gone before the vehicle when the airport is left.
    if (!_parkingPlace) return;
    SetPosition(_parkingPlace->Position());
    SetRotation(_parkingPlace->Rotation());
}

void EngineVehicle::UpdateVehiclePositionIfNeeded() {
    if (IsAvailable()) StandAtParkingPlace();
}

int EngineVehicle::RequiredAgentsCount() const {
    return _vehicleInfo->RequiredAgentsCount();
}

// The total stays between 0 and the required count. With 3 required and 2 assigned, adding 5 gives
// 1, and removing 4 gives -2; callers should count the result and not what they asked for.
int EngineVehicle::AssignAgents(int count) {
    const int before = _assignedAgentsCount.Value();
    const int after = std::clamp(before + count, 0, RequiredAgentsCount());
    _assignedAgentsCount.SetValue(after);
    return after - before;
}

// The required count is read once, at the call, and the property then follows the assigned agents
// alone.
ReadOnlyReactiveProperty<bool> EngineVehicle::IsOperational() const {
    return ToReactiveProperty(
        _assignedAgentsCount.Select([required = RequiredAgentsCount()](int agents) { return agents >= required; }));
}

bool EngineVehicle::IsDriving() const {
    using enum VehicleStatus;
    return Is(GoingToServiceBuilding) || Is(GoingToRamp) || Is(BackToParkingPosition);
}

Ptr<CommercialEngineAircraft> EngineVehicle::CommercialAircraft() const {
    return CurrentAircraftValue().As<CommercialEngineAircraft>();
}

// The hook runs first, so a kind can prepare itself before observers see the new aircraft. Inside
// the hook, CurrentAircraftValue is still the old one.
void EngineVehicle::SetCurrentAircraft(const Ptr<IEngineAircraft>& aircraft) {
    OnCurrentAircraftSet(*aircraft);
    _currentAircraft.SetValue(aircraft);
}

// Adds to the end of the queue, and makes the aircraft current if it is the first. A null aircraft
// is reported and leaves the queue as it was.
void EngineVehicle::Append(const Ptr<IEngineAircraft>& aircraft) {
    if (!aircraft) return DebugUtils::Report<DequeueEmptyVehicleException>("Trying to set current aircraft as null");
    if (_queue.empty()) SetCurrentAircraft(aircraft);
    _queue.push_back(aircraft);
}

void EngineVehicle::EnqueueAircraft(std::int64_t now, const Ptr<IEngineAircraft>& aircraft) {
    Append(aircraft);
    // Append has reported a null aircraft but returns normally, and the estimate dereferences it.
    if (aircraft) IncreaseNextTimeItIsAvailable(now, *aircraft);
}

// Work is added after what is already planned, or from `now` if the vehicle is idle. With `now` at
// 1000 and a process of 200, a next time of 1300 becomes 1500, and one of 800 becomes 1200, before
// a kind adjusts it in EndTime.
void EngineVehicle::IncreaseNextTimeItIsAvailable(std::int64_t now, const IEngineAircraft& aircraft) {
    TheoreticalNextTimeItIsAvailable =
        EndTime(aircraft, std::max(now, TheoreticalNextTimeItIsAvailable) + TimeForTheoreticalFullProcess(aircraft));
}

// Drops the head and makes the next aircraft current, or none. It does not start the next service.
void EngineVehicle::DequeueAircraft() {
    if (_queue.empty()) {
        // Copied before the property is cleared, so that the report can still name the flight.
        const Ptr<IEngineAircraft> stale = _currentAircraft.Value();
        _currentAircraft.SetValue(nullptr);
        return DebugUtils::Report<DequeueEmptyVehicleException>(
            stale && stale->GetFlight() ? "Current aircraft ID: " + stale->GetFlight()->FlightId() : "No aircraft");
    }
    _queue.pop_front();
    if (_queue.empty()) {
        _currentAircraft.SetValue(nullptr);
    } else {
        SetCurrentAircraft(_queue.front());
    }
}

void EngineVehicle::RemoveFromQueue(const IEngineAircraft& aircraft) {
    if (_queue.empty()) return;
    const auto isIt = [&](const Ptr<IEngineAircraft>& queued) { return queued.get() == &aircraft; };
    // The search starts after the head, which is the aircraft being served. The return for an
    // empty queue matters here, as stepping past the beginning of an empty deque is undefined.
    _queue.erase(std::remove_if(_queue.begin() + 1, _queue.end(), isIt), _queue.end());
}

void EngineVehicle::InGameSimulation(float deltaTime) {
    switch (_status.Value()) {
        case VehicleStatus::Available: return CheckIfNeedsToBeUsed();
        case VehicleStatus::GoingToServiceBuilding: return GoToServiceBuilding(deltaTime);
        case VehicleStatus::ActionAtServiceBuilding: return ActionAtServiceBuilding(deltaTime);
        case VehicleStatus::Waiting: return Wait(deltaTime);
        case VehicleStatus::ActionAtRamp: return ActionAtRamp(deltaTime);
        case VehicleStatus::GoingToRamp:
            // Arrival is noticed in the frame after the last step. The rotation and the status are
            // set before the hook, so the hook finds the vehicle in place and can change the
            // status again.
            if (!MoveToWithAngle(deltaTime)) return;
            DoRotationAtRamp();
            SetStatus(ArrivedAtRampStatus());
            return OnArrivedAtRamp(GameDate::Now());
        case VehicleStatus::BackToParkingPosition:
            if (MoveToWithAngle(deltaTime)) BackAtVehicleDepot();
            return;
    }
}

void EngineVehicle::CheckIfNeedsToBeUsed() {
    if (HasQueuedAircraft()) StartProcess();
}

// Null for a model that is not an AircraftModel, and for the kinds without a hook point, the
// push-back truck and None. Callers must handle it.
const AircraftModelHookPoint* EngineVehicle::HookOf(const IEngineAircraft& aircraft) const {
    const auto* model = dynamic_cast<const AircraftModel*>(&aircraft.Model());
    if (!model) return nullptr;
    switch (GetVehicleType()) {
        case VehicleType::FuelTruck: return &model->FuelTruckHookPoint();
        case VehicleType::CateringTruck: return &model->CateringTruckHookPoint();
        case VehicleType::InspectionCar: return &model->InspectionCarHookPoint();
        case VehicleType::StairTruck: return &model->StairTruckHookPoint();
        case VehicleType::LuggageCart:
        case VehicleType::ChristmasCart: return &model->LuggageCartHookPoint();
        case VehicleType::BeltLoader: return &model->BeltLoaderHookPoint();
        case VehicleType::CabinCleaningTruck: return &model->CabinCleaningTruckHookPoint();
        case VehicleType::PushBackTruck:
        case VehicleType::None: break;
    }
    return nullptr;
}

// The hook position is relative to the aircraft, so it is turned with the parked aircraft and then
// added. With the aircraft at (50, 0, 20), turned by 180 degrees about Y, a hook at (3, 0, -2)
// gives (47, 0, 22). Without a hook the vehicle aims at the aircraft's own place.
Vector3 EngineVehicle::GetHookPoint(const IEngineAircraft& aircraft) const {
    const AircraftModelHookPoint* hook = HookOf(aircraft);
    const EngineObjectWithRotation parked = ParkedPlaceOf(aircraft);
    return parked.Position() + parked.Rotation() * (hook ? hook->HookPosition() : Vector3(0));
}

std::optional<Quaternion> EngineVehicle::RotationAtRamp() const {
    const AircraftModelHookPoint* hook = HookOf(*CurrentAircraftValue());
    // A hook position of zero counts as not set, so its orientation is ignored too.
    if (!hook || hook->HookPosition() == Vector3(0)) return std::nullopt;
    return ParkedPlaceOf(*CurrentAircraftValue()).Rotation() * FromEuler(hook->HookOrientation());
}

void EngineVehicle::DoRotationAtRamp() {
    SetRotation(RotationAtRamp().value_or(Rotation()));
}

// Call it where the drive starts. From (0, 0, 0) to (30, 0, 40) the corner is (30, 0, 0), so X is
// covered first.
void EngineVehicle::SetDestination(Vector3 destination) {
    _destination = destination;
    _tempDestination = {destination.x, Position().y, Position().z};
}

// The way home turns at the other corner. From (30, 0, 40) back to (0, 0, 0) it is again (30, 0,
// 0), so the vehicle retraces its way out.
void EngineVehicle::SetParkingAsDestination() {
    _destination = ParkingPosition();
    _tempDestination = {Position().x, Position().y, _destination.z};
}

void EngineVehicle::StartGoToRampProcess() {
    SetRampAsDestination();
    SetStatus(VehicleStatus::GoingToRamp);
}

// Destination and status belong together: MoveToWithAngle tells from this status that the first
// leg is along Z.
void EngineVehicle::GoBackToVehicleDepot() {
    SetParkingAsDestination();
    SetStatus(VehicleStatus::BackToParkingPosition);
}

bool EngineVehicle::MoveToWithAngle(float deltaTime) {
    const Vector3 left = _destination - Position();
    if (glm::dot(left, left) < 1e-10F) return true;
    const float firstLeg = Is(VehicleStatus::BackToParkingPosition) ? left.z : left.x;
    // Heads for the corner until less than 0.1 of the first leg is left, then straight for the
    // destination. With 30 left it aims at the corner, with 0.05 it cuts across, so the corner
    // need not be hit exactly.
    MoveTo(std::abs(firstLeg) < kAlignment ? _destination : _tempDestination, Speed() * deltaTime, true);
    return false;
}

void EngineVehicle::BackAtVehicleDepot() {
    SetStatus(VehicleStatus::Available);
    // Its depot may have been moved meanwhile.
    StandAtParkingPlace();
    // Comes after the move to the parking spot, as a new drive takes its corner from the current
    // position. Starting here saves waiting for the next frame.
    if (HasQueuedAircraft()) StartProcess();
}

std::int64_t EngineVehicle::TimeToDrive(Vector3 from, Vector3 to) const {
    const Vector3 corner{to.x, from.y, from.z};
    return Pathfinding::TimeToGoTo(from, corner, Speed()) + Pathfinding::TimeToGoTo(corner, to, Speed());
}

// Adds the drive from the parking spot to the stay at the aircraft, without the drive home. An
// inspection that has started means that boarding comes next; otherwise the disembarkation is
// counted.
std::int64_t EngineVehicle::TimeToAttend(const IEngineAircraft& aircraft, Vector3 hookPoint) const {
    const auto type = dynamic_cast<const AircraftModel&>(aircraft.Model()).AircraftType();
    const AircraftFlowInfo& flow = AircraftConfigData::FlowInfo();
    return TimeToDrive(ParkingPosition(), hookPoint) +
           (aircraft.InspectionStartTime != 0 ? type->BoardingDuration() + flow.StairTruckRequestBeforeBoarding()
                                              : type->DisembarkationDuration() + flow.StairTruckRequestBeforeParking());
}

float EngineVehicle::ShareDone(std::int64_t now, std::int64_t start, std::int64_t duration) {
    // Tested first, so a duration of 0 gives 1 from the start on and is never divided by. Work of
    // 50 from 100 gives 0.4 at 120.
    if (now >= start + duration) return 1;
    return now <= start ? 0 : static_cast<float>(now - start) / static_cast<float>(duration);
}

// Inserts after reservations with the same start, which keeps the list sorted by start. The next
// available time can rise here but not fall.
void EngineVehicle::AddReservation(std::int64_t from, std::int64_t duration, std::string flightId,
                                   SimulationReservationReason reason) {
    _reservations.insert(std::ranges::upper_bound(_reservations, from, {}, &SimulationReservation::FromTime),
                         {from, from + duration, reason, std::move(flightId)});
    TheoreticalNextTimeItIsAvailable = std::max(TheoreticalNextTimeItIsAvailable, from + duration);
}

// Keeps the start and moves the end. If no reservation has both this flight and this reason, an
// error is logged and nothing changes.
void EngineVehicle::UpdateReservation(const std::string& flightId, SimulationReservationReason reason,
                                      std::int64_t duration) {
    const auto found = std::ranges::find_if(_reservations, [&](const SimulationReservation& each) {
        return each.Reason == reason && each.FlightId == flightId;
    });
    if (found == _reservations.end()) return Log::Error("Reservation not found for flight " + flightId);
    found->ToTime = found->FromTime + duration;
    // Taken anew over all reservations, as a shorter one can bring the time forward. With ends at
    // 300 and 500, cutting the second to 400 gives 400.
    TheoreticalNextTimeItIsAvailable = std::ranges::max(_reservations, {}, &SimulationReservation::ToTime).ToTime;
}

void EngineVehicle::ClearReservations() {
    // This entry has no reason, so UpdateReservation cannot match it.
    _reservations = {{0, TheoreticalNextTimeItIsAvailable, std::nullopt, {}}};
}

std::int64_t EngineVehicle::FirstAvailability(std::int64_t requestTime, const IEngineAircraft& aircraft) const {
    return Utils::FindFirstAvailabilityInReservations(_reservations, requestTime,
                                                      TimeForTheoreticalFullProcess(aircraft));
}

// Unlike EnqueueAircraft, it moves the next available time through the reservation, so without a
// reason that time stays as it is. With a reason, the aircraft must not be null and must have a
// flight.
void EngineVehicle::SimulationEnqueueAircraft(std::int64_t start, const Ptr<IEngineAircraft>& aircraft,
                                              std::optional<SimulationReservationReason> reason) {
    Append(aircraft);
    if (reason)
        AddReservation(start, TimeForTheoreticalFullProcess(*aircraft), aircraft->GetFlight()->FlightId(), *reason);
}

std::int64_t EngineVehicle::PositionToDestinationDuration() const {
    return Pathfinding::GetPathDuration(std::array{Position(), _tempDestination, _destination}, Speed());
}

// The vehicle must stand where the drive begins, with its destination set from there. A drive of
// 60 from 100 gives 160 once `now` reaches 160. The vehicle is then neither moved nor given a new
// status, so the caller must place it; at 130 it is put on the path, and the result is empty.
std::optional<std::int64_t> EngineVehicle::SimulateDrive(std::int64_t now, std::int64_t start, VehicleStatus status) {
    const std::int64_t duration = PositionToDestinationDuration();
    if (now >= start + duration) return start + duration;
    const auto [leg, position] = Pathfinding::GetObjectPositionInPath(
        now, start, duration, std::array{Position(), _tempDestination, _destination});
    SetPositionInSimulation(now, position);
    // Leg 0 runs to the corner, so the vehicle faces the corner until it has turned.
    LookAt(leg == 0 ? _tempDestination : _destination);
    SetStatus(status);
    return std::nullopt;
}

std::optional<std::int64_t> EngineVehicle::SimulateGoBackToParkingPosition(std::int64_t now, std::int64_t start) {
    SetParkingAsDestination();
    const auto arrival = SimulateDrive(now, start, VehicleStatus::BackToParkingPosition);
    if (arrival) SetVehiclesAvailableAtVehicleDepot(*arrival);
    return arrival;
}

void EngineVehicle::SetVehiclesAvailableAtVehicleDepot(std::int64_t time) {
    SetStatus(VehicleStatus::Available);
    SetPositionInSimulation(time, ParkingPosition(), _parkingPlace->Rotation());
}

void EngineVehicle::PlaceAtRamp(std::int64_t time) {
    SetPositionInSimulation(time, GetHookPoint(*CurrentAircraftValue()), RotationAtRamp());
}

// Moves the vehicle at once, but keeps the placement for later only if it is not older than the
// kept one. With one kept for 500, a call for 300 changes just the present position, while another
// for 500 replaces it. The rotation is stored here and applied by SetFinalPositionAfterSimulation.
void EngineVehicle::SetPositionInSimulation(std::int64_t time, Vector3 position, std::optional<Quaternion> rotation) {
    SetPosition(position);
    if (!_positionAtEndOfSimulation || _positionAtEndOfSimulation->lastMovementTimestamp <= time)
        _positionAtEndOfSimulation = {time, position, rotation};
}

void EngineVehicle::SetFinalPositionAfterSimulation() {
    // Taking the value also clears it, so an old placement cannot outrank those of the next
    // catch-up. A vehicle that was not placed stays where it is.
    const auto last = std::exchange(_positionAtEndOfSimulation, std::nullopt);
    if (!last) return;
    SetPosition(last->lastPosition);
    SetRotation(last->lastRotation.value_or(Rotation()));
}

}  // namespace paxhaven
