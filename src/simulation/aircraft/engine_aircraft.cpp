/*
 * Drives one aircraft from final approach to the end of its climb and does its work at the ramp.
 * The same phases run in two ways: `InGameProcess` advances the current status frame by frame,
 * while `RunSimulation` replays them in order up to a given time. Both work on the same status,
 * phase times and curve progress, so a replay that stops in the middle of a phase hands over to
 * the frames. Every hold on the apron must be released through `LeaveApron`.
 */
#include "simulation/aircraft/engine_aircraft.h"

#include "airlines/flights/flight.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "save/tables/flight_tables.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/apron/aircraft_tracker.h"
#include "simulation/apron/taxiway_override.h"
#include "simulation/core/game_engine.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

using enum AircraftStatus;

// The flight must not be null: the error message reads its id.
IEngineAircraft::IEngineAircraft(Ptr<IFlight> flight, Ptr<EngineGenericRamp> ramp)
    : _flight(std::move(flight)),
      _engineRamp(std::move(ramp)),
      _engineRunway(EngineRunway::First()),
      _engineTaxiway(EngineTaxiway::First()) {
    // Tests the member, because the parameter has already been moved from.
    if (!_engineRamp)
        throw std::invalid_argument(fmt::format("the ramp of flight {} does not stand", _flight->FlightId()));
    EngineObject::SetPosition(Vector3(0));
}

IEngineAircraft::~IEngineAircraft() {
    LeaveApron();
}

const AircraftFlowInfo& IEngineAircraft::FlowInfo() {
    return AircraftConfigData::FlowInfo();
}

const AircraftSpeedInfo& IEngineAircraft::SpeedInfo() {
    return AircraftConfigData::SpeedInfo();
}

const IAircraftModel& IEngineAircraft::Model() const {
    return _flight->Model();
}

HaulType IEngineAircraft::GetHaulType() const {
    return Model().GetHaulType();
}

std::string IEngineAircraft::ToString() const {
    return fmt::format("{} - {}", Model().Name(), _flight->FlightId());
}

// Handles one status per call, so a phase started here gets its first movement in the next frame.
void IEngineAircraft::InGameProcess(std::int64_t currentDate, float deltaTime) {
    // The end of its climb takes it off the list that owns it.
    const auto self = shared_from_this();
    switch (_status.Value()) {
        case None:
        case Approaching:
        case Gone: break;
        case FinalApproaching:
            if (ActualizeMovementInAir(SpeedInfo().LandingSpeed(), deltaTime)) StartLandingOnRunway(currentDate);
            break;
        case LandingOnRunway: ManageInGameLandingOnRunway(currentDate, deltaTime); break;
        case TaxiwayIn:
            OnTaxiingIn(currentDate);
            if (_engineTaxiway->Rules().ManageInGameTaxiwayIn(*this, deltaTime)) StartParking(currentDate);
            break;
        case Parking:
            // Parking ends on its last second and pushback only after it: with both started at
            // 1000, parking ends at 1270, pushback at the first later time. Returning at once
            // skips a curve step for a phase that is over.
            if (currentDate >= ParkingStartTime + ParkingDuration) return StartStepAfterParking(currentDate);
            FollowCurve(*_engineRamp->AircraftPathCurve(), deltaTime, false);
            break;
        case WaitingForPushback: break;
        case Pushback:
            if (currentDate > PushbackStartTime + PushbackDuration) return EndPushback(currentDate);
            FollowCurve(*_engineRamp->PushbackCurve(), deltaTime, true);
            break;
        case TaxiwayOut:
            if (TaxiwayMovement(deltaTime)) StartTakeOffOnRunway(currentDate);
            break;
        case TakingOff: ManageInGameTakeOffOnRunway(currentDate, deltaTime); break;
        case Climbing:
            if (ActualizeMovementInAir(SpeedInfo().LandingSpeed(), deltaTime)) ClimbEnd(currentDate);
            break;
        default: ProcessStay(currentDate);
    }
}

// The order of the steps matters: each starts from the times that the one before recorded, and the
// first to give true stops the chain. False from all of them means the climb was over by `now`.
bool IEngineAircraft::RunSimulation(std::int64_t saveTime, std::int64_t now) {
    if (SimulateFinalApproach(now)) return true;
    if (_flight->IsCancelled || IsApproaching()) return false;
    return SimulateLandingOnRunway(saveTime, now) || LightSimulateTaxiwayIn(saveTime, now) ||
           LightSimulateParking(saveTime, now) || SimulateStay(saveTime, now) || SimulateTaxiwayOut(saveTime, now) ||
           SimulateTakeOffProcess(now) || SimulateClimbingProcess(now);
}

void IEngineAircraft::Reset() {
    LeaveApron();
    _agent.Reset();
    RefuelPercentage.SetValue(0);
}

// Runs from both `Reset` and the destructor, so it must bear being called twice; hence the
// membership tests. The pushback wait holds a raw `this` and has to end before the aircraft does.
void IEngineAircraft::LeaveApron() {
    _pushbackWaitDisposable.Dispose();
    _onCurrentApronChunkChangedDisposable.Dispose();
    _distancing.Clear();
    TrackOn(nullptr);
    // Leaving clears whichever list holds the aircraft, if any.
    if (_engineTaxiway->IsOnTaxilaneIn(*this)) _engineTaxiway->TryRemoveFromTaxilaneIn(*this);
    if (_engineTaxiway->IsOnTaxilaneOut(*this)) _engineTaxiway->TryRemoveFromTaxilaneOut(*this);
    OnTaxilane = false;
}

void IEngineAircraft::CancelFlight(FlightCancelReason reason) {
    _flight->CancelReason = reason;
    _flight->IsCancelled = true;
}

CurrentFlightStateRow IEngineAircraft::Save() const {
    return {.FlightId = _flight->FlightId()};
}

// Relies on the declaration order of `AircraftStatus`: moving a value there changes what counts as
// not begun, in progress or completed. The pushback line stays in progress during the taxi out,
// and only turns green.
std::optional<AircraftPopupStatus> IEngineAircraft::GetAircraftPopupStatusOfType(
    AircraftPopupTimerStyleType type) const {
    const AircraftPopupStatus completed{AircraftPopupStatus::Completed, Colors::OkGreen, 1};
    const AircraftStatus status = _status.Value();
    if (type == AircraftPopupTimerStyleType::ParkingService) {
        if (status <= Parking) return AircraftPopupStatus();
        if (status > Waiting) return completed;
        return AircraftPopupStatus{AircraftPopupStatus::PerformingStatus, Color::White(), ParkingServicePercentage()};
    }
    if (type != AircraftPopupTimerStyleType::Pushback) return std::nullopt;
    if (status <= Boarding) return AircraftPopupStatus();
    if (status > TaxiwayOut) return completed;
    return AircraftPopupStatus{AircraftPopupStatus::PerformingStatus, OnTaxiwayOut() ? Colors::OkGreen : Color::White(),
                               PushbackPercentage()};
}

// An empty duration counts as finished, which also avoids dividing by zero. 90 of 270 gives 0.33,
// 300 of 270 gives 1, and a negative elapsed time gives 0.
float IEngineAircraft::ShareOf(std::int64_t elapsed, std::int64_t duration) {
    return duration == 0 ? 1 : std::clamp(static_cast<float>(elapsed) / static_cast<float>(duration), 0.0F, 1.0F);
}

void IEngineAircraft::OnRunwayPassed(bool leaving, bool instantSave) {
    PassOver(*_engineRunway, _flight->RunwayWear, leaving, instantSave);
}

void IEngineAircraft::OnTaxiwayPassed(bool leaving, bool instantSave) {
    PassOver(*_engineTaxiway, _flight->TaxiwayWear, leaving, instantSave);
}

void IEngineAircraft::OnRampPassed(bool instantSave) {
    PassOver(*_engineRamp, _flight->RampWear, false, instantSave);
}

// The wear is read before this passage adds its own. Arriving overwrites the flight's figure and
// leaving averages it: 10 met on arrival and 20 on departure give 15. Pavement that cannot wear
// out counts as 0.
void IEngineAircraft::PassOver(EngineEquipment& pavement, float& wearMet, bool leaving, bool instantSave) {
    const float wear = pavement.CanWearOut() ? pavement.WearPercentage().Value() : 0;
    wearMet = leaving ? (wearMet + wear) / 2 : wear;
    if (instantSave) Saved<FlightTable>().UpdateWears(_flight->CreateFlightSave());
    pavement.IncreaseWearIfNeeded({Model().GetWearType()}, instantSave);
}

// At a parking speed of 1, 27 seconds add 0.1 to the progress. A `deltaTime` of 0 places the
// aircraft without advancing it. Nothing here ends the phase: the callers decide that by time.
void IEngineAircraft::FollowCurve(const BezierCurve& curve, float deltaTime, bool tailFirst) {
    _curveProgress += deltaTime * SpeedInfo().ParkingSpeed() / ParkingDuration;
    SetPosition(curve.GetPoint(_curveProgress));
    SetRotation(LookRotation(curve.GetDirection(_curveProgress) * (tailFirst ? -1.0F : 1.0F)));
}

bool IEngineAircraft::StandsAtItsRamp() const {
    const AircraftStatus status = _status.Value();
    if (status == Parking) return _curveProgress >= 1;
    return status > Parking && status < Pushback;
}

// The times and the ramp's flag are set before the status, so that whoever reacts to the status
// reads the new values.
void IEngineAircraft::StartParking(std::int64_t currentDate) {
    _curveProgress = 0;
    TaxiwayInEndTime = ParkingStartTime = currentDate;
    _engineRamp->SetIsCurrentlyUsed(true);
    SetStatus(Parking);
    FreeRunway();
    WarpToRamp();
    // Only an aircraft that came by the taxilane is on its list.
    if (_engineTaxiway->IsOnTaxilaneIn(*this)) _engineTaxiway->TryRemoveFromTaxilaneIn(*this);
    OnTaxiwayPassed(false, true);
}

// With the taxi in ended at 1000, a replay to 1200 leaves the aircraft parking until the frames
// reach 1270. A replay to 1270 or later only publishes 1270 as the end and lets the next step
// place it.
bool IEngineAircraft::LightSimulateParking(std::int64_t, std::int64_t now) {
    ParkingStartTime = TaxiwayInEndTime;
    const std::int64_t end = ParkingStartTime + ParkingDuration;
    now < end ? WarpToRampParkingAndUpdateStatus(Parking) : _endOfParking.SetValue(end);
    return now < end;
}

void IEngineAircraft::WarpToRampParkingAndUpdateStatus(AircraftStatus status) {
    _curveProgress = 1;
    FollowCurve(*_engineRamp->AircraftPathCurve(), 0, false);
    WarpToRamp();
    _engineRamp->SetIsCurrentlyUsed(true);
    SetStatus(status);
}

void IEngineAircraft::StartInspection(std::int64_t currentDate) {
    _flight->RealInspectionStartTime = InspectionStartTime = currentDate;
    SetStatus(BeingInspected);
}

bool IEngineAircraft::InspectionIsOver(std::int64_t currentDate) const {
    return Is(BeingInspected) && InspectionStartTime + InspectionDuration() < currentDate;
}

// The end is recorded even when the inspection is still running. At exactly that time the replay
// counts it as over, whereas `InspectionIsOver` needs a later one.
bool IEngineAircraft::SimulateInspection(std::int64_t startTime, std::int64_t now) {
    _flight->RealInspectionStartTime = InspectionStartTime = startTime;
    InspectionEndTime = startTime + InspectionDuration();
    if (now < InspectionEndTime) WarpToRampParkingAndUpdateStatus(BeingInspected);
    return now < InspectionEndTime;
}

// The departure path comes first, since the chunk to check is read from the agent afterwards and
// must exist.
void IEngineAircraft::TryStartPushback(std::int64_t currentDate) {
    SetPathOnDeparture(currentDate);
    // It claims the taxilane even while it waits, or an arrival could enter and meet it nose to nose.
    EnterTaxilaneFromRamp();
    const auto behind = _agent.CurrentChunk().Value()->GetComponent<ApronChunkAircraftTracker>();
    // A count of 0 or 1 lets it go at once, as does a chunk without a tracker.
    if (!behind || behind->AircraftCount() < 2) return StartPushback(currentDate);
    SetStatus(WaitingForPushback);
    // Starts once, at the end of the frame rather than inside the count's notification, and with
    // the game time of that moment, not the date when the wait began.
    _pushbackWaitDisposable = behind->AircraftCountObservable()
                                  .Where([](int count) { return count < 2; })
                                  .Take(1)
                                  .DelayFrame(0, FramePhase::EndOfFrame)
                                  .Subscribe([this] { StartPushback(GameEngine::GetTime()); });
}

void IEngineAircraft::EnterTaxilaneFromRamp() {
    OnTaxilane = _engineRamp->IsOnTaxilane();
    if (OnTaxilane && !_engineTaxiway->IsOnTaxilaneOut(*this)) _engineTaxiway->TryAddToTaxilaneOut(*this);
}

// The progress still stands where the parking left it, so it must return to 0 before the pushback
// curve is followed.
void IEngineAircraft::StartPushback(std::int64_t currentDate) {
    _curveProgress = 0;
    PushbackStartTime = currentDate;
    SetStatus(Pushback);
    InitOnChunkChangedObservable();
}

// When the way is free the pushback keeps `startTime`: begun at 1000 and resumed at 1200, it still
// ends just after 1270. If it has to wait, it starts at the later game time instead.
void IEngineAircraft::ResumePushback(std::int64_t startTime) {
    WarpToRampParkingAndUpdateStatus(WaitingForPushback);
    TryStartPushback(startTime);
}

void IEngineAircraft::EndPushback(std::int64_t currentDate) {
    RecordEndOfPushback(currentDate);
    _engineRamp->SetIsCurrentlyUsed(false);
    SetStatus(TaxiwayOut);
    OnRampPassed(true);
}

// One time closes the pushback and opens the taxi out, so no gap lies between the two phases.
void IEngineAircraft::RecordEndOfPushback(std::int64_t time) {
    _flight->RealTaxiwayOutStartTime = TaxiwayOutStartTime = PushbackEndTime = time;
}

}  // namespace paxhaven
