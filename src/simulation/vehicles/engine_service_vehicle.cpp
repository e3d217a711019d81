/*
 * Moves loads between a building and aircraft, frame by frame, and pays for the share of each
 * aircraft's need that was met. The base class handles the line at the building, the waiting, the
 * abort time and the pay, while the two derived classes run the trip in opposite directions: one
 * fills at the aircraft, the other at the building. Both share _currentLoad, _need and the action
 * point. The work reads the aircraft at the head of the queue, so a service has to be recorded and
 * paid before that aircraft is dequeued. Leaving an action point frees the place for the vehicles
 * behind.
 */
#include "simulation/vehicles/engine_service_vehicle.h"

#include "airlines/flights/flight.h"
#include "airlines/flights/flight_payments.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/config/equipment/vehicle_upgrade.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "engine/reactive/combine.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/upgrades/service_flow.h"
#include "simulation/utils/flight_extensions.h"

namespace paxhaven {
namespace {

// Loads are sums of many small frame amounts, so they are rounded once a transfer ends. Halves go
// to the even number: 2.5 gives 2 and 3.5 gives 4.
float Whole(float amount) {
    return static_cast<float>(RoundHalfToEven(amount));
}

}  // namespace

void EngineServiceVehicle::Reset() {
    _endOfParkingDisposable.Dispose();
    _waitsForAircraft = false;
    LeaveActionPoint();
    EngineVehicle::Reset();
    _currentLoad = 0;
}

// Staff alone is not enough: without a building this stays false.
ReadOnlyReactiveProperty<bool> EngineServiceVehicle::IsOperational() const {
    return ToReactiveProperty(
        CombineLatest(EngineVehicle::IsOperational(), _hasBuilding).Select([](bool staffed, bool employed) {
            return staffed && employed;
        }));
}

// The work is broken off just for a null building; swapping one building for another leaves the
// service running. An aircraft is paid for here only if the vehicle is already at work at the
// ramp.
void EngineServiceVehicle::SetAssociatedServiceEquipment(const Ptr<EngineServiceEquipment>& building) {
    if (!building && (HasQueuedAircraft() || !IsAvailable())) {
        _waitsForAircraft = false;
        while (HasQueuedAircraft())
            EndService(GameDate::Now(), AircraftPopupStatus::NoEquipment, Is(VehicleStatus::ActionAtRamp));
        // The load is dropped, not given back to the building it is losing.
        _currentLoad = 0;
        StopServing(GameDate::Now());
        GoBackToVehicleDepot();
    }
    _building = building;
    // Set after _building, so that whoever reacts to the change already finds the new building.
    _hasBuilding.SetValue(building != nullptr);
}

// The cast throws std::bad_cast for an upgrade of another type, so a kind without a
// SupplyTruckUpgrade must override this, as EngineChristmasCart does.
int EngineServiceVehicle::Capacity() const {
    return dynamic_cast<const SupplyTruckUpgrade&>(GetVehicleUpgrade()).Capacity();
}

float EngineServiceVehicle::FlowSpeed() const {
    return dynamic_cast<const IVehicleFlowSpeedUpgrade&>(GetVehicleUpgrade()).FlowSpeed();
}

Quaternion EngineServiceVehicle::RotationAtServiceBuilding() const {
    return Building().Rotation();
}

// The volume is kept at 1 or more, so a need of 0 still gives a flow with something to move.
ServiceFlow EngineServiceVehicle::BuildingFlow() const {
    ServiceFlow flow(Building().Flow());
    flow.SetVolume(std::max(_need, 1.0F));
    return flow;
}

int EngineServiceVehicle::AircraftCapacity(const IEngineAircraft& aircraft) const {
    return FlightExtensions::ServiceRequirement(*aircraft.GetFlight(), GetVehicleServiceType());
}

// _need is private, so an override must call this one too, or the shares and flows go on using the
// previous aircraft's need.
void EngineServiceVehicle::OnCurrentAircraftSet(const IEngineAircraft& aircraft) {
    _need = static_cast<float>(AircraftCapacity(aircraft));
}

// With a taxiway-out at 10000 and a lead of 300 seconds, the service has to stop at 9700.
std::int64_t EngineServiceVehicle::AbortRefillTime(const IEngineAircraft& aircraft) const {
    return aircraft.GetFlight()->TheoreticalTaxiwayOutStartTime -
           dynamic_cast<const ServiceVehicleInfo&>(GetVehicleInfo()).AbortRefillXSecondsBeforeTaxiwayOut();
}

std::int64_t EngineServiceVehicle::AbortRefillTime() const {
    return AbortRefillTime(*CurrentAircraftValue());
}

// Needs a current aircraft. A cancelled flight ends the service whatever the time.
bool EngineServiceVehicle::ItIsTimeToAbort() const {
    return GameDate::Now() >= AbortRefillTime() || CurrentAircraftValue()->GetFlight()->IsCancelled;
}

std::int64_t EngineServiceVehicle::EndTime(const IEngineAircraft& aircraft, std::int64_t theoreticalEndTime) const {
    return std::min(theoreticalEndTime, AbortRefillTime(aircraft));
}

// Takes at least one second, even for an amount of 0.
std::int64_t EngineServiceVehicle::TimeForRefillAtAircraft(float amount) const {
    return std::max<std::int64_t>(TimeAtRate(amount, FlowSpeed()), 1);
}

// What is already aboard shortens just the building's part: with a need of 100 and a load of 30,
// it counts 70 there and 100 at the aircraft.
std::int64_t EngineServiceVehicle::TimeForTransfers(const IEngineAircraft& aircraft) const {
    const auto need = static_cast<float>(AircraftCapacity(aircraft));
    return BuildingFlow().GetTimeFromVolume(std::max(need - _currentLoad, 0.0F)) + TimeForRefillAtAircraft(need);
}

// It can be const because the share is written to the aircraft's record. With a need of 200, an
// amount of 20 adds 0.1. A need of 0 counts as met at once, which also avoids dividing by it.
bool EngineServiceVehicle::IncreaseAircraftPercentage(float amount) const {
    // The sum of many frames' shares may fall just short of the whole.
    constexpr float kWhole = 0.9995F;
    ReactiveProperty<float>& percentage = Record().Percentage;
    const float share = _need > 0 ? percentage.Value() + amount / _need : 1;
    percentage.SetValue(share >= kWhole ? 1 : share);
    return share >= kWhole;
}

// The tag and the pay both read the current aircraft, so dequeuing comes last. An empty reason
// leaves no tag.
void EngineServiceVehicle::EndService(std::int64_t time, std::string_view failureReason, bool paid) {
    if (!failureReason.empty())
        CurrentAircraftValue()->TagVehicleFailure({std::string(GetVehicleServiceType()), std::string(failureReason)});
    if (paid) EarnMoney(time);
    DequeueAircraft();
}

// The amount is rounded down: half of a price of 301 pays 150.
void EngineServiceVehicle::EarnMoney(std::int64_t time) const {
    if (!FlightPayments::Claim(*CurrentAircraftValue()->GetFlight(), std::string(GetVehicleServiceType()))) return;
    CurrencyManager::AddAmount({ServiceRevenuesId(), CurrencyManager::GetInfo(EarnedCurrencyType()),
                                FloorToInt(Record().Percentage.Value() * FullPrice()),
                                FinancialOperationCategory::Default, time, false});
}

void EngineServiceVehicle::DequeueAircraft() {
    if (HasQueuedAircraft()) _onEndServiceAction.OnNext(CurrentAircraftValue());
    EngineVehicle::DequeueAircraft();
}

void EngineServiceVehicle::StopServing(std::int64_t time) {
    SetServing(false);
    TheoreticalNextTimeItIsAvailable = time;
}

void EngineServiceVehicle::StartGoToRampProcess() {
    LeaveActionPoint();
    EngineVehicle::StartGoToRampProcess();
}

void EngineServiceVehicle::GoBackToVehicleDepot() {
    LeaveActionPoint();
    EngineVehicle::GoBackToVehicleDepot();
}

// The check keeps a vehicle from standing twice in the same line.
void EngineServiceVehicle::JoinActionPoint() {
    if (!_actionPoint->Vehicles.Contains(this)) _actionPoint->Vehicles.Add(this);
}

// Harmless when repeated: _actionPoint is already null before the removal, and a null one is
// skipped.
void EngineServiceVehicle::LeaveActionPoint() {
    _waitingPoint.reset();
    if (const auto point = std::exchange(_actionPoint, nullptr)) point->Vehicles.Remove(this);
}

// Needs an action point; callers must rule out null first.
bool EngineServiceVehicle::IsFirstInLine() const {
    return _actionPoint->Vehicles.IsEmpty() || _actionPoint->Vehicles[0] == this;
}

// No waiting point means the front of the line, though some buildings send even that vehicle
// through waiting point 0 first. at() throws past the last waiting point, so the line must not
// outgrow them.
Vector3 EngineServiceVehicle::PlaceInLine(std::optional<std::size_t> waitingPoint) const {
    if (!waitingPoint && Building().ServiceInfo().VehiclesNeedToGoThroughWaitingPoint() &&
        !_actionPoint->WaitingPoints.empty())
        waitingPoint = 0;
    return waitingPoint ? _actionPoint->WaitingPoints.at(*waitingPoint).Position() : _actionPoint->Position();
}

void EngineServiceVehicle::DefineAndSetServiceBuildingAsDestination() {
    _waitsForAircraft = false;
    // Its old place must be gone before the search, both so that it isn't counted and because a
    // null _actionPoint means that none is chosen yet.
    LeaveActionPoint();
    SetServing(true);
    for (const Ptr<EngineVehicleActionPoint>& point : Building().ActionPoints) {
        // The strict comparison gives ties to the earlier point: with 2, 1 and 1 vehicles, the
        // second is chosen.
        if (!point->IsFull() && (!_actionPoint || point->Vehicles.Count() < _actionPoint->Vehicles.Count()))
            _actionPoint = point;
    }
    if (!_actionPoint) return SetupVehicleAsWaitingForWaitingPointToBeFreed();
    // Counted before joining, so it leaves this vehicle out. With one ahead it takes waiting point
    // 0, with two ahead waiting point 1.
    const int ahead = _actionPoint->Vehicles.Count();
    JoinActionPoint();
    SetDestination(PlaceInLine(ahead > 0 ? std::optional<std::size_t>(ahead - 1) : std::nullopt));
    SetStatus(VehicleStatus::GoingToServiceBuilding);
}

// Wait tells this case by the null _actionPoint, and searches for a place again at its next call.
void EngineServiceVehicle::SetupVehicleAsWaitingForWaitingPointToBeFreed() {
    LeaveActionPoint();
    SetStatus(VehicleStatus::Waiting);
}

void EngineServiceVehicle::SetVehicleAsWaitingAtWaitingPoint() {
    SetStatus(VehicleStatus::Waiting);
    LookAt(_actionPoint->Position());
}

void EngineServiceVehicle::Wait(float) {
    // Tested first, because a vehicle that has loaded keeps its action point while it waits for
    // the aircraft. Otherwise it would be taken for one awaiting its turn and be sent to load
    // again.
    if (_waitsForAircraft) {
        // Relies on the order of AircraftStatus. Once it is time to abort, the vehicle stops
        // waiting too.
        if (CurrentAircraftValue()->Status().Value() <= AircraftStatus::WaitingForDisembarkation && !ItIsTimeToAbort())
            return;
        _waitsForAircraft = false;
        StartGoToRampProcess();
    } else if (!_actionPoint) {
        DefineAndSetServiceBuildingAsDestination();
    } else if (IsFirstInLine()) {
        SetActionPointAsDestination();
    }
}

void EngineServiceVehicle::WaitForAircraftDisembarkationAndThenGoToRamp() {
    _waitsForAircraft = true;
    SetStatus(VehicleStatus::Waiting);
    // Checks at once, so an aircraft that has already disembarked costs no extra frame. The status
    // is set before, since this call may change it.
    Wait(0);
}

void EngineServiceVehicle::SetActionPointAsDestination() {
    SetDestination(_actionPoint->Position());
    SetStatus(VehicleStatus::GoingToServiceBuilding);
}

// Arriving may mean a waiting point or the action point itself, and the destination tells which. A
// vehicle that has become first while driving goes straight on from the waiting point.
void EngineServiceVehicle::GoToServiceBuilding(float deltaTime) {
    if (!MoveToWithAngle(deltaTime)) return;
    if (!IsFirstInLine()) return SetVehicleAsWaitingAtWaitingPoint();
    if (_destination != _actionPoint->Position()) return SetActionPointAsDestination();
    SetRotation(RotationAtServiceBuilding());
    SetStatus(VehicleStatus::ActionAtServiceBuilding);
    StartActionAtServiceBuilding();
}

float EngineServiceVehicle::RefillVehicle(float amount) const {
    return Building().RemoveFromCapacity(amount);
}

// The aircraft is dequeued first, so the test asks about the next one, for which the vehicle lines
// up afresh.
void EngineServiceVehicle::AbortVehicleRefill(std::int64_t time, std::string_view failureReason) {
    EndService(time, failureReason);
    HasQueuedAircraft() ? DefineAndSetServiceBuildingAsDestination() : EmptyVehicleAndGoBackToVehicleDepot(time);
}

void EngineServiceVehicle::GiveLoadBack() {
    // What the supply has no room for any more stays in the vehicle.
    if (_currentLoad > 0) _currentLoad += RefillVehicle(-_currentLoad);
}

void EngineServiceVehicle::EmptyVehicleAndGoBackToVehicleDepot(std::int64_t time) {
    StopServing(time);
    GiveLoadBack();
    GoBackToVehicleDepot();
}

void RefillingAtAircraftEngineVehicle::Reset() {
    EngineServiceVehicle::Reset();
    _currentMaxCapacity = 0;
}

std::int64_t RefillingAtAircraftEngineVehicle::TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const {
    const Vector3 hook = GetHookPoint(aircraft);
    return TimeToDrive(ParkingPosition(), hook) + TimeToDrive(hook, Building().Position()) + TimeForTransfers(aircraft);
}

void RefillingAtAircraftEngineVehicle::StartProcess() {
    StartGoToRampProcess();
    // Counts what is still aboard from earlier aircraft of the trip: a load of 40 and a need of 60
    // give 100.
    _currentMaxCapacity = _currentLoad + Need();
    SetServing(true);
}

void RefillingAtAircraftEngineVehicle::ActionAtRamp(float deltaTime) {
    if (ItIsTimeToAbort()) return EndTruckRefill(AircraftPopupStatus::AircraftLeft);
    const auto capacity = static_cast<float>(Capacity());
    // Takes the frame's flow or the room left, whichever is less: at 98 of 100, a flow of 5 gives
    // 2.
    const float amount = std::clamp(capacity - _currentLoad, 0.0F, deltaTime * FlowSpeed());
    _currentLoad = std::min(_currentLoad + amount, _currentMaxCapacity);
    // Tested before the full load, so a truck that fills up just as the need is met has not
    // failed.
    if (IncreaseAircraftPercentage(amount)) return EndTruckRefill({});
    if (_currentLoad >= capacity) EndTruckRefill(AircraftPopupStatus::NotEnoughToRefill);
}

void RefillingAtAircraftEngineVehicle::EndTruckRefill(std::string_view failureReason) {
    _currentLoad = std::min(Whole(_currentLoad), _currentMaxCapacity);
    // Comes before EndService, which dequeues the aircraft.
    UpdateBuildingInSave();
    EndService(GameDate::Now(), failureReason);
    // This is already the next aircraft. With 60 of 100 aboard, a need of 30 is served directly,
    // but one of 50 sends the truck to unload first.
    if (HasQueuedAircraft() && static_cast<float>(Capacity()) - _currentLoad >= Need()) return StartProcess();
    DefineAndSetServiceBuildingAsDestination();
}

void RefillingAtAircraftEngineVehicle::StartActionAtServiceBuilding() {
    _currentMaxCapacity = 0;
}

void RefillingAtAircraftEngineVehicle::ActionAtServiceBuilding(float deltaTime) {
    // The last frame takes exactly what is left, so the load reaches 0 and the unloading ends.
    const float amount = std::min(deltaTime * BuildingFlow().GetFlowRate(), _currentLoad);
    _currentLoad -= amount;
    HandToBuilding(amount);
    if (_currentLoad > 0) return;
    if (HasQueuedAircraft()) return StartProcess();
    StopServing(GameDate::Now());
    GoBackToVehicleDepot();
}

std::int64_t RefillingAtServiceEngineVehicle::TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const {
    const Vector3 building = Building().Position();
    return TimeToDrive(ParkingPosition(), building) + TimeToDrive(building, GetHookPoint(aircraft)) +
           TimeForTransfers(aircraft);
}

void RefillingAtServiceEngineVehicle::StartActionAtServiceBuilding() {
    // Such a vehicle came to give back its load. It must leave here, since ActionAtServiceBuilding
    // needs a current aircraft.
    if (!HasQueuedAircraft()) EmptyVehicleAndGoBackToVehicleDepot(GameDate::Now());
}

void RefillingAtServiceEngineVehicle::ActionAtServiceBuilding(float deltaTime) {
    if (ItIsTimeToAbort()) return AbortVehicleRefill(GameDate::Now(), AircraftPopupStatus::AircraftLeft);
    const float lacking = std::max(Need() - _currentLoad, 0.0F);
    const float asked = std::min(deltaTime * BuildingFlow().GetFlowRate(), lacking);
    _currentLoad += Building().RemoveFromCapacity(asked);
    // Goes on while more is lacking than this frame asked for, unless the supply has run out; then
    // it leaves with what it has.
    if (asked < lacking && !Building().SupplyBuildingsAreEmpty()) return;

    _currentLoad = Whole(_currentLoad);
    // Tested after rounding, so a load of 0.4 counts as nothing and the service is aborted.
    if (_currentLoad <= 0) return AbortVehicleRefill(GameDate::Now(), AircraftPopupStatus::NotEnoughToRefill);
    WaitForAircraftDisembarkationAndThenGoToRamp();
}

void RefillingAtServiceEngineVehicle::ActionAtRamp(float deltaTime) {
    if (ItIsTimeToAbort()) return EndAircraftRefill(AircraftPopupStatus::AircraftLeft);
    // The third limit keeps the surplus for the next aircraft: with a need of 80 and 0.75 of it
    // met, at most 20 more goes out.
    const float amount = std::min({deltaTime * FlowSpeed(), _currentLoad, (1 - Record().Percentage.Value()) * Need()});
    _currentLoad -= amount;
    if (IncreaseAircraftPercentage(amount)) return EndAircraftRefill({});
    if (_currentLoad <= 0) EndAircraftRefill(AircraftPopupStatus::NotEnoughToRefill);
}

void RefillingAtServiceEngineVehicle::EndAircraftRefill(std::string_view failureReason) {
    _currentLoad = Whole(_currentLoad);
    UpdateBuildingInSave();
    EndService(GameDate::Now(), failureReason);
    // With 50 left, a next need of 40 is served without a new load, while one of 60 sends it back
    // to the building.
    if (HasQueuedAircraft() && _currentLoad >= Need()) return WaitForAircraftDisembarkationAndThenGoToRamp();
    // Without an aircraft, it goes there to give back what is left.
    if (HasQueuedAircraft() || _currentLoad > 0) return DefineAndSetServiceBuildingAsDestination();
    StopServing(GameDate::Now());
    GoBackToVehicleDepot();
}

}  // namespace paxhaven
