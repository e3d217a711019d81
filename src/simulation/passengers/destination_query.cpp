/*
 * Holds a passenger's target until the agent can be told of it. A change of destination raises a
 * flag, which RefreshAgent lowers as it hands over either the bare destination or a shared path.
 * If the agent stands away from the start of that path, it first slides there, and
 * AfterMoveTowards completes the handover.
 */
#include "simulation/passengers/destination_query.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/transform.h"
#include "simulation/passengers/path_holder.h"

namespace paxhaven {

namespace {

constexpr float kSamePoint = 1e-5F;

Vector2 OnGround(Vector3 point) {
    return {point.x, point.z};
}

}  // namespace

bool DestinationQuery::ChangeDestination(Vector3 origin, Vector3 destination, bool useCache) {
    if (glm::distance(destination, _destination) < kSamePoint) return false;
    _destination = destination;
    ForceNewComputation();
    if (useCache) _nextPath = PathHolder::Instance().GetOrCreatePath(origin, destination);
    return true;
}

void DestinationQuery::GoAlong(std::vector<Vector3> corners) {
    // The list must hold at least one corner. With the flag lowered, RefreshAgent sends the agent
    // nowhere.
    _destination = corners.back();
    _destinationChanged = false;
    _nextPath = nullptr;
    _straightLegs = std::move(corners);
}

void DestinationQuery::ForceNewComputation() {
    _destinationChanged = true;
    _nextPath = nullptr;
    _straightLegs.clear();
}

bool DestinationQuery::RefreshAgent(NavMeshAgent& agent) {
    if (!std::exchange(_destinationChanged, false)) {
        // An invalid path only raises the flag again, so the new search waits for the next
        // refresh.
        if (agent.Enabled() && agent.PathStatus() == NavMeshPathStatus::Invalid) ForceNewComputation();
        return false;
    }
    if (!_nextPath) {
        agent.SetEnabled(true);
        agent.SetDestination(_destination);
    } else if (const Vector2 start = OnGround(_nextPath->corners.front());
               glm::distance(start, OnGround(agent.GetTransform().Position())) < kSamePoint) {
        AfterMoveTowards(agent);
    } else {
        agent.SetEnabled(false);
        // Keeps the agent's own height, as only the ground position was compared.
        _straightLegs = {{start.x, agent.GetTransform().Position().y, start.y}};
    }
    return true;
}

void DestinationQuery::AfterMoveTowards(NavMeshAgent& agent) {
    if (CurrentlyMovingTowards()) _straightLegs.erase(_straightLegs.begin());
    if (!_nextPath) return;
    agent.SetEnabled(true);
    // A refused path is dropped, and the next refresh lets the agent find its own way.
    if (!agent.SetPath(*_nextPath)) ForceNewComputation();
}

}  // namespace paxhaven
