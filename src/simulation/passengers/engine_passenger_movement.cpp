#include "simulation/passengers/engine_passenger.h"

#include "airport/grid/engine_grid.h"
#include "airport/grid/grid_manager.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"
#include "foundation/logging/logs.h"
#include "simulation/core/game_date.h"
#include "simulation/passengers/pax_satisfaction.h"
#include "simulation/utils/pathfinding.h"

namespace paxhaven {

namespace {

constexpr int kMaximumTriesToFindAccessibleRandomPosition = 10;
constexpr float kSnapRadius = 5;
/// Farther than this from its last precise point, a passenger turned away before it got there.
constexpr float kNearPrecisePoint = 1;

Vector3 RandomPositionIn(const EngineTerminalGrid::CellList& cells) {
    if (cells.empty()) return GridManager::GetEngineTerminalGrid()->GateAreaCenter();
    Vector3 position;
    for (int tries = 0; tries < kMaximumTriesToFindAccessibleRandomPosition; ++tries) {
        position = cells[Random::Range(0, static_cast<int>(cells.size()))]->WorldPosition;
        if (const std::optional<Vector3> walkable = NavMesh::SamplePosition(position, kSnapRadius)) return *walkable;
    }
    return position;
}

Vector3 RandomGateAreaPosition() {
    return RandomPositionIn(GridManager::GetEngineTerminalGrid()->FreeGateCells());
}

/// The centre of a free reclaim cell, drawn once: the walk to it is what checks that it can be reached.
Vector3 RandomLuggageReclaimAreaPosition() {
    EngineTerminalGrid::CellList free = GridManager::GetEngineTerminalGrid()->LuggageReclaimCells();
    if (free.empty()) return GridManager::GetEngineTerminalGrid()->GateAreaCenter();
    // With every cell taken the first one serves, and the shared generator is not drawn from.
    if (std::ranges::all_of(free, &EngineGridCell::Occupied)) return free.front()->WorldPosition;
    std::erase_if(free, std::mem_fn(&EngineGridCell::Occupied));
    return free[Random::Range(0, static_cast<int>(free.size()))]->WorldPosition;
}

/// Makes up to one attempt more than the draws allowed for a random position, stopping at the first that
/// finds a way. The last attempt stands, found or not; returns whether they all had to be made.
template <typename Attempt>
bool UsedEveryAttempt(Attempt&& attempt) {
    int tries = 0;
    for (bool found = false; tries <= kMaximumTriesToFindAccessibleRandomPosition && !found; ++tries) found = attempt();
    return tries > kMaximumTriesToFindAccessibleRandomPosition;
}

}  // namespace

float EnginePassenger::RemainingDistance() const {
    return Pathfinding::FlatDistanceTo(Position(), DestinationQuery.Destination());
}

void EnginePassenger::ChangeDestination(Vector3 destination, bool isPrecisePoint) {
    const bool useCache = isPrecisePoint && _lastExactDestination &&
                          Pathfinding::FlatDistanceTo(Position(), *_lastExactDestination) < kNearPrecisePoint;
    DestinationQuery.ChangeDestination(useCache ? *_lastExactDestination : Position(), destination, useCache);
    _lastExactDestination = isPrecisePoint ? std::optional(destination) : std::nullopt;
    State = PassengerState::Walking;
}

void EnginePassenger::WarpTo(Vector3 position) {
    SetPosition(position);
    _lastExactDestination = position;
    NeedsWarp = true;
}

void EnginePassenger::RampWarp(Vector3 warpPoint) {
    WarpTo(warpPoint);
    RampExitTime = GameDate::Now();
}

void EnginePassenger::Face(Quaternion rotation) {
    SetRotation(rotation);
    NeedsRotationUpdate = true;
}

void EnginePassenger::WalkAround(Vector3 (*randomPosition)()) {
    Vector3 target;
    if (UsedEveryAttempt([&] {
            target = randomPosition();
            return NavMesh::CalculatePath(Position(), target).IsComplete();
        }))
        Logs::Movement.Error().Write("Failed to find a valid position to walk around for passenger {}", UniqueId);
    DefineNewWalkDestination(target);
}

void EnginePassenger::DefineNewWalkDestination(Vector3 target) {
    // The target is drawn already: the new seed fixes the next one.
    UpdateRandomSeed("RandomWalk" + std::to_string(_walkingRandomPositionIndex++));
    ChangeDestination(target, false);
}

void EnginePassenger::WalkAroundInGateArea() {
    WalkAround(RandomGateAreaPosition);
}

void EnginePassenger::WalkAroundInLuggageReclaimArea() {
    WalkAround(RandomLuggageReclaimAreaPosition);
}

void EnginePassenger::LightSimulateWalkAround() {
    Vector3 from;
    Vector3 target;
    const bool usedEveryAttempt = UsedEveryAttempt([&] {
        from = RandomGateAreaPosition();
        target = RandomGateAreaPosition();
        return NavMesh::CalculatePath(from, target).IsComplete();
    });
    WarpTo(from);
    DefineNewWalkDestination(target);
    if (usedEveryAttempt) {
        Logs::Movement.Error().Write(
            "Failed to find a valid position (from simulation) to walk around for passenger {}", UniqueId);
    }
}

void EnginePassenger::SimulateWaitingForCarousel() {
    WarpTo(RandomLuggageReclaimAreaPosition());
    ChangeDestination(Position(), false);
}

void EnginePassenger::SetPassengerAtPositionAndGoingTo(Vector3 start, Vector3 end, float percentage) {
    const bool usedEveryAttempt = UsedEveryAttempt([&] {
        WarpTo(glm::mix(start, end, Clamp01(percentage)));
        const bool found = NavMesh::CalculatePath(Position(), end).IsComplete();
        if (!found) percentage = Random::Range(0.0F, 1.0F);
        return found;
    });
    ChangeDestination(end, false);
    if (usedEveryAttempt) {
        Logs::Movement.Error().Write(
            "Failed to find a valid position (for SetPassengerAtPositionAndGoingTo) to walk around for passenger {}",
            UniqueId);
    }
}

void EnginePassenger::OnDestinationUnreachable() {
    if (CurrentService.IsInProgress() && CurrentService.IsWaiting()) return LeaveServiceWithoutPurchase();
    if (_seat) {
        RemoveWaitingPoint();
        FailCurrentServiceRoll();
        return AfterServiceRoll(false, GameDate::Now());
    }
    for (QueueVisit* visit : {&CheckIn, &SecurityGate, &BoardingDesk, &PoliceControl}) {
        if (visit->IsInProgress() && visit->IsWaiting() && TrySwitchToReachableDesk(*visit)) return;
    }
    // There is no other way: it squeezes past whatever is in front of it.
    constexpr float kSearchRadius = 50;
    const Vector3 place = NavMesh::SamplePosition(DestinationQuery.Destination(), kSearchRadius).value_or(Position());
    WarpTo(place);
    ChangeDestination(place, false);
}

}  // namespace paxhaven
