/*
 * Takes an aircraft between runway and ramp by letting a navigation agent follow a path of apron
 * chunks and copying its position. The path is set first, then each frame advances the agent
 * unless an aircraft ahead is too close. Each change of chunk updates the tracker, looks for a new
 * leader, and may free the runway or ask for take-off. The replay methods derive the taxi times
 * from the same path and put the aircraft on the apron only if it is still taxiing at the given
 * moment.
 */
#include "airlines/flights/flight.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "foundation/helpers/geometry/vectors.h"
#include "foundation/helpers/time/times.h"
#include "foundation/helpers/time/timestamps.h"
#include "foundation/logging/logs.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/apron/aircraft_tracker.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/apron/general_aviation_snapping.h"
#include "simulation/apron/taxiway_override.h"
#include "simulation/apron/taxiway_traffic_computer.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/runway/runway_reservation_manager.h"

namespace paxhaven {

using enum ApronChunkCirculationOverride;

namespace {

// Used both as the agent's arrival distance and in MoveTowardsDestination, so the two agree on
// what having arrived means.
constexpr float kDistanceToTarget = 0.1F;

ApronNavigationAgent::ChunkTest HasRule(ApronChunkCirculationOverride kind) {
    return
        [kind](const ApronChunkNavigation& chunk) { return ApronChunkCirculation::SelectOverrideType(chunk) == kind; };
}

// The statuses in which an aircraft can block others on the apron. SetClosestAircraft also uses it
// to notice that a leader has left.
bool IsMovingOnApron(AircraftStatus status) {
    using enum AircraftStatus;
    return status == TaxiwayIn || status == Parking || status == Pushback || status == TaxiwayOut;
}

}  // namespace

// The way.

IEngineAircraft::Chunk IEngineAircraft::ClosestRunwayExit() const {
    // Used for the end of the landing roll as well as for the start of the taxi path, so the two
    // meet at the same chunk.
    return _engineRunway->GetClosestExit(_engineRamp->EntryPoint()->Position(), GetHaulType());
}

IEngineAircraft::Chunk IEngineAircraft::RampChunk() const {
    return _engineRamp->EntryPoint()->GetComponentInParent<ApronChunkNavigationHolder>()->GetApronChunk();
}

void IEngineAircraft::WarpToRamp() {
    const Chunk ramp = RampChunk();
    _agent.SetOnGraph(ramp, ramp->ConnectorsIn().at(0));
}

bool IEngineAircraft::ContainsNavigationTag(std::string_view tag) const {
    return std::ranges::count(_navigationTags, tag) > 0;
}

// Reads the current position, so the aircraft must be placed before its path is set.
void IEngineAircraft::InitializeAgentOnTaxiway(std::int64_t time) {
    _agent.Init(CurrentSpeedOnTaxiway(time), kDistanceToTarget, Position(), Model().Name());
}

CirculationSupplier IEngineAircraft::Circulation() {
    // The supplier keeps a bare pointer to this aircraft and must not outlive it.
    return [this](const ApronChunkNavigation& chunk) { return ApronChunkCirculationFactory::Construct(chunk, *this); };
}

// Searches from the agent's current chunk, so the agent must already be on the graph. The tags are
// stored because the chunk-change handler later reads them to recognise a departure. When no path
// is found it logs a warning, leaves the agent's path alone and returns false.
bool IEngineAircraft::SetAgentDestination(const Chunk& target, TaxiwayLinkType link) {
    _navigationTags = NavigationTags::GetNavigationTags(GetHaulType(), link);
    NavigationPath path =
        ApronNavigation::Instance().FindPath(*_agent.CurrentChunk().Value(), *target, _navigationTags);
    if (!path.empty()) return _agent.SetPath(std::move(path), target->ConnectorsOut().at(0), Circulation());
    Logs::AircraftNavigation.Warning().Write(
        "Cannot find a path to the target ApronChunk at position {} from position {}. For aircraft {} of flight {} "
        "tags are {}.",
        target->Position(), Position(), Model().Name(), _flight->FlightId(),
        fmt::to_string(fmt::join(_navigationTags, ",")));
    return false;
}

void IEngineAircraft::SetPathOnArrival(std::int64_t time) {
    InitializeAgentOnTaxiway(time);
    const Chunk exit = ClosestRunwayExit();
    _agent.SetOnGraph(exit, exit->ConnectorsIn().at(0));
    // With no way it drives straight to its ramp, rather than block the runway for ever.
    if (SetAgentDestination(RampChunk(), TaxiwayLinkType::In)) {
        // The parking curve takes over where the way leaves for the ramp.
        const Ptr<ApronConnector> turnOff = _agent.PathTrajectories().back().EdgeDestination.FromConnector;
        // Drops the last chunk, the ramp itself, and ends the path at the connector that leads to
        // it. A path of exit, A, B, ramp becomes exit, A, B.
        _agent.SetPath({_agent.Path().begin(), _agent.Path().end() - 1}, turnOff, Circulation());
    }
}

// Finds the way twice: first from the ramp to learn where the pushback should point, then again
// from the chunk where the pushback ends.
void IEngineAircraft::SetPathOnDeparture(std::int64_t time) {
    // Dropped first, so that moving the agent around below does not set off the reactions to a
    // chunk change.
    _onCurrentApronChunkChangedDisposable.Dispose();
    InitializeAgentOnTaxiway(time);
    WarpToRamp();
    Chunk entry = _engineRunway->GetClosestEnter(GetHaulType(), Position());
    bool hasWay = SetAgentDestination(entry, TaxiwayLinkType::Out);
    // A light aircraft that cannot reach the closest entry tries the runway's default start. Other
    // haul types go on without a way.
    if (!hasWay && GetHaulType() == HaulType::GeneralAviation) {
        entry = _engineRunway->DefaultStart();
        hasWay = SetAgentDestination(entry, TaxiwayLinkType::Out);
    }
    // Done even without a way, since the take-off still needs both runway points.
    RefreshRunwayPointsOnDeparture(entry);

    // Two trajectories are needed because the pushback is aimed with the first and the agent is
    // set on the graph with the second. They are copied, as the path is replaced further down.
    if (hasWay && _agent.PathTrajectories().size() >= 2) {
        // The way starts where the pushback ends, with the nose towards where it leaves the ramp's mouth.
        const PathChunk first = _agent.PathTrajectories()[0], second = _agent.PathTrajectories()[1];
        // The curve must be adjusted before its end point is read for the warp.
        _engineRamp->AdjustPushbackCurve(first.ExitConnectorFromNextChunk->Position());
        _agent.Warp(_engineRamp->PushbackCurve()->GetPoint(1));
        _agent.SetOnGraph(first.EdgeDestination.ToChunk.Lock(), second.EntryConnectorFromCurrentChunk);
        SetAgentDestination(entry, TaxiwayLinkType::Out);
    } else {
        DebugUtils::Report<NoPathTrajectoryCustomException>("No path trajectory for departure for aircraft id " +
                                                            _flight->FlightId());
    }
}

void IEngineAircraft::InitOnChunkChangedObservable() {
    _onCurrentApronChunkChangedDisposable =
        _agent.CurrentChunk().DelayFrame(0, FramePhase::EndOfFrame).Subscribe([this](const Chunk& current) {
            // Comes before SetClosestAircraft, which subscribes to the count of the tracker chosen
            // here.
            TrackOn(current);
            SetClosestAircraft();
            // The runway is held until the aircraft is far enough along its path. With a
            // configured index of 2 it stays reserved on the chunks 0 and 1.
            if (OnTaxiwayIn() && _agent.CurrentPathIndex() >= FlowInfo().ApronChunkIndexToFreeRunwayOnLanding())
                FreeRunway();
            if (current && ContainsNavigationTag(NavigationTags::Departure))
                InitRequestTakeOffAuthorizationIfNeeded(*current);
        });
}

// A null chunk, or one without a tracker, takes the aircraft off its old tracker and leaves it on
// none.
void IEngineAircraft::TrackOn(const Chunk& chunk) {
    const auto tracker = chunk ? chunk->GetComponent<ApronChunkAircraftTracker>() : nullptr;
    if (chunk && !tracker) {
        Logs::AircraftNavigation.Error().Write(
            "Could not found a ApronChunkAircraftTracker attached on the ApronChunkNavigation at position {}.",
            chunk->Position());
    }
    if (_tracker && _tracker != tracker) _tracker->UnregisterAircraft(*this);
    _tracker = tracker;
    // The chunk that it was put on is delivered again at the end of the frame.
    if (_tracker && !_tracker->Holds(*this)) _tracker->RegisterAircraft(*this);
}

// May be called on each chunk change; the exchange lets only the first call remove the
// reservation.
void IEngineAircraft::FreeRunway() {
    if (!std::exchange(_runwayFreedAfterLanding, true))
        RunwayReservationManager::Instance().RemoveReservation(*_flight);
}

void IEngineAircraft::InitRequestTakeOffAuthorizationIfNeeded(const ApronChunkNavigation& current) {
    // Zero means that take-off has not been asked for yet, so an aircraft asks once, and only on a
    // chunk that is a runway holding position.
    if (TakeOffAuthorizedTime != 0 || !HasRule(HoldingPositionForRunway)(current)) return;
    // Set before the request is added, which passes this time on.
    TakeOffAuthorizedTime = GameEngine::GetTime() + FlowInfo().RequestTakeOffDuration();
    AddTakeOffRequestToRunwayReservationManager(false);
}

// The slot also has to cover the way from the holding position. With 200 left at speed 10 and a
// slot of 60, the reservation lasts 80.
void IEngineAircraft::GoToRunwayForTakeOff(std::int64_t currentDate) {
    _grantedForTakeOffOnRunway = true;
    const std::int64_t taxi = GetTimeFromDistance(_agent.GetRemainingDistance(), currentDate);
    RunwayReservationManager::Instance().StartReservation(*_flight, currentDate, taxi + TakeOffSlotDuration());
}

// Moving.

void IEngineAircraft::StartTaxiwayIn(std::int64_t currentDate) {
    // One moment ends the landing and starts the taxi, so no gap is left between the two phases.
    _flight->RealTaxiwayInStartTime = TaxiwayInStartTime = LandingEndTime = currentDate;
    SetStatus(AircraftStatus::TaxiwayIn);
    OnRunwayPassed(false, true);
    SetPathOnArrival(currentDate);
    // Subscribes only after the path is set, because the handler reads the path index and the
    // navigation tags.
    InitOnChunkChangedObservable();
    AskForServices(currentDate);
}

// True only at the final destination. Reaching the end of the path is not enough: the agent then
// switches to a straight move, and arriving in that state ends the taxi. While the aircraft ahead
// is too close the agent is not advanced at all.
bool IEngineAircraft::TaxiwayMovement(float deltaTime) {
    if (AircraftInFrontIsTooClose() || !UpdateAgent(deltaTime)) return false;
    return _agent.State() == ApronAgentState::MoveTowards || MoveTowardsDestination();
}

// An aircraft that did not move keeps its heading.
bool IEngineAircraft::UpdateAgent(float deltaTime) {
    const bool hasArrived = _agent.Actualize(deltaTime);
    // After a long step, the last stretch tells the heading better than the whole step does.
    if (_agent.Position() != Position()) LookAt(Position() + _agent.Direction());
    SetPosition(_agent.Position());
    return hasArrived;
}

// Covers the gap between the end of the path and the parking curve or runway entry. It returns
// true at once if the aircraft is already there; otherwise the following calls to TaxiwayMovement
// carry out the straight move.
bool IEngineAircraft::MoveTowardsDestination() {
    // The parking curve is fitted to where the aircraft stands before its first point is taken as
    // the destination.
    if (OnTaxiwayIn()) _engineRamp->AdjustParkingCurve(Position());
    const Vector3 destination = OnTaxiwayIn() ? _engineRamp->AircraftPathCurve()->GetPoint(0) : _enterRunwayPosition;
    if (glm::distance(Position(), destination) <= kDistanceToTarget) return true;
    _agent.Warp(Position());
    return _agent.SetMoveTowards(destination);
}

float IEngineAircraft::CurrentSpeedOnTaxiway(std::int64_t date) const {
    return _engineTaxiway->GetTaxiwaySpeed(SpeedInfo().BaseTaxiwaySpeed(), date);
}

// Uses the speed at the given date for the whole distance, even if it would change on the way.
std::int64_t IEngineAircraft::GetTimeFromDistance(float distance, std::int64_t date) const {
    return RoundToInt(distance / CurrentSpeedOnTaxiway(date));
}

// With 90 to go before the chunk and 30 after it at speed 10, this gives 9 and
// TimeFromAGivenTypeToTheEnd gives 3.
std::int64_t IEngineAircraft::TimeToAGivenCirculationOverrideType(std::int64_t date,
                                                                  ApronChunkCirculationOverride kind) const {
    return GetTimeFromDistance(_agent.GetDistanceFromStartToChunkOnPath(HasRule(kind)), date);
}

std::int64_t IEngineAircraft::TimeFromAGivenTypeToTheEnd(std::int64_t date, ApronChunkCirculationOverride kind) const {
    return GetTimeFromDistance(_agent.GetDistanceFromChunkToEndOnPath(HasRule(kind)), date);
}

// Keeping its distance.

bool IEngineAircraft::IsWithin(const EngineObject& other, float margin) const {
    // Only this aircraft's half length is added, not the other's. A length of 40 and a margin of
    // 15 make anything up to 35 away too close.
    return glm::distance(Position(), other.Position()) <= Model().Length() / 2 + margin;
}

bool IEngineAircraft::RampIsUsedAndTooClose() const {
    return _engineRamp->IsCurrentlyUsed().Value() &&
           IsWithin(*_engineRamp, FlowInfo().MinDistanceBetweenAircraftAndOccupiedRamp());
}

bool IEngineAircraft::AircraftInFrontIsTooClose() {
    const Ptr<IEngineAircraft> leader = _closestAircraftInFront.Lock();
    if (!leader || !IsWithin(*leader, FlowInfo().TaxiwayMinDistanceBetweenAircraft())) return false;
    // One that has turned off and stopped nearby is no longer in the way.
    if (!AircraftIsInFrontAndInTheSamePath(*leader)) {
        // Looks for a new leader but still holds back this time; the next call checks the new one.
        SetClosestAircraft();
        return true;
    }
    // Of two that wait for each other, the one that landed first goes.
    return leader->_closestAircraftInFront.Lock().get() != this || leader->LandingStartTime < LandingStartTime;
}

// Starts over on each call, dropping the old subscriptions and leader. An aircraft without a
// chunk, or not on the apron, ends up with no leader.
void IEngineAircraft::SetClosestAircraft() {
    _distancing.Clear();
    _closestAircraftInFront = {};
    if (!_agent.CurrentChunk().Value() || !IsMovingOnApron(_status.Value())) return;

    Ptr<IEngineAircraft> leader;
    const auto distanceTo = [this](const Ptr<IEngineAircraft>& other) {
        return glm::distance(other->Position(), Position());
    };
    for (const Ptr<IEngineAircraft>& other : SimulationEngine::EngineAircraftList()) {
        if (other.get() == this || !AircraftIsInFrontAndInTheSamePath(*other)) continue;
        if (!leader || distanceTo(other) < distanceTo(leader)) leader = other;
    }
    _closestAircraftInFront = leader;

    const auto lookAgain = [this] { SetClosestAircraft(); };
    // A leader that leaves the apron statuses no longer counts, so another is looked for.
    if (leader) leader->Status().Where(std::not_fn(IsMovingOnApron)).Subscribe(lookAgain).AddTo(_distancing);
    if (_tracker)
        _tracker->AircraftCountObservable()
            .Skip(1)
            .DelayFrame(0, FramePhase::EndOfFrame)
            .Subscribe(lookAgain)
            .AddTo(_distancing);
}

// On different chunks, the other is ahead if its chunk lies on the rest of this path. On a shared
// chunk the one closer to the exit leads: 5 away is ahead of 12 away, and at equal distances
// neither leads.
bool IEngineAircraft::AircraftIsInFrontAndInTheSamePath(const IEngineAircraft& other) const {
    const Chunk &mine = _agent.CurrentChunk().Value(), &theirs = other._agent.CurrentChunk().Value();
    if (!theirs || !IsMovingOnApron(other._status.Value())) return false;
    if (theirs != mine) return std::ranges::count(_agent.RemainingPath(), theirs) > 0;
    const PathChunk* step = _agent.CurrentTrajectory();
    const Vector3 ahead = step ? step->ExitConnectorFromNextChunk->Position() : mine->Position();
    return glm::distance(other._agent.Position(), ahead) < glm::distance(_agent.Position(), ahead);
}

// The replay.

bool IEngineAircraft::LightSimulateTaxiwayIn(std::int64_t saveTime, std::int64_t now) {
    const std::int64_t start = _flight->RealTaxiwayInStartTime = TaxiwayInStartTime = LandingEndTime;
    // Placed at the runway exit before the path is set, because the agent starts from the current
    // position.
    SetPosition(_exitRunwayPosition);
    SetPathOnArrival(start);
    TaxiwayTraffic& traffic = TaxiwayTrafficComputer::In();
    // Asked before this aircraft is registered, so that it does not count towards its own delay.
    const std::int64_t delay = traffic.Delay(start);
    traffic.RegisterAircraftEntered(start);

    if (_engineRamp->IsOnTaxilane() ? _engineTaxiway->Rules().SimulateAircraftOnTaxilane(*this, now, delay)
                                    : SimulateTaxiwayInWithoutTaxilane(now, delay)) {
        return true;
    }
    // A taxi that ended before the save has already had its effects and is not passed again.
    if (saveTime < TaxiwayInEndTime) OnTaxiwayPassed(false, false);
    if (_engineRamp->IsOnTaxilane())
        TaxiwayTrafficComputer::TaxilaneInAircraftCount().RegisterAircraftLeft(TaxiwayInEndTime);
    // Only a finished taxi is registered as having left; one still under way stays counted for the
    // aircraft replayed after it.
    traffic.RegisterAircraftLeft(TaxiwayInEndTime);
    return false;
}

// A start at 1060, a traffic delay of 15 and 300 to go at speed 10 give an end at 1105. Before
// that the aircraft is placed on its way and the result is true.
bool IEngineAircraft::SimulateTaxiwayInWithoutTaxilane(std::int64_t now, std::int64_t trafficDelay) {
    TaxiwayInEndTime =
        TaxiwayInStartTime + trafficDelay + GetTimeFromDistance(_agent.GetRemainingDistance(), TaxiwayInStartTime);
    if (now < TaxiwayInEndTime) PlaceAircraftOnTaxiwayIn(now);
    return now < TaxiwayInEndTime;
}

void IEngineAircraft::PlaceAircraftOnTaxiwayIn(std::int64_t now) {
    SetAircraftOnTaxiway(now, TaxiwayInStartTime, true);
}

// Returns false only once the runway entry has been reached. With a start at 1000, a delay of 20
// and 50 to the holding position, it holds at 1070; a request time of 30 allows 1100, and 12 more
// to the entry end the taxi at 1112.
bool IEngineAircraft::SimulateTaxiwayOut(std::int64_t saveTime, std::int64_t now) {
    const std::int64_t start = TaxiwayOutStartTime;
    SetPathOnDeparture(start);
    TaxiwayTraffic& traffic = TaxiwayTrafficComputer::Out();
    const std::int64_t delay = traffic.Delay(start);
    const std::int64_t hold = start + delay + TimeToAGivenCirculationOverrideType(start, HoldingPositionForRunway);
    traffic.RegisterAircraftEntered(start);
    if (_engineRamp->IsOnTaxilane()) {
        // Entry and exit are both registered here, since the time of leaving the taxilane already
        // follows from the path.
        TaxiwayTraffic& taxilane = TaxiwayTrafficComputer::TaxilaneOutAircraftCount();
        taxilane.RegisterAircraftEntered(start);
        taxilane.RegisterAircraftLeft(start + delay +
                                      TimeToAGivenCirculationOverrideType(start, TaxiwayEndOfTaxilaneOutLink));
    }
    if (now < hold) {
        EnterTaxilaneFromRamp();
        SetAircraftOnTaxiway(now, start, false);
        return true;
    }

    TakeOffAuthorizedTime = hold + FlowInfo().RequestTakeOffDuration();
    // A free slot is searched only once the request time is over. The slot found may still lie
    // ahead of now, and then the aircraft waits at the holding position.
    if (now >= TakeOffAuthorizedTime) {
        TakeOffAuthorizedTime =
            Utils::FindFirstAvailabilityInReservations(_engineRunway->SimulationReservations, TakeOffAuthorizedTime,
                                                       TakeOffDuration() + FlowInfo().MinTimeBetweenTwoTakeOffs());
    }
    if (now >= TakeOffAuthorizedTime) {
        const std::int64_t rest = TimeFromAGivenTypeToTheEnd(TakeOffAuthorizedTime, HoldingPositionForRunway);
        // The booking starts with the taxi from the holding position, so it lasts the rest of the
        // way plus the take-off slot.
        _engineRunway->AddRunwayReservation(TakeOffAuthorizedTime, rest + TakeOffSlotDuration(), _flight->FlightId());
        _taxiwayOutEndTime = TakeOffAuthorizedTime + rest;
        if (now >= _taxiwayOutEndTime) {
            if (saveTime < _taxiwayOutEndTime) OnTaxiwayPassed(true, false);
            traffic.RegisterAircraftLeft(_taxiwayOutEndTime);
            return false;
        }
        // If the runway is in use at this moment, the aircraft goes to the holding position
        // instead of the entry.
        if (!_engineRunway->IsCurrentlyUsed().Value()) {
            // Added before GoToRunwayForTakeOff, which starts the reservation of this flight.
            AddTakeOffRequestToRunwayReservationManager(true);
            _agent.WarpToDestination();
            GoToRunwayForTakeOff(TakeOffAuthorizedTime);
            SetStatus(AircraftStatus::TaxiwayOut);
            SettleOnChunk();
            return true;
        }
    }
    IsWaitingAtHoldingPosition = PlaceAircraftOnApronChunk(false, HoldingPositionForRunway);
    if (IsWaitingAtHoldingPosition) {
        AddTakeOffRequestToRunwayReservationManager(false);
    } else {
        // It asks when it gets there.
        TakeOffAuthorizedTime = 0;
    }
    return true;
}

void IEngineAircraft::SetAircraftOnTaxiway(std::int64_t now, std::int64_t startTime, bool isTaxiwayIn) {
    const std::int64_t elapsed = now - startTime;
    Logs::AircraftNavigation.Write(
        "SetAircraftOnTaxiway with time now {} to start time {}.\ndeltaTime = {}\nModel {} flight {}",
        Times::DisplayTimeFromSeconds(now), Times::DisplayTimeFromSeconds(startTime), elapsed, Model().Name(),
        _flight->FlightId());
    // The rules of the chunks that it passes ask for its direction.
    SetStatus(isTaxiwayIn ? AircraftStatus::TaxiwayIn : AircraftStatus::TaxiwayOut);
    // The whole elapsed time is covered in one step of the agent.
    UpdateAgent(static_cast<float>(elapsed));
    BackOffSaturatedChunks();
    SettleOnChunk();
}

// Returns false if crowded chunks pushed the aircraft back from the chunk that it was meant for.
bool IEngineAircraft::PlaceAircraftOnApronChunk(bool isTaxiwayIn, ApronChunkCirculationOverride kind) {
    Logs::AircraftNavigation.Write("PlaceAircraftOnApronChunk Model {} flight {}", Model().Name(), _flight->FlightId());
    SetStatus(isTaxiwayIn ? AircraftStatus::TaxiwayIn : AircraftStatus::TaxiwayOut);
    // A path without that chunk is told of, and the aircraft stays where it is.
    _agent.WarpOnPath(_agent.IndexOnPath(HasRule(kind)));
    const bool moved = BackOffSaturatedChunks();
    SettleOnChunk();
    return !moved;
}

// Moves back along the path to the first chunk with at most one aircraft. With counts of 0, 1, 2,
// 3 and a start at index 3, it ends at index 1. Index 0 is accepted however full it is, and a
// chunk without a tracker counts as free.
bool IEngineAircraft::BackOffSaturatedChunks() {
    const auto isSaturated = [this](int index) {
        const auto tracker = _agent.Path().at(index)->GetComponent<ApronChunkAircraftTracker>();
        return tracker && tracker->AircraftCount() > 1;
    };
    int index = _agent.CurrentPathIndex();
    while (index > 0 && isSaturated(index)) --index;
    return index != _agent.CurrentPathIndex() && _agent.WarpOnPath(index);
}

void IEngineAircraft::SettleOnChunk() {
    const Chunk chunk = _agent.CurrentChunk().Value();
    const auto snapping = chunk->GetComponent<ApronChunkGeneralAviationSnapping>();
    // On a holding position, the rule decides when it joins the taxilane.
    if (snapping && snapping->Taxilane && !HasRule(HoldingPositionForTaxilane)(*chunk)) {
        OnTaxilane = true;
        OnTaxiwayIn() ? _engineTaxiway->TryAddToTaxilaneIn(*this) : _engineTaxiway->TryAddToTaxilaneOut(*this);
    }
    // A small step gives the agent a direction; if it has none even then, the aircraft looks at
    // the exit of its chunk.
    UpdateAgent(0.1F);
    if (const PathChunk* step = _agent.CurrentTrajectory(); step && _agent.Direction() == Vector3(0))
        LookAt(step->ExitConnectorFromNextChunk->Position());
    // Registered at once rather than at the end of the frame, so that the next aircraft replayed
    // finds this one in the count.
    TrackOn(chunk);
    InitOnChunkChangedObservable();
}

}  // namespace paxhaven
