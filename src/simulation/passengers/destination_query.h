#pragma once

#include <vector>

#include "engine/core/ptr.h"
#include "engine/navigation/nav_mesh_path.h"

namespace paxhaven {

class NavMeshAgent;

/// Where a passenger wants to go, and the shared path there, until its view hands them to the agent.
class DestinationQuery {
public:
    Vector3 Destination() const { return _destination; }
    bool UsePath() const { return static_cast<bool>(_nextPath); }
    /// While it is moving towards it, the agent is off and the view slides straight to this point, such as the start of
    /// the shared path.
    Vector3 MovingTowardsDestination() const { return _straightLegs.front(); }
    bool CurrentlyMovingTowards() const { return !_straightLegs.empty(); }

    /// False when it is going there already.
    bool ChangeDestination(Vector3 origin, Vector3 destination, bool useCache);
    /// For the apron, which has no navigation mesh.
    void GoAlong(std::vector<Vector3> corners);
    void GoStraightTo(Vector3 destination) { GoAlong({destination}); }
    /// Whether the agent has yet to be told.
    bool HasChanged() const { return _destinationChanged; }
    /// Has the next refresh find a way from wherever the agent is then.
    void ForceNewComputation();
    /// True when the agent got a new path, or must first slide to one.
    bool RefreshAgent(NavMeshAgent& agent);
    void AfterMoveTowards(NavMeshAgent& agent);

private:
    Vector3 _destination{0};
    Ptr<const NavMeshPath> _nextPath;
    std::vector<Vector3> _straightLegs;
    bool _destinationChanged = false;
};

}  // namespace paxhaven
