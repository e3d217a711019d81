/*
 * Carries an aircraft through final approach, landing roll, take-off roll and climb. The in-game
 * path advances with the frames, while the Simulate methods work out from stored times what has
 * happened by a given moment and place the aircraft only if it is still in that phase. Both paths
 * share the two runway points, which give the length of each roll, so these must be refreshed for
 * the right direction before a duration is asked or a curve set up. The Simulate methods run in
 * order, since each starts from the end time that the one before it left behind.
 */
#include "airlines/flights/flight.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/animation/spline_container.h"
#include "foundation/events/messenger_events.h"
#include "foundation/helpers/geometry/speed_curve.h"
#include "foundation/helpers/time/timestamps.h"
#include "save/tables/flight_tables.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/runway/runway_reservation_manager.h"
#include "simulation/utils/simulation_utils.h"

namespace paxhaven {

using enum AircraftStatus;

namespace {

RunwayReservationManager& Reservations() {
    return RunwayReservationManager::Instance();
}

}  // namespace

// Must run before LandingDuration and StartFinalApproachOnCurve, which read both points. The exit
// chunk needs at least one incoming connector, since at(0) throws on an empty list.
void IEngineAircraft::RefreshRunwayPointsOnArrival() {
    _enterRunwayPosition = _engineRunway->GetEnteringPositionFromLanding(GetHaulType());
    _exitRunwayPosition = ClosestRunwayExit()->ConnectorsIn().at(0)->Position();
}

// The entry is passed in because SetPathOnDeparture may have fallen back to another one; the
// take-off roll has to start where the taxi path ends.
void IEngineAircraft::RefreshRunwayPointsOnDeparture(const Chunk& entry) {
    _enterRunwayPosition = entry->ConnectorsOut().at(0)->Position();
    _exitRunwayPosition = _engineRunway->GetExitingPositionToTakeOff(GetHaulType());
}

// Measures the straight line between the two runway points, so a stale point from the other
// direction gives a wrong duration without any error.
std::int64_t IEngineAircraft::RunDuration(const MovementSpeedCurveData& curve, float speed) const {
    constexpr int kSteps = 18;
    return AnimationCurveExtensions::Duration(curve.SpeedCurve, speed,
                                              glm::distance(_enterRunwayPosition, _exitRunwayPosition), kSteps);
}

std::int64_t IEngineAircraft::LandingDuration() const {
    return RunDuration(*SpeedInfo().LandingSpeedCurve(), SpeedInfo().LandingSpeed());
}

std::int64_t IEngineAircraft::TakeOffDuration() const {
    return RunDuration(*SpeedInfo().TakeOffSpeedCurve(), SpeedInfo().TakeOffSpeed());
}

// The whole time for which a departure blocks the runway. With a clearance wait of 10, a roll of
// 30 and a gap of 20, the slot is 60.
std::int64_t IEngineAircraft::TakeOffSlotDuration() const {
    return FlowInfo().WaitForAtcClearanceDuration() + TakeOffDuration() + FlowInfo().MinTimeBetweenTwoTakeOffs();
}

// Shifts the library path so that its end, not its start, falls on the runway entry. A path that
// ends at (10, 0, 5) with an entry at (100, 0, 50) gets the offset (90, 0, 45).
void IEngineAircraft::StartFinalApproachOnCurve() {
    const Ref<SplineContainer> path = _flight->LandingAirPath()->AirPath;
    SetUpAirTrajectory(path, _enterRunwayPosition - path->EvaluatePosition(1), _enterRunwayPosition);
}

// Here the start of the path is pinned to the aircraft, so the position must already be the
// lift-off point.
void IEngineAircraft::StartClimbingOnCurve() {
    const Ref<SplineContainer> path = ClimbingPath();
    SetUpAirTrajectory(path, Position() - path->EvaluatePosition(0), std::nullopt);
}

// Seeding with the flight id before the draw gives a flight the same path on each call.
// SimulateClimbingProcess relies on this: it takes the length from one call and flies the path
// from another.
Ref<SplineContainer> IEngineAircraft::ClimbingPath() const {
    SimulationUtils::UpdateRandomSeed(_flight->FlightId(), "ClimbingPath");
    return Airport::Current()->GetAirPathLibrary()->GetRandomTakeOffPath()->AirPath;
}

// A target is given for the approach and not for the climb, and its presence also freezes the X
// orientation.
void IEngineAircraft::SetUpAirTrajectory(const Ref<SplineContainer>& spline, Vector3 offset,
                                         std::optional<Vector3> target) {
    _moveBehaviour.emplace(spline, false);
    _offset = offset;
    _inAir = {.Position = spline->EvaluatePosition(0) + offset,
              .Rotation = LookRotation(spline->EvaluateTangent(0)),
              .Target = target,
              .FreezeOrientationX = target.has_value()};
    // A first small step along the path turns and banks it as the frames will.
    constexpr float kSetUpSpeed = 0.1F, kSetUpStep = 0.01F;
    ActualizeMovementInAir(kSetUpSpeed, kSetUpStep);
}

// A zero or negative step does not advance along the path and reports no arrival, but the pose is
// still written. SetUpAirTrajectory must have filled _moveBehaviour first.
bool IEngineAircraft::ActualizeMovementInAir(float speed, float deltaTime) {
    const bool hasArrived =
        deltaTime > 0 && paxhaven::ActualizeMovementInAir(*_moveBehaviour, speed, deltaTime, _offset, _inAir,
                                                          AirPathController::Instance()->Configuration());
    SetPosition(_inAir.Position);
    SetRotation(_inAir.Rotation);
    return hasArrived;
}

void IEngineAircraft::StartFinalApproach(std::int64_t currentDate) {
    _flight->RealFinalApproachStartTime = currentDate;
    SetStatus(FinalApproaching);
    RefreshRunwayPointsOnArrival();
    Saved<FlightTable>().UpdateRealStartTime(_flight->CreateFlightSave());
    // The reservation covers the approach as well as the roll, and its length depends on the
    // runway points refreshed above.
    Reservations().StartReservation(*_flight, currentDate, _flight->FinalApproachDuration() + LandingDuration());
    StartFinalApproachOnCurve();
}

void IEngineAircraft::StartLandingOnRunway(std::int64_t currentDate) {
    // Set before BroadcastLanding, which subtracts the theoretical time from it to get the delay.
    _flight->RealLandingStartTime = LandingStartTime = currentDate;
    SetStatus(LandingOnRunway);
    StartLandingRoll(currentDate);
    BroadcastLanding(false);
}

void IEngineAircraft::BroadcastLanding(bool delayFirst) const {
    // A light aircraft has no contract, so no delay to tell.
    const bool hasDelay = GetHaulType() != HaulType::GeneralAviation;
    const auto delay = [&] {
        Messenger::Broadcast(MessengerEvents::LandingDelayUpdated, _flight->GetContractId(),
                             LandingStartTime - _flight->TheoreticalLandingStartTime);
    };
    if (hasDelay && delayFirst) delay();
    // The message takes a mutable model while this method is const, hence the cast.
    Messenger::Broadcast(MessengerEvents::FlightLanded, const_cast<IAircraftModel&>(Model()));
    if (hasDelay && !delayFirst) delay();
}

// The roll starts from the current position, so a caller that replays a landing has to put the
// aircraft on the runway entry first.
void IEngineAircraft::StartLandingRoll(std::int64_t currentDate) {
    _moveTowardsUsingSpeedCurve.emplace(*SpeedInfo().LandingSpeedCurve(), CurrentSpeedOnTaxiway(currentDate),
                                        SpeedInfo().LandingSpeed(), Position(), _exitRunwayPosition);
}

void IEngineAircraft::RollOnRunway(float deltaTime) {
    const Vector3 position = _moveTowardsUsingSpeedCurve->Move(deltaTime);
    // Turns before moving: once the position is set, the point to look at would be the aircraft's
    // own.
    LookAt(position);
    SetPosition(position);
}

void IEngineAircraft::ManageInGameLandingOnRunway(std::int64_t currentDate, float deltaTime) {
    // Height is ignored, and each axis is tested alone. A rest of (0.4, 3, 0.2) starts the taxi,
    // while (0.6, 0, 0) keeps rolling.
    const Vector3 rest = glm::abs(_exitRunwayPosition - Position());
    rest.x < 0.5F && rest.z < 0.5F ? StartTaxiwayIn(currentDate) : RollOnRunway(deltaTime);
}

void IEngineAircraft::StartTakeOffOnRunway(std::int64_t currentDate) {
    LineUp(currentDate);
    OnTaxiwayPassed(true, true);
}

// Shared by the game and the replay, where the time lies in the past. The position must be set
// before, as the take-off curve starts from it.
void IEngineAircraft::LineUp(std::int64_t time) {
    TakeOffStartTime = time;
    _atcClearanceTime = time + FlowInfo().WaitForAtcClearanceDuration();
    _waitingForAtcClearance = true;
    // Aims at the runway end at the aircraft's own height, which keeps the nose level.
    LookAt({_exitRunwayPosition.x, Position().y, _exitRunwayPosition.z});
    _moveTowardsUsingSpeedCurve.emplace(*SpeedInfo().TakeOffSpeedCurve(), SpeedInfo().BaseTaxiwaySpeed(),
                                        SpeedInfo().TakeOffSpeed(), Position(), _exitRunwayPosition);
    LeaveApron();
    SetStatus(TakingOff);
}

// Handles one stage per frame: wait, roll, then lift off. With clearance at 100, the frame at 100
// only clears the flag and the next one starts to roll.
void IEngineAircraft::ManageInGameTakeOffOnRunway(std::int64_t currentDate, float deltaTime) {
    if (_waitingForAtcClearance) {
        _waitingForAtcClearance = currentDate < _atcClearanceTime;
    } else if (glm::distance(Position(), _exitRunwayPosition) >= 1) {
        RollOnRunway(deltaTime);
    } else {
        // The runway counts as unused from lift-off, while the reservation stays until ClimbEnd
        // removes it.
        _engineRunway->SetIsCurrentlyUsed(false);
        SetStatus(Climbing);
        StartClimbingOnCurve();
    }
}

void IEngineAircraft::ClimbEnd(std::int64_t currentDate) {
    _flight->RealTakeOffEndTime = EndOfTakeOff = currentDate;
    InGameClimbEndOperations(currentDate, true);
    // Published before ClearValues, so subscribers are called while the flight still has its
    // values.
    GameEvents::FlightTookOff().OnNext(_flight);
    _flight->ClearValues();
    // One that found no way to the holding position never asked for the runway.
    if (TakeOffAuthorizedTime != 0) Reservations().RemoveReservation(*_flight);
    SetStatus(Gone);
    Reset();
    SimulationEngine::RemoveAircraft(shared_from_this());
    Saved<FlightTable>().UpdateRealEndTime(_flight->CreateFlightSave());
}

void IEngineAircraft::InGameClimbEndOperations(std::int64_t time, bool notify) {
    EarnTakeOffMoney(time, notify);
    OnRunwayPassed(true, true);
    VelkorAnalytics::LogEvent("flight_takeOff", false, true, {{"type", HaulTypeExtensions::ToShortId(GetHaulType())}});
}

// Queues the landing under its scheduled time rather than LandingStartTime. The started flag tells
// a landing already under way from one that still waits.
void IEngineAircraft::AddLandingReservation(bool started) {
    Reservations().AddReservation(_flight, true, _flight->TheoreticalLandingStartTime, started);
}

void IEngineAircraft::AddTakeOffRequestToRunwayReservationManager(bool started) {
    Reservations().AddReservation(_flight, false, TakeOffAuthorizedTime, started);
}

// Returns true only when the aircraft is placed on the approach curve. False covers a cancelled
// flight, one still waiting for the runway and one that has already touched down; the status and
// LandingStartTime tell them apart.
bool IEngineAircraft::SimulateFinalApproach(std::int64_t now) {
    RefreshRunwayPointsOnArrival();
    const std::int64_t approach = _flight->FinalApproachDuration(), landing = LandingDuration();
    const std::int64_t planned =
        std::max(_flight->RealFinalApproachStartTime, _flight->TheoreticalFinalApproachStartTime) + approach;
    LandingStartTime =
        Utils::FindFirstAvailabilityInReservations(_engineRunway->SimulationReservations, planned, landing);

    // The runway was not free at the planned touchdown. If planned is 1060 and the first free slot
    // is at 1090, then at time 1080 the aircraft keeps Approaching and joins the queue with a
    // delay of 30. Without a configured limit no delay cancels the flight.
    if (planned < LandingStartTime) {
        const bool isStillTaken = now < LandingStartTime;
        if (isStillTaken) SetStatus(Approaching);
        const std::int64_t delay =
            isStillTaken ? LandingStartTime - planned : planned - _flight->TheoreticalLandingStartTime;
        if (const auto limit = MaxDelayBeforeFlightCancellation(); limit && delay > *limit) {
            CancelFlight(FlightCancelReason::RunwaySaturated);
            return false;
        }
        if (isStillTaken) {
            AddLandingReservation(false);
            return false;
        }
    }
    // Worked back from the slot, so that start plus approach is again the touchdown: 1090 with an
    // approach of 60 gives 1030.
    _flight->RealFinalApproachStartTime = LandingStartTime - approach;
    // Booked before the time check, so the slot is recorded even for an aircraft that has already
    // landed by now.
    _engineRunway->AddRunwayReservation(LandingStartTime, landing, _flight->FlightId());
    if (now >= LandingStartTime) return false;

    StartFinalApproachOnCurve();
    // Covers all the time since the approach began in a single step.
    ActualizeMovementInAir(SpeedInfo().LandingSpeed(), static_cast<float>(now - _flight->RealFinalApproachStartTime));
    AddLandingReservation(true);
    SetStatus(FinalApproaching);
    return true;
}

// Messages and effects from before saveTime are not repeated. With a landing from 1030 to 1060 and
// now at 1200, a save at 1000 triggers both the broadcast and OnRunwayPassed, and a save at 1040
// only the latter.
bool IEngineAircraft::SimulateLandingOnRunway(std::int64_t saveTime, std::int64_t now) {
    _flight->RealLandingStartTime = LandingStartTime;
    LandingEndTime = LandingStartTime + LandingDuration();
    if (saveTime < LandingStartTime) BroadcastLanding(true);
    if (now >= LandingEndTime) {
        if (saveTime < LandingEndTime) OnRunwayPassed(false, false);
        // No reservation is added on this branch, so the flag turns the later FreeRunway call into
        // a no-op.
        _runwayFreedAfterLanding = true;
        return false;
    }
    _engineRunway->TagAsUsed(LandingStartTime, LandingEndTime - LandingStartTime);
    SetPosition(_enterRunwayPosition);
    LookAt(_exitRunwayPosition);
    StartLandingRoll(now);
    RollOnRunway(static_cast<float>(now - LandingStartTime));
    AddLandingReservation(true);
    SetStatus(LandingOnRunway);
    return true;
}

// Needs _taxiwayOutEndTime from SimulateTaxiwayOut. With 500 there, a wait of 10 and a roll of 30,
// the take-off ends at 540: at 505 the aircraft waits, at 525 it has rolled for 15, and from 541
// on the result is false and the climb takes over.
bool IEngineAircraft::SimulateTakeOffProcess(std::int64_t now) {
    TakeOffStartTime = _taxiwayOutEndTime;
    EndOfTakeOff = TakeOffStartTime + FlowInfo().WaitForAtcClearanceDuration() + TakeOffDuration();
    if (EndOfTakeOff < now) return false;

    SetPosition(_enterRunwayPosition);
    LineUp(TakeOffStartTime);
    // LineUp always sets the flag, so it is corrected here for a clearance time that has already
    // passed.
    _waitingForAtcClearance = now < _atcClearanceTime;
    if (!_waitingForAtcClearance) RollOnRunway(static_cast<float>(now - _atcClearanceTime));
    _engineRunway->TagAsUsed(TakeOffStartTime, TakeOffSlotDuration());
    AddTakeOffRequestToRunwayReservationManager(true);
    return true;
}

// The climb is timed at constant take-off speed: a path of 3000 at speed 75 adds 40 to
// EndOfTakeOff.
bool IEngineAircraft::SimulateClimbingProcess(std::int64_t now) {
    const std::int64_t endOfClimbing = EndOfTakeOff + RoundToInt(ClimbingPath()->Length() / SpeedInfo().TakeOffSpeed());

    if (endOfClimbing < now) {
        SetStatus(Gone);
        // A flight has paid its take-off exactly when it has this time, and one that has it is not flown again.
        _flight->RealTakeOffEndTime = endOfClimbing;
        EarnTakeOffMoney(EndOfTakeOff, false);
        OnRunwayPassed(true, false);
        return false;
    }
    // StartClimbingOnCurve pins the path to the current position, so the aircraft must first stand
    // at the end of the runway.
    SetPosition(_exitRunwayPosition);
    StartClimbingOnCurve();
    ActualizeMovementInAir(SpeedInfo().TakeOffSpeed(), static_cast<float>(now - EndOfTakeOff));
    AddTakeOffRequestToRunwayReservationManager(true);
    SetStatus(Climbing);
    return true;
}

}  // namespace paxhaven
