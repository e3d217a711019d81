/*
 * Takes the airliner from its parking to the end of its pushback. In the live game ProcessStay
 * moves the status on, from disembarking through inspection and waiting to boarding, and
 * ManageInGameBoarding then starts the pushback. A replay works out the same stages from their
 * times in SimulateStay, and leaves the aircraft in the stage that `now` falls in, ready for the
 * live game to go on. Both share _stairTruck and _pushbackTruck, which stay set from the request
 * to the release, and the passenger flow and boarding queue.
 */
#include "airlines/flights/commercial_flight.h"
#include "foundation/events/messenger_events.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/helpers/time/times.h"
#include "foundation/logging/logs.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/apron/taxiway_override.h"
#include "simulation/catch_up/request_computers.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/utils/simulation_utils.h"
#include "simulation/vehicles/engine_ramp_vehicles.h"

namespace paxhaven {

using enum AircraftStatus;

namespace {

/// The first of those with the least rank; empty when there is none.
template <class Truck, class Rank>
Ptr<Truck> Best(const std::vector<Ptr<Truck>>& trucks, Rank rank) {
    // The empty list is handled apart because std::ranges::min must not be given an empty range.
    return trucks.empty() ? nullptr
                          : std::ranges::min(trucks, {}, [&](const Ptr<Truck>& truck) { return rank(*truck); });
}

float DistanceToRamp(const EngineVehicle& truck, const IEngineAircraft& aircraft) {
    return glm::distance(truck.Position(), aircraft.GetEngineRamp()->Position());
}

/// Calls the nearest idle one, or else queues on the one that is free soonest.
template <class Truck>
Ptr<Truck> Request(const std::vector<Ptr<Truck>>& trucks, std::int64_t currentDate,
                   const Ptr<IEngineAircraft>& aircraft) {
    // Tuples compare from left to right and false sorts before true, so an idle truck wins over a
    // busy one however far away it is. Idle ones tie on the zero and are ranked by distance, busy
    // ones by the time at which they are free.
    const Ptr<Truck> chosen = Best(trucks, [&](const EngineVehicle& truck) {
        if (truck.ServingAircraft().Value()) return std::tuple(true, truck.TheoreticalNextTimeItIsAvailable, 0.0F);
        return std::tuple(false, std::int64_t{0}, DistanceToRamp(truck, *aircraft));
    });
    if (chosen) chosen->StartProcess(currentDate, aircraft);
    return chosen;
}

// For the replay, where a truck's state at the request time counts and not its present one.
// Distance decides only between trucks that are available at the same moment; one free at 900 and
// far away beats one free at 901 next to the ramp.
template <class Truck>
Ptr<Truck> FirstAvailable(const std::vector<Ptr<Truck>>& trucks, std::int64_t requestTime,
                          const IEngineAircraft& aircraft) {
    return Best(trucks, [&](const EngineVehicle& truck) {
        return std::pair(truck.FirstAvailability(requestTime, aircraft), DistanceToRamp(truck, aircraft));
    });
}

}  // namespace

// Makes at most one step of the stay per call, chosen by the status. The two waiting states
// normally end through the subscription to the stair truck; here they end only when that truck no
// longer exists.
void CommercialEngineAircraft::ProcessStay(std::int64_t currentDate) {
    switch (Status().Value()) {
        case WaitingForDisembarkation:
            // A truck that is gone while on its way leaves the passengers to the aircraft's own steps.
            if (!_stairTruck.Lock()) StartDisembarkation(currentDate);
            break;
        case Disembarking: DisembarkPassengersIfNeeded(currentDate); break;
        case BeingInspected:
            if (!InspectionIsOver(currentDate)) break;
            WaitingStartTime = currentDate;
            SetStatus(Waiting);
            break;
        // The truck is asked for ahead of the boarding, and the request repeats in each call until
        // one is held. When the boarding time comes with no truck, WaitForStairsThen boards at
        // once.
        case Waiting:
            if (currentDate >= StairTruckForBoardingRequestTime()) RequestStairTruck(currentDate);
            if (currentDate >= BoardingStartTime) WaitForStairsThen(WaitingForBoarding, currentDate);
            break;
        case WaitingForBoarding:
            if (!_stairTruck.Lock()) StartBoarding(currentDate);
            break;
        default: ManageInGameBoarding(currentDate);
    }
}

// The stairs.

std::int64_t CommercialEngineAircraft::StairTruckForBoardingRequestTime() const {
    return Flight()->TheoreticalBoardingTime - FlowInfo().StairTruckRequestBeforeBoarding();
}

// Reckons back from the planned disembarkation over the parking as well: with disembarkation at
// 5000, a lead of 200 and a parking of 100, the truck is requested at 4700.
std::int64_t CommercialEngineAircraft::StairTruckForDisembarkationRequestTime() const {
    return Flight()->TheoreticalDisembarkationStartTime - FlowInfo().StairTruckRequestBeforeParking() - ParkingDuration;
}

// Can be called again and again: it does nothing while a truck is held, and tries anew if the last
// search found none.
void CommercialEngineAircraft::RequestStairTruck(std::int64_t currentDate) {
    if (GetAircraftModel().NeedsStairTruck() && !_stairTruck)
        _stairTruck = Request(SimulationEngine::GetAllUsableStairTrucks(), currentDate, Self());
}

// The status is set before subscribing, because a truck that already waits at the door starts the
// step within the subscription. In the other order, the waiting status would overwrite Boarding or
// Disembarking.
void CommercialEngineAircraft::WaitForStairsThen(AircraftStatus status, std::int64_t currentDate) {
    const bool boarding = status == WaitingForBoarding;
    if (!_stairTruck.Lock()) return boarding ? StartBoarding(currentDate) : StartDisembarkation(currentDate);
    SetStatus(status);
    SubscribeToStairTruckArrivalAtRamp(boarding);
}

void CommercialEngineAircraft::SubscribeToStairTruckArrivalAtRamp(bool forBoarding) {
    // Drops an earlier wait first, so that a second subscription cannot start the step twice.
    _waitingForStairTruckDisposable.Dispose();
    const Ptr<EngineStairTruck> truck = _stairTruck.Lock();
    if (!truck) return;
    // The truck's status as it stands counts: one that already waits here starts the step at once.
    _waitingForStairTruckDisposable =
        truck->Status()
            .Where([this, truck = truck.get()](VehicleStatus) { return truck->IsWaitingAt(*this); })
            .Take(1)
            .Subscribe([this, forBoarding](VehicleStatus) {
                // The step starts at the time of the truck's arrival, not at the time of the
                // subscription.
                forBoarding ? StartBoarding(GameEngine::GetTime()) : StartDisembarkation(GameEngine::GetTime());
            });
}

// While passengers use the door, the truck actually held decides, so a model that needs one but
// got none counts as using its own steps. Between disembarking and boarding no truck need be held,
// so the model decides. Before and after, the answer is false.
bool CommercialEngineAircraft::UsesOwnSteps() const {
    if (Is(Disembarking) || Is(Boarding)) return !_stairTruck;
    return Status().Value() > Disembarking && Status().Value() < Boarding && !GetAircraftModel().NeedsStairTruck();
}

// Returns seven points: the door, the top and foot of the stairs, a point ahead of the foot, two
// points that lead across the nose, and the terminal. The stairs are on the aircraft's left, hence
// the negated right vector.
std::vector<Vector3> CommercialEngineAircraft::WalkwayFromDoor(int passengerIndex) const {
    // Metres out from the door, as the two kinds of stairs are modelled.
    constexpr float kTruckLanding = 1.7F, kTruckFoot = 6.2F, kStepsLanding = 0.2F, kStepsRunPerRise = 1.25F;
    const Vector3 terminal = Ramp()->OutsideWarpPoint()->Position();
    const Vector3 out = Rotation() * -kRight, ahead = Rotation() * kForward;
    // The door's height above the terminal's ground. It puts the foot on the ground and sets the
    // reach of the aircraft's own steps: a door 4 metres up has its foot 5 metres out, against a
    // fixed 6.2 for the truck.
    const float rise = DoorPosition.y - terminal.y;
    const Vector3 top = DoorPosition + out * (_stairTruck ? kTruckLanding : kStepsLanding);
    const Vector3 foot = DoorPosition - kUp * rise + out * (_stairTruck ? kTruckFoot : rise * kStepsRunPerRise);

    // Spreads the passengers over five lines. Indices 0 to 4 give 0, 3, 1, 4, 2 from the modulo,
    // so 1, 1.9, 1.3, 2.2 and 1.6 metres of room; neighbours in the queue thus walk well apart.
    const float room = 1 + 0.3F * static_cast<float>(passengerIndex * 3 % 5);
    Vector3 nose = Position() + ahead * (GetAircraftModel().Length() / 2 + room);
    // The aircraft's own height is dropped, so that the path round the nose stays on the ground.
    nose.y = terminal.y;
    return {DoorPosition,      top,        foot,    foot + out * 0.5F + ahead * (room + 0.5F),
            nose + out * 2.0F, nose - out, terminal};
}

void CommercialEngineAircraft::ReleaseStairTruck() {
    // The field is emptied before the truck is told, so a second release does nothing and
    // RequestStairTruck can call one for the boarding.
    if (const auto truck = std::exchange(_stairTruck, {}).Lock()) truck->EndActionAtRamp();
}

void CommercialEngineAircraft::OnTaxiingIn(std::int64_t currentDate) {
    // Whoever still stands on its ramp may need that very truck in order to leave.
    if (currentDate >= StairTruckForBoardingRequestTime() && !GetEngineRamp()->IsCurrentlyUsed().Value())
        RequestStairTruck(currentDate);
}

void CommercialEngineAircraft::StartParking(std::int64_t currentDate) {
    // Covers the case where no truck was requested on the taxiway; a truck already held is kept.
    RequestStairTruck(currentDate);
    AskForServicesAtRamp(currentDate);
    IEngineAircraft::StartParking(currentDate);
}

// Disembarking.

void CommercialEngineAircraft::StartStepAfterParking(std::int64_t currentDate) {
    WaitForStairsThen(WaitingForDisembarkation, currentDate);
}

// Shared by the live game and the replay. The flow holds each passenger with the time to leave, so
// the last entry gives the end. An empty flow has no last entry, and its disembarkation ends as it
// starts.
void CommercialEngineAircraft::PlanDisembarkation(std::int64_t startTime) {
    Flight()->RealDisembarkationStartTime = DisembarkationStartTime = startTime;
    _disembarkingPassengerFlow = SimulationUtils::GetPassengerFlowOnArrival(Flight(), *this);
    CurrentPaxInAircraft = _disembarkingPassengerFlow.N();
    DisembarkationEndTime = CurrentPaxInAircraft == 0 ? startTime : _disembarkingPassengerFlow.Values.back().Time;
}

// Needs a flow that is not empty. The flow and CurrentPaxInAircraft shrink together, which is what
// lets the count tell when everyone has left.
Ptr<EnginePassenger> CommercialEngineAircraft::TakeNextPassenger() {
    const Ptr<EnginePassenger> passenger = _disembarkingPassengerFlow.Get(0).Value;
    _disembarkingPassengerFlow.Values.pop_front();
    --CurrentPaxInAircraft;
    return passenger;
}

void CommercialEngineAircraft::StartDisembarkation(std::int64_t currentDate) {
    PlanDisembarkation(currentDate);
    std::string flow;
    for (const auto& passenger : _disembarkingPassengerFlow)
        flow += Times::DisplayTimeFromSeconds(passenger.Time) + " ";
    Logs::PAX.Write("Start Disembarkation ({}):\n{}", Times::DisplayTimeFromSeconds(currentDate), flow);
    WarpToRampParkingAndUpdateStatus(Disembarking);
    if (_stairTruck) _stairTruck->StartActionAtRamp();
}

// Lets out at most one passenger per call, even if several are due. The call that takes the last
// one also frees the stair truck and starts the inspection; until that release, no truck could be
// requested for the boarding.
void CommercialEngineAircraft::DisembarkPassengersIfNeeded(std::int64_t currentDate) {
    if (_disembarkingPassengerFlow.IsDue(currentDate)) {
        const Ptr<EnginePassenger> passenger = TakeNextPassenger();
        passenger->GoToRampFromAircraft(Self());
        SimulationEngine::AddPassenger(passenger);
    }
    if (CurrentPaxInAircraft > 0) return;
    ReleaseStairTruck();
    StartInspection(currentDate);
}

// Boarding.

void CommercialEngineAircraft::StartBoarding(std::int64_t currentDate) {
    // The count restarts from 0, as it goes up from here. The queue must be filled before
    // BoardPassengers, which takes the first wave from it at once.
    Flight()->RealBoardingTime = BoardingStartTime = currentDate;
    CurrentPaxInAircraft = 0;
    SetStatus(Boarding);
    InitPassengersToBoardList();
    for (const Ptr<EnginePassenger>& passenger : _passengersToBoard)
        passenger->EventStatus.SetValue(EventPassengerStatus::None);
    BoardPassengers(currentDate);
    if (_stairTruck) _stairTruck->StartActionAtRamp();
}

// Rebuilds the queue from the engine's passengers, so calling it twice adds nobody twice.
// OnDeparture keeps out those who arrived on this same flight.
void CommercialEngineAircraft::InitPassengersToBoardList() {
    _passengersToBoard.clear();
    for (const Ptr<EnginePassenger>& passenger : SimulationEngine::EnginePassengers()) {
        if (passenger->Flight == GetFlight() && passenger->OnDeparture) _passengersToBoard.push_back(passenger);
    }
}

void CommercialEngineAircraft::InitPassengersToBoardListDuringSimulation() {
    InitPassengersToBoardList();
    // Passengers whose desk process has begun were called already, and a place in the queue would
    // call them again.
    std::erase_if(_passengersToBoard,
                  [](const auto& passenger) { return !passenger->BoardingDesk.Is(EquipmentProcessStatus::None); });
}

void CommercialEngineAircraft::BoardPassengers(std::int64_t currentDate) {
    const int waves = std::max(TypeInfo().BoardingWavesCount(), 1);
    // Rounded up so that the waves hold everyone: 180 seats in 7 waves give (180 + 6) / 7 = 26
    // each, and 7 times 26 is 182. The floor of one wave above avoids a division by zero.
    const int waveSize = (GetAircraftModel().Pax() + waves - 1) / waves;
    Logs::PAX.Write("Boarding {} passengers", waveSize);
    for (int called = 0; called < waveSize && !_passengersToBoard.empty(); ++called) {
        const Ptr<EnginePassenger> passenger = _passengersToBoard.front();
        _passengersToBoard.pop_front();
        // A passenger marked for removal leaves the queue without being called, but still uses up
        // a place in the wave.
        if (!passenger->NeedsDestroy) passenger->CallForBoarding(Self(), currentDate);
    }
    NextBoardingTriggeredTime = currentDate + TypeInfo().BoardingWaveDuration();
}

// Counted from the planned boarding time, so a late start does not move it. Planned at 1000 with a
// duration of 600, boarding ends at 1600 even if it began at 1300.
std::int64_t CommercialEngineAircraft::PlannedEndOfBoarding() const {
    return Flight()->TheoreticalBoardingTime + TypeInfo().BoardingDuration();
}

void CommercialEngineAircraft::ManageInGameBoarding(std::int64_t currentDate) {
    // Not before it boards: the truck would wait here for stairs that are at an aircraft which waits for the truck.
    if (!_pushbackTruck && currentDate >= PushbackRequestTime) {
        _pushbackTruck = Request(SimulationEngine::GetAllUsablePushbackTrucks(), currentDate, Self());
    }
    // The pushback goes before a further wave: no one else is called in the call that starts it.
    // The departing passengers are dealt with first, while the aircraft is still at the stairs.
    if (ShouldStartPushback(currentDate)) {
        SimulationEngine::DestroyDepartingPassengers(*GetFlight(), currentDate);
        TryStartPushback(currentDate);
        ReleaseStairTruck();
        EarnFlightPaxMoney(currentDate, true);
    } else if (currentDate >= NextBoardingTriggeredTime && !_passengersToBoard.empty()) {
        BoardPassengers(currentDate);
    }
}

// The pushback.

bool CommercialEngineAircraft::ShouldStartPushback(std::int64_t currentDate) const {
    // The truck must already wait here, the planned end must be strictly past, and the taxiway's
    // rules must agree. The number aboard is not asked, so missing passengers do not hold the
    // aircraft back.
    return _pushbackTruck && _pushbackTruck->IsWaitingAt(*this) && PlannedEndOfBoarding() < currentDate &&
           GetEngineTaxiway()->Rules().CanStartPushback(*this);
}

void CommercialEngineAircraft::StartPushback(std::int64_t currentDate) {
    IEngineAircraft::StartPushback(currentDate);
    if (_pushbackTruck) _pushbackTruck->StartPushback();
}

void CommercialEngineAircraft::EndPushback(std::int64_t currentDate) {
    // The truck is let go and the field emptied before the base class goes on with the aircraft.
    if (const auto truck = std::exchange(_pushbackTruck, {}).Lock()) truck->EndPushback();
    IEngineAircraft::EndPushback(currentDate);
}

// The replay.

bool CommercialEngineAircraft::SimulateFinalApproach(std::int64_t now) {
    // Cancels the flight before it lands if it could not be served on the ground. The stair truck
    // matters because the later replay steps count on having one to pick when the model needs it.
    if (GetAircraftModel().NeedsStairTruck() && SimulationEngine::GetAllUsableStairTrucks().empty()) {
        CancelFlight(FlightCancelReason::NoStairTruck);
        return false;
    }
    if (!Ramp()->BoardingDesks().empty()) return IEngineAircraft::SimulateFinalApproach(now);
    DebugUtils::Report<RampWithNoDeskCustomException>(
        fmt::format("Flight {} tried to land but its ramp has no boarding desk!", GetFlight()->FlightId()));
    CancelFlight(FlightCancelReason::NoBoardingDesk);
    return false;
}

void CommercialEngineAircraft::PlaceAircraftOnTaxiwayIn(std::int64_t now) {
    IEngineAircraft::PlaceAircraftOnTaxiwayIn(now);
    LightSimulationCallStairTruckIfNeeded(now, StairTruckForDisembarkationRequestTime(), true);
}

// The replay's form of RequestStairTruck. It acts only once the request time has come, and not
// while a truck is held, so several stages can call it in turn.
void CommercialEngineAircraft::LightSimulationCallStairTruckIfNeeded(std::int64_t now, std::int64_t requestTime,
                                                                     bool forDisembark) {
    if (_stairTruck || !GetAircraftModel().NeedsStairTruck() || now < requestTime) return;
    const Ptr<EngineStairTruck> truck = FirstAvailable(SimulationEngine::GetAllUsableStairTrucks(), requestTime, *this);
    _stairTruck = truck;
    // The truck sets off when it is both asked for and free. Asked for at 900 and free at 1050,
    // with now at 1000, it is queued for 1050; free at 950, its drive is replayed from 950.
    const std::int64_t start = std::max(truck->FirstAvailability(requestTime, *this), requestTime);
    truck->IsQueued = start > now;
    if (truck->IsQueued) {
        using enum SimulationReservationReason;
        truck->SimulationEnqueueAircraft(start, Self(), forDisembark ? StairTruckDisembark : StairTruckBoarding);
    } else {
        truck->LightSimulateCall(now, start, Self());
    }
}

// Gives the later of the truck's arrival and readyTime: ready at 1000 with a truck at 1080 gives
// 1080. Without a truck the aircraft's own steps are ready at readyTime.
std::optional<std::int64_t> CommercialEngineAircraft::SimulateWaitForStairs(std::int64_t now, std::int64_t readyTime,
                                                                            AircraftStatus status) {
    LightSimulationCallStairTruckIfNeeded(now, readyTime, status == WaitingForDisembarkation);
    if (!_stairTruck) return readyTime;
    if (!_stairTruck->IsQueued && now >= _stairTruck->ArrivalAtRampTime) {
        // The arrival is known from the replay, so a wait set up earlier must not start the step a
        // second time.
        _waitingForStairTruckDisposable.Dispose();
        return std::max(_stairTruck->ArrivalAtRampTime, readyTime);
    }
    WarpToRampParkingAndUpdateStatus(status);
    // The game goes on from here when the truck comes.
    SubscribeToStairTruckArrivalAtRamp(status == WaitingForBoarding);
    return std::nullopt;
}

// Returns true when the step still runs at `now`, with the aircraft and truck put in place for it.
// Otherwise the truck drives off as of endTime, not `now`, and the field is free for the next
// request.
bool CommercialEngineAircraft::SimulateStairsInUse(std::int64_t now, std::int64_t endTime, AircraftStatus status) {
    if (now < endTime) {
        WarpToRampParkingAndUpdateStatus(status);
        if (_stairTruck) _stairTruck->StartActionAtRamp();
    } else if (const auto truck = std::exchange(_stairTruck, {}).Lock()) {
        truck->LightSimulateLeave(now, endTime);
    }
    return now < endTime;
}

// Returns true when the replay ends within the stay, and false once the pushback is over too. Each
// stage starts from the end of the one before, so their order is fixed.
bool CommercialEngineAircraft::SimulateStay(std::int64_t saveTime, std::int64_t now) {
    if (LightSimulateDisembarkation(now)) return true;
    // The result is kept rather than returned at once, because the inspection and cleaning trucks
    // must be replayed even when the aircraft is still being inspected.
    const bool isBeingInspected = SimulateInspection(DisembarkationEndTime, now);
    if (NeedsInspection())
        InspectionRequestComputer::LightSimulateInspectionService(now, Self(), DisembarkationEndTime);
    if (NeedsCabinCleaning())
        CabinCleaningRequestComputer::LightSimulateCabinCleaningService(now, Self(), DisembarkationEndTime);
    if (isBeingInspected) return true;

    WaitingStartTime = InspectionEndTime;
    LightSimulationCallStairTruckIfNeeded(now, StairTruckForBoardingRequestTime(), false);
    // The pushback is tried only when the boarding has ended by `now`; either one returning true
    // stops the replay there.
    if (now >= BoardingStartTime) return LightSimulateBoardingProcess(now) || SimulatePushback(saveTime, now);
    WarpToRampParkingAndUpdateStatus(Waiting);
    return true;
}

bool CommercialEngineAircraft::LightSimulateDisembarkation(std::int64_t now) {
    const auto start = SimulateWaitForStairs(now, EndOfParking().Value(), WaitingForDisembarkation);
    if (!start) return true;
    PlanDisembarkation(*start);
    if (_stairTruck) {
        _stairTruck->UpdateReservation(GetFlight()->FlightId(), SimulationReservationReason::StairTruckDisembark,
                                       DisembarkationEndTime - _stairTruck->CallTime);
    }
    // One that is due at this very second leaves in the next frame, unless it is the last.
    while (_disembarkingPassengerFlow.IsDue(now < DisembarkationEndTime ? now - 1 : now))
        DisembarkingPassengersToSimulate.push_back(TakeNextPassenger());
    if (SimulateStairsInUse(now, DisembarkationEndTime, Disembarking)) return true;
    // StartInspection sends the same message in the live game.
    Messenger::Broadcast(MessengerEvents::PaxChangedStage, PaxStage::Disembarking, GetAircraftModel().Pax());
    return false;
}

bool CommercialEngineAircraft::LightSimulateBoardingProcess(std::int64_t now) {
    const auto start = SimulateWaitForStairs(now, BoardingStartTime, WaitingForBoarding);
    if (!start) return true;
    Flight()->RealBoardingTime = NextBoardingTriggeredTime = BoardingStartTime = *start;
    // Stairs that come after the planned end would put the end before the start, so the later one
    // counts: planned for 1600 but started at 1700, it ends at 1700.
    EndOfBoarding = std::max(PlannedEndOfBoarding(), BoardingStartTime);
    if (_stairTruck) {
        _stairTruck->UpdateReservation(GetFlight()->FlightId(), SimulationReservationReason::StairTruckBoarding,
                                       EndOfBoarding - BoardingStartTime);
    }
    // Moves on to the first wave that is not yet past, for the live game to call. Started at 1000
    // with waves of 60 and now at 1130, it steps over 1060 and 1120 to 1180. The wave count bounds
    // the loop.
    for (int wave = 0; wave < TypeInfo().BoardingWavesCount() && NextBoardingTriggeredTime < now; ++wave) {
        NextBoardingTriggeredTime += TypeInfo().BoardingWaveDuration();
    }
    // Comes before the check on the stairs, as the truck is called ahead of the end of boarding
    // and may be on its way while passengers still board.
    SimulatePushbackRequest(now);
    if (now < EndOfBoarding) {
        const float boarding = static_cast<float>(TypeInfo().BoardingWavesCount() * TypeInfo().BoardingWaveDuration());
        Logs::PAX.Write("[Simulation] Boarding progress is {}%",
                        static_cast<float>(now - BoardingStartTime) / boarding * 100);
    }
    return SimulateStairsInUse(now, EndOfBoarding, Boarding);
}

// Reckoned from the end of boarding: with an end at 2000 and a lead of 200, the truck is called at
// 1800. If that is not past yet, nothing is reserved, and ManageInGameBoarding makes the request
// in the live game.
void CommercialEngineAircraft::SimulatePushbackRequest(std::int64_t now) {
    const std::int64_t callTime = EndOfBoarding - FlowInfo().PushbackRequestBeforeTaxiwayOut();
    if (callTime >= now) return;
    const Ptr<EnginePushbackTruck> truck =
        FirstAvailable(SimulationEngine::GetAllUsablePushbackTrucks(), callTime, *this);
    _pushbackTruck = truck;
    // Handed to the truck before its drive is replayed, so that it knows the end of boarding as
    // the earliest time to push.
    truck->MinimumPushbackTime = EndOfBoarding;
    const std::int64_t start = std::max(truck->FirstAvailability(callTime, *this), callTime);
    // A truck that would set off exactly at `now` is queued here, whereas a stair truck in the
    // same case is sent at once.
    truck->IsQueued = start >= now;
    truck->IsQueued ? truck->SimulationEnqueueAircraft(start, Self(), SimulationReservationReason::PushbackTruck)
                    : truck->SimulateCall(now, start, Self());
}

bool CommercialEngineAircraft::SimulatePushback(std::int64_t saveTime, std::int64_t now) {
    using enum EnginePushbackTruck::SimulationResultState;
    const Ptr<EnginePushbackTruck> truck = _pushbackTruck.Lock();
    // A truck that is missing or still queued has nothing to replay and counts as on its way, so
    // the aircraft stays in Boarding. Beyond the switch there is thus a truck whose pushback is
    // finished.
    switch (!truck || truck->IsQueued ? GoingToRamp : truck->Simulate(now, *this, PushbackDuration)) {
        case GoingToRamp: WarpToRampParkingAndUpdateStatus(Boarding); return true;
        case DoingPushback: ResumePushback(truck->PushbackStartTime); return true;
        case PushbackFinished: break;
    }
    // The local pointer keeps the truck at hand for its times after the field is emptied.
    _pushbackTruck = {};
    PushbackStartTime = truck->PushbackStartTime;
    RecordEndOfPushback(truck->PushbackEndTime);
    GetEngineRamp()->NotUsedAnymore(PushbackEndTime);
    // A pushback that was already over at the time of the save is not reported again; only one
    // that ended during the replayed time is.
    if (saveTime < PushbackEndTime) OnRampPassed(false);
    return false;
}

}  // namespace paxhaven
