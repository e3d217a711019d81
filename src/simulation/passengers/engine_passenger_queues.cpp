/*
 * Takes a passenger through equipment with a queue, from the choice of a desk to the judgement of
 * how long it took. AffectEquipmentWithQueue picks the desk and GoToEquipment starts the walk;
 * after that, repeated calls of EquipmentProcess move the visit from entry point to waiting point,
 * action point and exit, and OnExit closes it. The desk, the status and the times live in the
 * QueueVisit, while CurrentWaitingPoint, CurrentActionPoint and the two alarms belong to the
 * passenger and serve whichever visit is under way. The Simulation methods judge a visit from its
 * recorded times instead of from what happens around the passenger.
 */
#include "simulation/passengers/engine_passenger.h"

#include <stdexcept>

#include "airlines/flights/commercial_flight.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "engine/core/errors.h"
#include "engine/navigation/nav_mesh.h"
#include "foundation/constants/service_ids.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "simulation/core/game_date.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/passengers/game_pax_satisfaction.h"
#include "simulation/passengers/pax_satisfaction.h"

namespace paxhaven {

namespace {

using Desk = Ptr<EngineEquipmentWithQueue>;
using Status = EquipmentProcessStatus;

// Game dates count in seconds and the speed expectations in minutes, so this converts between
// them.
constexpr float kMinute = 60;

// The activation must lie strictly before the date: a desk activated at this very second does not
// count yet.
bool IsUsable(const Desk& desk, std::int64_t date) {
    return !desk->Closed.Value() && desk->ActivationDate < date && desk->Accessible().Value();
}

// The list must not be empty, as the result of the search is dereferenced unchecked. The pair puts
// desks with room before full ones whatever their load: a desk with room and 8 passengers (false,
// 8) beats a full one with 3 (true, 3). On a tie the earlier desk in the list wins.
Desk LeastBusy(const std::vector<Desk>& desks) {
    const bool isReplay = LightSimulation::SimulationIsRunning().Value();
    return *std::ranges::min_element(desks, {}, [&](const Desk& desk) {
        return std::pair(desk->QueueIsAlreadyFull(),
                         isReplay ? desk->CurrentTimeRequired() : std::ssize(desk->CurrentPassengers()));
    });
}

// Null comes back only for an empty list. Otherwise the demands are lowered step by step: a usable
// desk, then the first open one even if it is inaccessible or not active yet, then the first of
// all.
Desk Choose(const std::vector<Desk>& all, std::int64_t date) {
    if (all.empty()) return nullptr;
    std::vector<Desk> candidates = all;
    std::erase_if(candidates, [&](const Desk& desk) { return !IsUsable(desk, date); });
    if (!candidates.empty()) return LeastBusy(candidates);

    const auto open = std::ranges::find_if(all, [](const Desk& desk) { return !desk->Closed.Value(); });
    if (open != all.end()) return *open;
    DebugUtils::Report<NoOpenEquipmentException>("No equipment was opened! Using closed equipment " + all[0]->UID());
    // This opens the desk itself, not just for this passenger, so the search above finds it for
    // the next one too while it stays open.
    all[0]->Closed.SetValue(false);
    return all[0];
}

// Null means that the passenger expects nothing in that area, and callers then skip the judgement.
// The pointer leads into the given list, which has to outlive it.
const AirlinePaxSatisfactionTerminalExpectation* Expected(
    const AirlinePaxSatisfaction::TerminalExpectations& expectations, Area area) {
    const auto found = std::ranges::find(expectations, area, &AirlinePaxSatisfactionTerminalExpectation::GetArea);
    return found == expectations.end() ? nullptr : &*found;
}

// The value has to be in the unit of the expectation: minutes for speed, a head count for density.
float Judge(const AirlinePaxSatisfactionTerminalExpectation& expected, float value) {
    return EnginePassenger::GetExpectationSatisfaction(static_cast<float>(expected.Best()),
                                                       static_cast<float>(expected.Worst()), value);
}

/// True once, when that time has come.
bool Ring(std::int64_t& alarm) {
    // Zero stands for an alarm that is not set, which is how OnExit cancels one that has not rung.
    if (alarm == 0 || GameDate::Now() < alarm) return false;
    alarm = 0;
    return true;
}

}  // namespace

// The visit is recognised by its address, so it has to be the passenger's own member and not a
// copy. One that matches none of the first three gets the police controls.
EnginePassenger::Desks EnginePassenger::DesksFor(const QueueVisit& visit) const {
    const SimulationEngineData& data = SimulationEngine::Data();
    Desks desks;
    const auto take = [&](const auto& list, auto isFit) {
        std::ranges::copy_if(list, std::back_inserter(desks), isFit);
    };
    const auto takesHaul = [&](const auto& desk) {
        return std::ranges::count(desk->AuthorizedHauls(), Flight->GetHaulType()) > 0;
    };
    if (&visit == &CheckIn) {
        take(data.EngineCheckInDesks, [&](const auto& desk) {
            return takesHaul(desk) && !(HasLuggage && desk->GetEquipmentInfo().CannotUseWithLuggage());
        });
    } else if (&visit == &SecurityGate) {
        desks.assign(data.EngineSecurityGates.begin(), data.EngineSecurityGates.end());
    } else if (&visit == &BoardingDesk) {
        // A date of 0 would pass the test in IsUsable, being earlier than any positive date, so
        // those desks have to be left out here.
        take(_ramp->BoardingDesks(), [](const auto& desk) { return desk->ActivationDate != 0; });
    } else {
        take(data.EnginePoliceControls, takesHaul);
    }
    return desks;
}

// Only assigns the desk, or null if there is none of that kind; the walk begins with
// GoToEquipment. The old desk is left first, so that the passenger no longer weighs on it when the
// loads are compared.
void EnginePassenger::AffectEquipmentWithQueue(QueueVisit& visit, std::int64_t date, std::string_view seedKey) {
    LeaveEquipment(visit);
    UpdateRandomSeed(seedKey);
    visit.Equipment = Choose(DesksFor(visit), date);
    if (visit.Equipment) visit.Equipment->AddCurrentPassenger(*this);
}

// On false nothing has changed and the passenger keeps its desk and place. Unlike Choose, this
// never falls back on a closed or inactive desk.
bool EnginePassenger::TrySwitchToReachableDesk(QueueVisit& visit) {
    Desks desks = DesksFor(visit);
    std::erase_if(desks, [&](const Desk& desk) {
        // A point that the desk does not have is no obstacle, but a path that leads only part of
        // the way is.
        const auto isReachable = [&](const Ref<Transform>& point) {
            return !point || NavMesh::CalculatePath(Position(), point->Position()).IsComplete();
        };
        // The path searches come last, so they are spared for desks that the simpler tests already
        // rule out.
        return desk == visit.Equipment || !IsUsable(desk, GameDate::Now()) || !isReachable(desk->EntryPoint()) ||
               !isReachable(desk->FirstWaitingPointPosition());
    });
    if (desks.empty()) return false;
    // Has to come before the new assignment, because it signs off from whatever visit.Equipment
    // holds.
    LeaveEquipment(visit);
    visit.Equipment = LeastBusy(desks);
    visit.Equipment->AddCurrentPassenger(*this);
    GoToEquipment(visit, false);
    return true;
}

// Leaves visit.Equipment set, so a caller that moves the passenger on has to replace it.
void EnginePassenger::LeaveEquipment(QueueVisit& visit) {
    if (!visit.Equipment) return;
    // A passenger may have chosen its boarding desk while it still stands in another queue.
    if (visit.IsInProgress()) {
        visit.Equipment->RemovePassengerFromWaitingPoint(*this);
        visit.Equipment->RemovePassengerFromActionPoint(*this);
    }
    visit.Equipment->RemoveWaitingPassenger(*this);
    visit.Equipment->RemoveCurrentPassenger(*this);
}

// With useCache false the walk starts from where the passenger stands, and its goal is not
// remembered as a precise point.
void EnginePassenger::GoToEquipment(QueueVisit& visit, bool useCache) {
    // An airport without any desk of that kind sends it home.
    if (!visit.Equipment) return DestroyPassenger(OnDeparture);
    const Ref<Transform>& entry = visit.Equipment->EntryPoint();
    if (!entry) return JoinBestLine(visit, useCache);
    visit.Status = Status::GoingToEntryPoint;
    ChangeDestination(entry->Position(), useCache);
}

// The position counts as a precise point, so the next precise walk can start from exactly there if
// the passenger is still close to it.
void EnginePassenger::GoToNextStep(QueueVisit& visit, Status status, Vector3 position) {
    visit.Status = status;
    ChangeDestination(position, true);
}

// The waiting time is counted from here, not from the start of the walk to the desk.
// CurrentWaitingPoint is read right after the assignment, so the desk has to have set it by then.
void EnginePassenger::JoinBestLine(QueueVisit& visit, bool useCache) {
    visit.EntryTime = GameDate::Now();
    visit.Equipment->AssignPassengerToBestWaitingPoint(*this);
    visit.Status = Status::GoingToWaitingPoint;
    ChangeDestination(CurrentWaitingPoint->Position(), useCache);
}

// The visit needs a desk and a status other than None, so GoToEquipment comes first. A call
// handles the status it finds on entry, and a status set during that call waits for the next one.
void EnginePassenger::EquipmentProcess(QueueVisit& visit, StageDone onDone) {
    const EngineEquipmentWithQueue& equipment = *visit.Equipment;
    const auto standIf = [this](bool stands) { State = stands ? PassengerState::Idle : PassengerState::Walking; };
    const std::optional<Area> area = AreaOf(visit);
    // The alarms are checked before the switch, so they can ring in the line as well as at the
    // desk.
    if (area && Ring(_densityCheckTime)) SetDensitySatisfaction(*area);
    if (area && Ring(_delayWarningTime))
        _satisfaction->AddEvent({.Event = SatisfactionEvent::DelayWarning, .Area = area});

    switch (visit.Status) {
        case Status::None:
            throw InvalidOperationError(
                "Passenger should not be in EquipmentProcessStatus if its Equipment Status is None");
        case Status::GoingToEntryPoint:
            // Decided before the arrival is checked: on arrival JoinBestLine sets the passenger
            // walking again, whatever was chosen here.
            standIf(equipment.WaitingPassengerShouldStop(*this, RemainingDistance()));
            if (!HasArrived()) break;
            // Police control sets no alarms, so neither density nor a delay warning comes from
            // there, though its speed is still judged on exit.
            if (area && area != Area::PoliceControl) PrepareJudgements(*area);
            JoinBestLine(visit);
            break;
        case Status::GoingToWaitingPoint:
            if (!TryTakeActionPoint(visit))
                standIf(equipment.PassengerInWaitingPointMustStop(*this, RemainingDistance(), DestinationDelta));
            break;
        case Status::GoingToActionPoint:
            if (HasArrived()) StartAction(visit);
            break;
        case Status::InProgress:
            if (ActionIsOver(visit)) FinishAction(visit, onDone);
            break;
        case Status::GoingToExitPoint:
            if (HasArrived()) OnExit(visit, onDone);
            break;
        case Status::Done: break;
        default: throw std::out_of_range("Unknown equipment process status");
    }
}

// Three things have to hold: the passenger has reached its waiting point, the desk lets someone
// through, and the best place is free. Otherwise nothing changes and the next call tries again.
bool EnginePassenger::TryTakeActionPoint(QueueVisit& visit) {
    if (!HasArrived() || !visit.Equipment->CanProceedToActionPoint()) return false;
    EnginePassengerActionPoint& point = visit.Equipment->GetBestActionPoint(*CurrentWaitingPoint);
    if (point.IsOccupied) return false;
    // Only now, since the search for the best action point needed CurrentWaitingPoint.
    visit.Equipment->RemovePassengerFromWaitingPoint(*this);
    // Taken at the start of the walk and not on arrival, or a second passenger could set off for
    // the same place.
    point.IsOccupied = true;
    CurrentActionPoint = &point;
    visit.GoToActionPointStartTime = GameDate::Now();
    GoToNextStep(visit, Status::GoingToActionPoint, point.Position());
    return true;
}

// The action's clock starts on arrival, so the walk to the place does not shorten it.
void EnginePassenger::StartAction(QueueVisit& visit) {
    visit.ActionStartTime = GameDate::Now();
    visit.Status = Status::InProgress;
    State = PassengerState::Action;
    Face(CurrentActionPoint->Rotation());
}

// The duration is asked for again on each call. With a start at 1000 and a duration of 45, the
// action is over from 1045 on.
bool EnginePassenger::ActionIsOver(const QueueVisit& visit) const {
    const std::int64_t now = GameDate::Now();
    return now >= visit.ActionStartTime + visit.Equipment->TimeAtActionPoint(now, this);
}

// False means that there is no exit point: the status then stays InProgress and the caller has to
// end the stage. It reads CurrentActionPoint, so it has to run before ReleaseActionPoint.
bool EnginePassenger::HeadForExit(QueueVisit& visit) {
    State = PassengerState::Walking;
    visit.LeavingActionPointTime = GameDate::Now();
    const EnginePassengerEquipmentExitPoint* exit = visit.Equipment->GetBestExitPoint(*CurrentActionPoint);
    if (!exit) return false;
    GoToNextStep(visit, Status::GoingToExitPoint, exit->Position());
    // Still at its place, so the bag goes onto the belt of that place.
    if (&visit == &CheckIn && HasLuggage) DropLuggage();
    return true;
}

void EnginePassenger::ReleaseActionPoint(QueueVisit& visit, EngineEquipmentWithQueue& equipment) {
    // Before its place is free, or the next one would come for the same bag.
    if (&visit == &Carousel) TakeLuggage(GameDate::Now());
    equipment.RemovePassengerFromActionPoint(*this);
}

// On false the visit is not closed here: neither its exit time nor Done is set.
bool EnginePassenger::LeaveActionPoint(QueueVisit& visit) {
    const bool walksOn = HeadForExit(visit);
    ReleaseActionPoint(visit, *visit.Equipment);
    return walksOn;
}

void EnginePassenger::FinishAction(QueueVisit& visit, StageDone onDone) {
    // A copy, so that the place is released at the desk where the action ran, even if onDone gives
    // the visit another.
    const Desk equipment = visit.Equipment;
    // Without an exit the stage ends here, and what follows it runs while the place is still held.
    if (!HeadForExit(visit)) OnExit(visit, onDone);
    ReleaseActionPoint(visit, *equipment);
}

void EnginePassenger::OnExit(QueueVisit& visit, StageDone onDone) {
    // onDone may drop the last outside reference to the passenger, and the lines after it still
    // use it.
    const auto keepAlive = shared_from_this();
    const Desk equipment = visit.Equipment;
    // An alarm that has not rung yet must not go off in the next area.
    _delayWarningTime = _densityCheckTime = 0;
    visit.ExitTime = GameDate::Now();
    // Needs the exit time from the line above, and the visit's own desk, so it runs before onDone
    // can change either.
    UpdateSatisfaction(visit);
    visit.Status = Status::Done;
    (this->*onDone)();
    // Signed off through the copy and only after onDone, so the passenger still counts at this
    // desk while the next stage is set up.
    equipment->RemoveWaitingPassenger(*this);
    equipment->RemoveCurrentPassenger(*this);
}

// The carousel has no area, so a visit there sets off no alarm and is not judged.
std::optional<Area> EnginePassenger::AreaOf(const QueueVisit& visit) const {
    if (&visit == &CheckIn) return Area::CheckIn;
    if (&visit == &SecurityGate) return Area::Security;
    if (&visit == &BoardingDesk) return Area::Boarding;
    if (&visit == &PoliceControl) return Area::PoliceControl;
    return std::nullopt;
}

// Linear between the two limits: with a best of 5 and a worst of 15, a value of 8 gives (15 - 8) /
// 10 = 0.7, and 20 is clamped to 0. It also works when the best is the higher number. Equal limits
// would divide by zero, so they make a plain step.
float EnginePassenger::GetExpectationSatisfaction(float best, float worst, float value) {
    if (best == worst) return value <= best ? 1 : 0;
    return Clamp01((worst - value) / (worst - best));
}

void EnginePassenger::PrepareJudgements(Area area) {
    const PaxSatisfactionConfig& config = GamePaxSatisfaction::Config();
    _densityCheckTime = GameDate::Now() + config.SecondsToDensityCheck();
    if (const auto* expected = Expected(Profile().TerminalRequestedSpeedPerArea(), area)) {
        // The threshold is a share of the way from best to worst: with 5, 15 and 0.5 the warning
        // comes after 10 minutes, or 600 seconds. Being unclamped, a threshold above 1 lies beyond
        // the worst.
        const float minutes = LerpUnclamped(static_cast<float>(expected->Best()), static_cast<float>(expected->Worst()),
                                            config.DelaySatisfactionWarningThreshold());
        _delayWarningTime = GameDate::Now() + CeilToInt(minutes * kMinute);
    }
}

void EnginePassenger::SetDensitySatisfaction(Area area) {
    const auto* expected = Expected(Profile().TerminalRequestedDensityPerArea(), area);
    if (!expected) return;
    const int crowd =
        SimulationEngine::PassengersCountAroundPosition(Position(), GamePaxSatisfaction::Config().DensityCheckRadius());
    _satisfaction->SetDensitySatisfaction(area, crowd, Judge(*expected, static_cast<float>(crowd)));
}

// The time runs from joining the line to the exit, so it includes the action and the walk out.
// Boarding is judged too but stays out of the desk's waiting times.
void EnginePassenger::UpdateSatisfaction(const QueueVisit& visit) {
    const std::optional<Area> area = AreaOf(visit);
    if (!area) return;
    const std::int64_t seconds = visit.ExitTime - visit.EntryTime;
    const float minutes = static_cast<float>(seconds) / kMinute;
    if (area != Area::Boarding) visit.Equipment->AddWaitingTime(minutes, Flight->GetHaulType());
    if (const auto* expected = Expected(Profile().TerminalRequestedSpeedPerArea(), *area))
        _satisfaction->SetSpeedSatisfaction(*area, seconds, Judge(*expected, minutes));
}

// There is no crowd to count here, so the desk derives one from its waiting time at the moment of
// entry. The visit must be one that has an area, because the result of AreaOf is used unchecked.
void EnginePassenger::SimulationSetDensitySatisfaction(const QueueVisit& visit) {
    const auto* expected = Expected(Profile().TerminalRequestedDensityPerArea(), *AreaOf(visit));
    if (!expected) return;
    const int crowd = visit.Equipment->GetDensityFromWaitingTime(
        visit.EntryTime, GamePaxSatisfaction::Config().DensitySimulationDelta());
    _satisfaction->SetDensitySatisfaction(*AreaOf(visit), crowd, Judge(*expected, static_cast<float>(crowd)));
}

void EnginePassenger::SimulationSetSpeedSatisfaction(const QueueVisit& visit) {
    const auto* expected = Expected(Profile().TerminalRequestedSpeedPerArea(), *AreaOf(visit));
    if (!expected) return;
    // The configured factor scales the time before anything uses it: 600 seconds at 0.8 become
    // 480, so 8 minutes are both recorded at the desk and judged.
    const int seconds = RoundToInt(GamePaxSatisfaction::Config().SpeedSimulationDelta() *
                                   static_cast<float>(visit.ExitTime - visit.EntryTime));
    const float minutes = static_cast<float>(seconds) / kMinute;
    visit.Equipment->AddWaitingTime(minutes, Flight->GetHaulType());
    _satisfaction->SetSpeedSatisfaction(*AreaOf(visit), seconds, Judge(*expected, minutes));
}

// The first hygiene expectation with a ratio other than 0 decides and ends the search; without one
// there is neither event nor score. An overall hygiene of 0.75, a ratio of 0.2 and 40 points give
// a score of 6.
void EnginePassenger::SetHygieneSatisfaction() {
    for (const auto& expected : Profile().Expectations()) {
        if (expected.PaxService()->Id() != ServiceIds::HygienePaxServiceId || expected.Ratio() == 0) continue;
        const float hygiene = GamePaxSatisfaction::Instance()->GetOverallHygiene();
        _satisfaction->AddEvent(
            {.Event = SatisfactionEvent::HygieneResult, .Value = hygiene, .PaxService = expected.PaxService()});
        return _satisfaction->SetHygieneScore(
            RoundToInt(hygiene * expected.Ratio() * static_cast<float>(Profile().PointsServices())));
    }
}

}  // namespace paxhaven
