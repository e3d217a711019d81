/*
 * Takes a passenger through departure: check-in desk, security gate, possibly some time in the
 * gate area, boarding desk, then the walk to the aircraft door. DepartureProcess is called
 * repeatedly and runs the current step, and the completion handler of each step starts what
 * follows. PrepareDeparture has to run first, because it sets the ramp and the theoretical
 * boarding time that later steps read. The boarding desk is reached through CallForBoarding or
 * DirectlyGoToBoardingDesk, and both assign it in InitBoardingDeskProcess.
 */
#include "simulation/passengers/engine_passenger.h"

#include <fmt/format.h>
#include "airlines/flights/commercial_flight.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/core/random.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_date.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/passengers/pax_satisfaction.h"

namespace paxhaven {

namespace {

// Turns a zero-based place in the flight's list into a wave number by counting the multiples of
// 1/waves that place/seats has reached. With 180 seats and 4 waves, place 44 gives 0.244 and wave
// 0, while place 45 gives 0.25 and wave 1. With no seats or no waves the result is wave 0, which
// also avoids dividing by zero.
int BoardingWave(std::size_t place, int seats, int waves) {
    if (seats <= 0 || waves <= 0) return 0;
    const float ratio = static_cast<float>(place) / static_cast<float>(seats);
    const float step = 1 / static_cast<float>(waves);
    int wave = 0;
    for (float limit = step; limit <= ratio; limit += step) ++wave;
    return wave;
}

}  // namespace

void EnginePassenger::PrepareDeparture() {
    _ramp = FindRamp();
    const AircraftModel& model = *Flight->GetAircraftModel();
    // The list size is read before this passenger is added below, so the first one gets place 0
    // and no delay.
    const int wave =
        BoardingWave(Flight->BoardingPassengers().size(), model.Pax(), model.AircraftType()->BoardingWavesCount());
    Flight->AddBoardingPassenger(shared_from_this());
    // Widened to 64 bits before multiplying. Wave 2 with a wave duration of 300 starts 600 after
    // the flight's theoretical boarding time.
    _boardingWaveDelay = std::int64_t{wave} * model.AircraftType()->BoardingWaveDuration();
    BoardingTheoreticalStartTime = Flight->TheoreticalBoardingTime + _boardingWaveDelay;
    _entry = ChooseEntry();
    AffectEquipmentWithQueue(CheckIn, SpawnTime, "CheckinDesk");
}

// Returns null when no entry qualifies. The generator is reseeded just before the draw, and the
// index relies on the integer Range leaving out its upper bound.
Ptr<EngineEntry> EnginePassenger::ChooseEntry() const {
    std::vector<Ptr<EngineEntry>> doors;
    std::ranges::copy_if(SimulationEngine::Data().EngineEntries, std::back_inserter(doors), &EngineEntry::IsEntryPoint);
    if (doors.empty()) return nullptr;
    UpdateRandomSeed("Entry");
    return doors[Random::Range(0, static_cast<int>(doors.size()))];
}

void EnginePassenger::GoToCheckInDesk() {
    GoToEquipment(CheckIn, true);
}

void EnginePassenger::InitOnDepartureLuggageProcessIfNeeded() {
    // Relies on the order of EquipmentProcessStatus: in any status before GoingToExitPoint the bag
    // has not been left at the desk yet.
    if (OnDeparture && HasLuggage && CheckIn.Status < EquipmentProcessStatus::GoingToExitPoint)
        _carryingLuggage.SetValue(true);
}

void EnginePassenger::DropLuggage() {
    _carryingLuggage.SetValue(false);
    CheckIn.Equipment.As<EngineCheckInDesk>()->AddLuggage(*CurrentActionPoint);
}

// Tests the stages in travel order and runs at most one per call. Once the boarding desk is done,
// each call checks whether the aircraft has been reached.
void EnginePassenger::DepartureProcess() {
    if (CheckIn.IsInProgress()) {
        EquipmentProcess(CheckIn, &EnginePassenger::OnCheckInCompleted);
    } else if (SecurityGate.IsInProgress()) {
        EquipmentProcess(SecurityGate, &EnginePassenger::OnSecurityCompleted);
    } else if (BoardingDesk.IsInProgress()) {
        EquipmentProcess(BoardingDesk, &EnginePassenger::OnBoardingCompleted);
    } else if (BoardingDesk.IsDone()) {
        CheckIfIsAtAircraft();
    }
}

void EnginePassenger::CheckIfIsAtAircraft() {
    const Ptr<CommercialEngineAircraft> aircraft = FindAircraft();
    if (!aircraft) {
        DebugUtils::ReportIssue(MissingAircraftInPaxException::Create(*this));
        return DestroyPassenger(false);
    }
    // Near the door, on the steps or the landing, it counts as on board: the last stride into the cabin is not walked.
    if (glm::distance(Position(), aircraft->DoorPosition) < DoorReach) return DestroyPassenger(false);
    // Requiring Idle keeps the route from being laid again on later calls, since WalkToDoor sets
    // Walking.
    if (State == PassengerState::Idle && IsAtStand(*aircraft)) WalkToDoor(*aircraft);
}

void EnginePassenger::OnCheckInCompleted() {
    // The place in the security queue is reckoned from the check-in exit time rather than from the
    // current time.
    AffectEquipmentWithQueue(SecurityGate, CheckIn.ExitTime, "SecurityGate");
    GoToEquipment(SecurityGate, true);
    Messenger::Broadcast(MessengerEvents::PaxCheckedIn, *this);
}

void EnginePassenger::OnSecurityCompleted() {
    const std::int64_t now = GameDate::Now();
    // Arriving exactly at the theoretical start already counts as late and leads straight to the
    // desk.
    now < BoardingTheoreticalStartTime ? BeginGateProcess() : DirectlyGoToBoardingDesk(now, true);
}

void EnginePassenger::CallForBoarding(const Ptr<CommercialEngineAircraft>& aircraft, std::int64_t currentDate) {
    // Stored before the early return, so that a passenger already at a desk also finds its
    // aircraft through FindAircraft.
    _aircraft = aircraft;
    // One who came late has gone to a desk unasked, and keeps its place there.
    if (NeedsDestroy || !BoardingDesk.Is(EquipmentProcessStatus::None)) return;
    InitBoardingDeskProcess(currentDate);
    // One still busy in the gate area has its desk assigned but is not sent there yet.
    // StopShopping sends it once BoardingWasCalled holds.
    if (_satisfaction->CurrentStatus() != TerminalStatus::Done) return;
    NotShoppingAnymore();
    GoToEquipment(BoardingDesk, false);
}

void EnginePassenger::InitBoardingDeskProcess(std::int64_t boardingStartTime) {
    if (!_aircraft) {
        _aircraft = FindAircraft();
        // The replay brings its aircraft into the airport only once it is over.
        if (!_aircraft && !LightSimulation::SimulationIsRunning().Value())
            DebugUtils::ReportIssue(MissingAircraftInPaxException::Create(*this));
    }
    BoardingRealStartTime = boardingStartTime;
    AffectEquipmentWithQueue(BoardingDesk, boardingStartTime, "BoardingDesk");
    SetHygieneSatisfaction();
}

void EnginePassenger::DirectlyGoToBoardingDesk(std::int64_t now, bool fromSecurityGate) {
    NotShoppingAnymore();
    InitBoardingDeskProcess(now);
    GoToEquipment(BoardingDesk, fromSecurityGate);
}

void EnginePassenger::NotShoppingAnymore() {
    // Must come before State is set to Walking, because freeing a seat sets State to Idle.
    RemoveWaitingPoint();
    _shopping = false;
    _satisfaction->ChangeStatus(TerminalStatus::Done);
    State = PassengerState::Walking;

    // It regrets only the wish that mattered most.
    const PAXSatisfactionServiceExpectation* missed = nullptr;
    for (const PAXSatisfactionRoll& roll : _satisfaction->ServiceRolls()) {
        // The lookup throws if a roll's service has no expectation, even for a roll that is no
        // longer pending. Among pending rolls with ratios 0.2, 0.5 and 0.5, the second is kept, as
        // a tie does not replace it.
        const auto& expectation = _satisfaction->Expectations().at(roll.TargetPaxService->Id());
        if (roll.IsPending() && (!missed || expectation.Ratio > missed->Ratio)) missed = &expectation;
    }
    if (missed) _satisfaction->AddEvent({.Event = SatisfactionEvent::TimeOutRoll, .PaxService = missed->PaxService});
}

// Uses the stored aircraft if there is one, otherwise searches for the one serving this flight.
// The result is not stored here, and callers must handle null.
Ptr<CommercialEngineAircraft> EnginePassenger::FindAircraft() const {
    if (_aircraft) return _aircraft.Lock();
    for (const Ptr<IEngineAircraft>& aircraft : SimulationEngine::EngineAircraftList()) {
        if (aircraft->GetFlight() == Flight) return aircraft.As<CommercialEngineAircraft>();
    }
    return nullptr;
}

void EnginePassenger::OnBoardingCompleted() {
    const Ptr<CommercialEngineAircraft> aircraft = FindAircraft();
    if (aircraft) ++aircraft->CurrentPaxInAircraft;
    // Done before the null check, so a passenger whose aircraft is missing still counts as boarded
    // for the flight.
    CountPassengerAsBoarded();
    if (!aircraft) {
        DebugUtils::ReportIssue(MissingAircraftInPaxException::Create(*this));
        return DestroyPassenger(false);
    }
    RampWarp(_ramp->OutsideWarpPoint()->Position());
    // One whose aircraft is late waits on the apron's side of the ramp, and does not cross the airfield to meet it.
    State = PassengerState::Idle;
    // If the aircraft is not at its stand yet, the passenger stays Idle and CheckIfIsAtAircraft
    // starts the walk on a later call.
    if (IsAtStand(*aircraft)) WalkToDoor(*aircraft);
}

bool EnginePassenger::IsAtStand(const CommercialEngineAircraft& aircraft) {
    // Relies on the order of AircraftStatus: Disembarking and every status after it count as being
    // at the stand.
    return aircraft.Status().Value() >= AircraftStatus::Disembarking;
}

void EnginePassenger::WalkToDoor(const CommercialEngineAircraft& aircraft) {
    std::vector<Vector3> walkway = aircraft.WalkwayFromDoor(PassengerIndex);
    // The walkway is given from the door outwards, and a boarding passenger needs it the other way
    // round.
    std::ranges::reverse(walkway);
    DestinationQuery.GoAlong(std::move(walkway));
    State = PassengerState::Walking;
}

// Without announce the two broadcasts are skipped, but the flight's count and the passenger's
// flags still change. Each call adds one to the count, so it should run once per passenger.
void EnginePassenger::CountPassengerAsBoarded(bool announce) {
    Flight->IncreaseBoardedPassengerCount();
    if (announce) {
        Messenger::Broadcast(MessengerEvents::PaxBoarded, *this);
        Messenger::Broadcast(MessengerEvents::PaxChangedStage, PaxStage::Boarded, 1);
    }
    CountAsBoarded = true;
    _passedBoardingDesk.SetValue(true);
}

}  // namespace paxhaven
