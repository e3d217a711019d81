/*
 * Replays a passenger's journey by arithmetic instead of frames. A step works out from distance,
 * speed and the times at which places fall free when it would end, and compares that with `now`. A
 * passenger still in the step is placed partway and handed to the live process; otherwise the end
 * time goes into its QueueVisit, where the next step starts, so the steps must run in journey
 * order. Passengers affect one another through OccupiedUntil and LastFreedTime on the shared
 * equipment, so a result depends on who was replayed before. Shopping is coarser: it books places
 * and scores wishes without walking the passenger about.
 */
#include "airlines/flights/commercial_flight.h"
#include "airport/grid/engine_grid.h"
#include "airport/grid/grid_manager.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "engine/core/random.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_baggage_carousel.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/game_pax_satisfaction.h"
#include "simulation/passengers/pax_satisfaction.h"
#include "simulation/passengers/service_tables.h"
#include "simulation/utils/pathfinding.h"

namespace paxhaven {
namespace {

using Status = EquipmentProcessStatus;

// How much longer than the straight line each walk is.
constexpr float kToDesk = 1.05F, kToSecurity = 1.06F, kToActionPoint = 1.2F, kToExitPoint = 1.1F;

// Added to the deadline for shops and services but not for seats. If the search gives up at 1120,
// a shop that falls free at 1400 still counts, while a seat must be free before 1120.
constexpr int kSecondsToWaitForAShop = 300;
constexpr int kSecondsAfterFindingNothing = 60;

// How much of a walk is done, from 0 to 1: begun at 100 and lasting 120, it is 0.25 at 130. A walk
// without length counts as finished, which also avoids dividing by zero.
float Share(std::int64_t now, std::int64_t start, std::int64_t duration) {
    return duration <= 0 ? 1 : Clamp01(static_cast<float>(now - start) / static_cast<float>(duration));
}

// Needs a first waiting point on equipment that has no entry point, as ExitOf does on equipment
// without exit points.
Vector3 EntryOf(const EngineEquipmentWithQueue& equipment) {
    return (equipment.EntryPoint() ? equipment.EntryPoint() : equipment.FirstWaitingPointPosition())->Position();
}

Vector3 ExitOf(const EngineEquipmentWithQueue& equipment) {
    return equipment.ExitPoints().empty() ? equipment.FirstWaitingPointPosition()->Position()
                                          : equipment.ExitPoints().front().Position();
}

/// Where the one at `place` in the line stands: that many steps behind the head, away from where the desk faces.
/// A desk turned other than by quarter turns lines them up toward its entry.
Vector3 PlaceInLine(const EngineEquipmentWithQueue& equipment, Vector3 head, Vector3 entry, int place) {
    const auto k = static_cast<float>(place);
    // Counted in half turns, so a yaw of 90 degrees gives 0.5. The passenger at place 2 then
    // stands at head.x - 2.
    const float turns = ToEuler(equipment.Rotation()).y / 180;
    if (std::abs(turns) < 0.1F) return {head.x, head.y, head.z - k};
    if (std::abs(turns - 1) < 0.1F) return {head.x, head.y, head.z + k};
    if (turns > 0 && turns - 0.5F < 0.1F) return {head.x - k, head.y, head.z};
    if (turns > 1) return {head.x + k, head.y, head.z};
    return MoveTowards(head, entry, k);
}

/// Of those that suit, the one that is free first, if that is before the deadline.
template <class Suits>
PAXServiceEngineEquipment* FirstFree(const std::vector<PAXServiceEngineEquipment*>& places, std::int64_t deadline,
                                     Suits suits) {
    PAXServiceEngineEquipment* first = nullptr;
    for (PAXServiceEngineEquipment* place : places) {
        if (place->LastFreedTime >= deadline || !suits(place->ServiceInfo())) continue;
        first = place;
        // Each match tightens the deadline, so a later place must be free strictly earlier to win.
        // With a deadline of 500 and places free at 300, 200 and 200, the second is taken.
        deadline = place->LastFreedTime;
    }
    return first;
}

template <class Suits>
EnginePassengerWaitingPoint* FirstFree(const std::vector<const EngineSeatPackage*>& packages, std::int64_t deadline,
                                       Suits suits) {
    EnginePassengerWaitingPoint* first = nullptr;
    for (const EngineSeatPackage* package : packages) {
        // What suits is a matter of the whole package, so it is tested once before its seats are
        // compared.
        if (!suits(package->SeatPackageInfo())) continue;
        for (const Ptr<EnginePassengerWaitingPoint>& seat : package->EngineWaitingPoints()) {
            if (seat->OccupiedUntil >= deadline) continue;
            first = seat.get();
            deadline = seat->OccupiedUntil;
        }
    }
    return first;
}

}  // namespace

// Whole seconds, with Speed above 0 as a precondition. A walk of 12 metres at 1.5 metres a second
// with a factor of 1.05 takes 8.4 seconds, rounded to 8.
std::int64_t EnginePassenger::TimeToGoTo(float distance, float percentageDelta) const {
    return RoundToInt(distance / Speed * percentageDelta);
}

std::int64_t EnginePassenger::TimeToGoTo(Vector3 start, Vector3 end, float percentageDelta) const {
    return TimeToGoTo(Pathfinding::FlatDistanceTo(start, end), percentageDelta);
}

// False means either that it has reached the entry, with EntryTime set, or that it NeedsDestroy,
// so callers must tell the two apart before they use the visit.
bool EnginePassenger::SimulateGoToEquipment(QueueVisit& visit, std::int64_t now, std::int64_t start, Vector3 from,
                                            float timeFactor) {
    // An airport without any desk of that kind sends it home.
    NeedsDestroy |= !visit.Equipment;
    if (NeedsDestroy) return false;
    const Vector3 entry = EntryOf(*visit.Equipment);
    // Without an entry it is at the desk's line at once, and walks to its place in it from where it set off.
    if (!visit.Equipment->EntryPoint()) SetPosition(from);
    const std::int64_t duration = visit.Equipment->EntryPoint() ? TimeToGoTo(from, entry, timeFactor) : 0;
    if (DestroyPassengerIfAircraftLeft(start + duration)) return false;
    if (now >= start + duration) {
        visit.EntryTime = start + duration;
        return false;
    }
    // With a start at 1000 and a duration of 40, a passenger at 1010 is put a quarter of the way
    // along, and GoToEquipment then sends it on from there.
    SetPassengerAtPositionAndGoingTo(from, entry, Share(now, start, duration));
    GoToEquipment(visit, false);
    return true;
}

bool EnginePassenger::SimulateGoToCheckInDesk(std::int64_t now) {
    const Vector3 door = _entry ? _entry->Position() : Position();
    return SimulateGoToEquipment(CheckIn, now, SpawnTime, door, kToDesk);
}

// Needs a finished check-in: its ExitTime is both the date for choosing the gate and the start of
// the walk, and its desk gives the place to walk from.
bool EnginePassenger::SimulateGoToSecurityGate(std::int64_t now) {
    AffectEquipmentWithQueue(SecurityGate, CheckIn.ExitTime, "SecurityGate");
    return SimulateGoToEquipment(SecurityGate, now, CheckIn.ExitTime, ExitOf(*CheckIn.Equipment), kToSecurity);
}

bool EnginePassenger::SimulateOnDepartureAfterSecurityGate(std::int64_t now) {
    // The later of its boarding wave and its way out of security. With boarding at 5000, a wave
    // delay of 60 and security left at 5200, it sets off at 5200.
    const std::int64_t start = std::max(Flight->RealBoardingTime + _boardingWaveDelay, SecurityGate.ExitTime);
    if (Flight->RealBoardingTime == 0 || now < start) {
        if (!AircraftAlreadyLeftRamp(now)) LightSimulateWalkAround();
        return true;
    }
    // Must come before the walk, which reads BoardingDesk.Equipment and would otherwise mark the
    // passenger NeedsDestroy.
    InitBoardingDeskProcess(start);
    // From its seat, or from where it strolls; one that has not been placed yet starts from the middle of the gates.
    Vector3 from = _seat ? _seat->Position() : Position();
    if (!_seat && from == Vector3(0)) from = GridManager::GetEngineTerminalGrid()->GateAreaCenter();
    return SimulateGoToEquipment(BoardingDesk, now, start, from, kToDesk);
}

bool EnginePassenger::SimulateBoardingProcess(std::int64_t now, std::int64_t since) {
    if (SimulateDeskProcessWithQueue(BoardingDesk, now)) return true;
    // The desk process also gives false for a passenger whose aircraft has left, and that one must
    // not be counted as boarded.
    if (NeedsDestroy) return false;
    // The replay tells how many it boarded once, when it is through with them.
    CountPassengerAsBoarded(false);
    if (BoardingDesk.ExitTime > since) Messenger::Broadcast(MessengerEvents::PaxBoarded, *this);
    RampExitTime = BoardingDesk.ExitTime;
    // Up the stairs too.
    const Vector3 from = _ramp->OutsideWarpPoint()->Position(), door = _ramp->StairTruckHookPoint();
    return SimulateCrossApron(now, RampExitTime, RoundToInt(glm::distance(from, door) / Speed), from, door);
}

bool EnginePassenger::SimulateCrossApron(std::int64_t now, std::int64_t start, std::int64_t duration, Vector3 from,
                                         Vector3 to) {
    if (now >= start + duration) return false;
    WarpTo(glm::mix(from, to, Share(now, start, duration)));
    DestinationQuery.GoStraightTo(to);
    State = PassengerState::Walking;
    return true;
}

// While it is still on the apron RampExitTime stays 0 and the destination is the outside warp
// point, just what WarpInsideAirportIfNeeded waits for once the frames go on. _ramp is set first
// because the live steps read it too.
bool EnginePassenger::SimulateGoFromAircraftToPoliceControl(std::int64_t now) {
    _ramp = FindRamp();
    const Vector3 door = _ramp->StairTruckHookPoint(), terminal = _ramp->OutsideWarpPoint()->Position();
    const std::int64_t down = TimeToGoTo(door, terminal, 1);
    if (SimulateCrossApron(now, SpawnTime, down, door, terminal)) return true;
    RampExitTime = SpawnTime + down;
    AffectEquipmentWithQueue(PoliceControl, RampExitTime, "PoliceControl");
    return SimulateGoToEquipment(PoliceControl, now, RampExitTime, _ramp->InsideWarpPoint()->Position(), kToDesk);
}

bool EnginePassenger::SimulateGoToCarousel(std::int64_t now, std::int64_t firstBagTime) {
    SetCarousel();
    // Capped at `now`, so that a wait for the first bag cannot put the start in the future. With
    // police control left at 100, the first bag at 180 and `now` at 150, it sets off at 150.
    const std::int64_t start = std::min(std::max(PoliceControl.ExitTime, firstBagTime), now);
    return SimulateGoToEquipment(Carousel, now, start, ExitOf(*PoliceControl.Equipment), kToDesk);
}

bool EnginePassenger::SimulateCarouselProcessWithQueue(std::int64_t now) {
    const auto& carousel = static_cast<const EngineBaggageCarousel&>(*Carousel.Equipment);
    const bool hasBags = carousel.AvailableBagsOnBelt().Value() + carousel.AvailableBagsInStock().Value() > 0;
    // One that took its bag in an earlier stretch is replayed to the end of its visit, even if it took the last.
    if (!hasBags && !_carryingLuggage.Value()) return FinishSimulatedVisit(Carousel, Carousel.EntryTime);
    return SimulateEquipmentWithQueue(Carousel, now);
}

bool EnginePassenger::SimulatePassengerGoingToTerminalExit(std::int64_t now) {
    const QueueVisit& last = Carousel.Equipment ? Carousel : PoliceControl;
    const std::optional<Vector3> exit = ChooseExit();
    if (!exit) return false;
    // From the belt's side, or from the police control's way out.
    const Vector3 from =
        Carousel.Equipment ? Carousel.Equipment->FirstWaitingPointPosition()->Position() : ExitOf(*last.Equipment);
    const std::int64_t duration = TimeToGoTo(from, *exit, 1);
    if (now >= last.ExitTime + duration) return false;
    // Closes the luggage stage even for one that never had a carousel. Otherwise ArrivalProcess
    // would send it back into LuggageProcess instead of on to the exit.
    if (HasLuggage) Carousel.Status = Status::Done;
    SetPosition(glm::mix(from, *exit, Share(now, last.ExitTime, duration)));
    ChangeDestination(*exit, true);
    return true;
}

bool EnginePassenger::SimulateDeskProcessWithQueue(QueueVisit& visit, std::int64_t now) {
    // The crowd is judged before the passenger itself joins the line, and the speed afterwards,
    // when the times of the visit are known. A visit cut short is not judged for speed, nor is the
    // boarding desk.
    SimulationSetDensitySatisfaction(visit);
    if (SimulateEquipmentWithQueue(visit, now)) return true;
    if (!NeedsDestroy && &visit != &BoardingDesk) SimulationSetSpeedSatisfaction(visit);
    return false;
}

bool EnginePassenger::SimulateGoingToEquipmentStep(QueueVisit& visit, Status status, std::int64_t now,
                                                   std::int64_t start, std::int64_t duration, Vector3 from,
                                                   Vector3 to) {
    visit.Status = status;
    // True here means that the passenger is lost, not that it is walking. Callers for which this
    // can happen return !NeedsDestroy to turn it back into the false that the replay steps
    // promise.
    if (DestroyPassengerIfAircraftLeft(start + duration)) return true;
    if (now >= start + duration) return false;
    SetPassengerAtPositionAndGoingTo(from, to, Share(now, start, duration));
    return true;
}

// Goes through a whole visit in order: entry, line, action point, exit. EntryTime must be set
// beforehand. It returns at the first stage that is not over at `now`, leaving the places taken so
// far to the live process.
bool EnginePassenger::SimulateEquipmentWithQueue(QueueVisit& visit, std::int64_t now) {
    EngineEquipmentWithQueue& equipment = *visit.Equipment;
    const Vector3 entry = equipment.EntryPoint() ? equipment.EntryPoint()->Position() : Position();
    if (equipment.EntryPoint() && equipment.QueueIsAlreadyFull()) {
        // A full queue is not joined. The passenger stands within a metre of the entry on x and on
        // z, still on its way in.
        const float x = Random::Range(-1.0F, 1.0F), z = Random::Range(-1.0F, 1.0F);
        StandAt(entry + Vector3(x, 0, z), entry, visit, Status::GoingToEntryPoint);
        return true;
    }

    equipment.AssignPassengerToBestWaitingPoint(*this);
    const Vector3 head = CurrentWaitingPoint->Position();
    const std::int64_t toHead = TimeToGoTo(entry, head, 1);
    if (SimulateGoingToEquipmentStep(visit, Status::GoingToWaitingPoint, now, visit.EntryTime, toHead, entry, head))
        return !NeedsDestroy;

    EnginePassengerActionPoint& point = equipment.GetBestActionPoint(*CurrentWaitingPoint);
    const int place = equipment.GetPassengerIndexInWaitingPassengers(*this);
    // A bag already in hand needs none from the belt.
    const bool hasItsBag = &visit == &Carousel && _carryingLuggage.Value();
    // It waits while someone is ahead, the point is held, or its last service ends at `now` or
    // later; a service that ends exactly at `now` still blocks.
    if (place > 0 || point.IsOccupied || point.OccupiedUntil >= now ||
        (!hasItsBag && !equipment.CanProceedToActionPoint())) {
        StandAt(PlaceInLine(equipment, head, entry, place), head, visit, Status::GoingToWaitingPoint);
        // The head of the line is left walking onto its place: the desk's own step stops it there.
        if (place > 0) State = PassengerState::Idle;
        return true;
    }

    // Kept as a reference before the passenger leaves the line, because the time at which that
    // place frees is written further down.
    EnginePassengerEquipmentWaitingPoint& line = *CurrentWaitingPoint;
    equipment.RemovePassengerFromWaitingPoint(*this);
    // Claimed before any return that leaves the passenger walking to the point or being served, so
    // that nobody else is given it meanwhile.
    point.IsOccupied = true;
    CurrentActionPoint = &point;
    // With entry at 100, 10 seconds to the head and a point busy until 150, it is called at 150.
    // With 5 seconds to the point and 30 of service it is served at 185, and the next in this line
    // is called no earlier than that.
    const std::int64_t called = visit.GoToActionPointStartTime =
        std::max(visit.EntryTime + toHead, point.OccupiedUntil);
    const std::int64_t toPoint = TimeToGoTo(equipment.AverageDistanceFromWaitingPointToActionPoint(), kToActionPoint);
    const std::int64_t served = called + toPoint + RoundToInt(equipment.SecondsAtActionPoint(called + toPoint, this));
    // Checked before the times are booked, so one that cannot reach the point before its aircraft
    // leaves takes no service time from those behind it.
    if (DestroyPassengerIfAircraftLeft(called + toPoint)) return false;
    // The line moves on when its place is free again: the next passenger takes the line whose place frees first,
    // else every one would join the first line and a desk of several places would serve at one.
    point.OccupiedUntil = line.OccupiedUntil = equipment.LastFreedTime = served;
    // The aircraft check has already passed for this same arrival time, so true can only mean that
    // it is still walking.
    if (SimulateGoingToEquipmentStep(visit, Status::GoingToActionPoint, now, called, toPoint, head, point.Position()))
        return true;

    visit.ActionStartTime = called + toPoint;
    if (DestroyPassengerIfAircraftLeft(served)) return false;
    if (now < served) {
        StandAt(point.Position(), point.Position(), visit, Status::InProgress);
        // Comes after StandAt, which leaves the passenger walking toward the very point that it
        // stands on.
        State = PassengerState::Action;
        Face(point.Rotation());
        return true;
    }

    visit.LeavingActionPointTime = served;
    // A bag taken in an earlier stretch is not taken off the belt a second time.
    if (&visit == &Carousel && !hasItsBag) TakeLuggage(served);
    equipment.RemovePassengerFromActionPoint(*this);
    const EnginePassengerEquipmentExitPoint* exit = equipment.GetBestExitPoint(point);
    if (!exit) return FinishSimulatedVisit(visit, served);
    const std::int64_t toExit = TimeToGoTo(equipment.AverageDistanceFromActionPointToExitPoint(), kToExitPoint);
    if (SimulateGoingToEquipmentStep(visit, Status::GoingToExitPoint, now, served, toExit, point.Position(),
                                     exit->Position()))
        return !NeedsDestroy;
    return FinishSimulatedVisit(visit, served + toExit);
}

void EnginePassenger::StandAt(Vector3 position, Vector3 destination, QueueVisit& visit, Status status) {
    WarpTo(position);
    ChangeDestination(destination, false);
    visit.Status = status;
}

// Gives false in every case, so that callers can return it directly as the sign that the step is
// over.
bool EnginePassenger::FinishSimulatedVisit(QueueVisit& visit, std::int64_t time) {
    visit.ExitTime = time;
    LeaveEquipment(visit);
    visit.Status = Status::Done;
    return false;
}

std::optional<std::int64_t> EnginePassenger::LightSimulateNextShopping(const ServiceTables& services, std::int64_t time,
                                                                       std::int64_t timeLimit, std::int64_t saveTime) {
    // The limit is tested first, so no roll is fetched when time has run out. The roll fetched
    // here stays in _currentRoll for the helpers that score it.
    if (time > timeLimit || !(_currentRoll = _satisfaction->NextPendingRoll())) return std::nullopt;
    AddServiceEvent(SatisfactionEvent::LookingForServiceTag);
    const ServiceTables::Places& places = services.Offering(_currentRoll->TargetPaxService->Id());
    const std::int64_t giveUp = time + Profile().SecondsToLookForSuitableBuildable();
    const auto isNew = [this](const auto& info) { return !_satisfaction->HasAlreadyUsedBuildableId(info.Id()); };
    // A preferred kind counts as such only until it has been used once. After that it competes in
    // the later passes like any other.
    const auto isPreferred = [&](const auto& info) { return PreferenceFor(info.Id()) && isNew(info); };
    const auto isAllowed = [this](const auto& info) {
        return _satisfaction->CanUseBuildableId(info.Id(), info.MaxUsagesPerPax());
    };

    // Shared by the passes below: once one of them sets it, the remaining ones do nothing, so
    // their order is the order of preference.
    std::optional<std::int64_t> done;
    const auto visit = [&](const std::vector<PAXServiceEngineEquipment*>& list, auto suits) {
        if (auto* place = done ? nullptr : FirstFree(list, giveUp + kSecondsToWaitForAShop, suits))
            done = SimulateService(*place, time, saveTime);
    };
    const auto sit = [&](auto suits) {
        if (auto* seat = done ? nullptr : FirstFree(places.Seats, giveUp, suits)) done = SimulateSeat(*seat, time);
    };
    visit(places.Shops, isPreferred);
    visit(places.Services, isPreferred);
    sit(isPreferred);
    // Shops alone get a pass for kinds not used yet. Services and seats outside its preferences
    // are tried only when no shop is allowed, under the usage limit for each passenger.
    visit(places.Shops, isNew);
    visit(places.Shops, isAllowed);
    visit(places.Services, isAllowed);
    sit(isAllowed);

    if (!done) FailCurrentServiceRoll();
    // A search that began at 1000 and gave up at 1120 leads to the next wish at 1180. A time equal
    // to the limit already ends the shopping.
    const std::int64_t next = done ? *done + Profile().SecondsBetweenActions() : giveUp + kSecondsAfterFindingNothing;
    return next < timeLimit ? std::optional(next) : std::nullopt;
}

std::int64_t EnginePassenger::SimulateService(PAXServiceEngineEquipment& place, std::int64_t time,
                                              std::int64_t saveTime) {
    constexpr std::int64_t kDay = 86'400;
    const PaxSatisfactionConfig& config = GamePaxSatisfaction::Config();
    if (auto* shop = dynamic_cast<EngineShop*>(&place); shop && time > saveTime) {
        // Whole division brings the time down to the start of its day: 200000 becomes 172800.
        // Wishes up to saveTime make no purchase here, though they are still scored below.
        shop->MakeSimulationPurchase(time / kDay * kDay);
        OnShopSpending(*shop);
    }
    AddServiceEvent(SatisfactionEvent::GoingToServiceBuildable, place.Id());
    place.LastFreedTime =
        std::max(time, place.LastFreedTime) +
        RoundToInt(config.SimulationShopProcessDelta() * static_cast<float>(place.AverageFullProcessTime()));
    SucceedCurrentServiceRoll(place.Id());
    // Walking time is added for the passenger alone; the place can already serve the next one.
    return place.LastFreedTime + config.SimulationAverageSecondsToMoveToShop() +
           config.SimulationExtraSecondsPerService();
}

std::int64_t EnginePassenger::SimulateSeat(EnginePassengerWaitingPoint& seat, std::int64_t time) {
    AddServiceEvent(SatisfactionEvent::GoingToServiceBuildable, seat.SeatPackageId);
    SucceedCurrentServiceRoll(seat.SeatPackageId);
    // Unlike a shop, a seat stays taken during the walk to it as well. Free since 700 and wanted
    // at 800, with 120 seconds of sitting and 20 of walking, it is occupied until 940.
    return seat.OccupiedUntil = std::max(seat.OccupiedUntil, time) + seat.SecondsToWait +
                                GamePaxSatisfaction::Config().SimulationAverageSecondsToMoveToSeat();
}

void EnginePassenger::EndSimulatedShopping(std::int64_t now) {
    constexpr int kLongestPause = 120;
    if (BoardingWasCalled()) {
        // It keeps what it is doing at the boarding desk.
        const PassengerState state = State;
        // The state is saved before this call and put back after it, so that ending the shopping
        // cannot disturb the boarding.
        NotShoppingAnymore();
        State = state;
        return;
    }
    _shopping = true;
    const bool goesOn = _satisfaction->NextPendingRoll() && HasTimeToShop(now);
    _satisfaction->ChangeStatus(goesOn ? TerminalStatus::Roaming : TerminalStatus::Done);
    // A pause of 1 to 119 seconds, drawn for each passenger, keeps those replayed together from
    // all making their next roll at the same moment.
    _nextServiceRollTime = now + Random::Range(1, kLongestPause);
}

}  // namespace paxhaven
