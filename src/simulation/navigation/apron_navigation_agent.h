#pragma once

#include <span>
#include <string_view>

#include "simulation/navigation/move_along_path.h"

namespace paxhaven {

ENUM(ApronAgentState, None, JoiningGraph, WaitingOnGraph, FollowingPath, MoveTowards);

/// Drives an aircraft on the ground: straight onto the graph, along a path of chunks, or straight to a free point.
class ApronNavigationAgent {
public:
    using ChunkTest = Function<bool(const ApronChunkNavigation&)>;

    ApronNavigationAgent() = default;
    ApronNavigationAgent(const ApronNavigationAgent&) = delete;

    /// Within `distanceToTarget` of a point, it is there.
    void Init(float speed, float distanceToTarget, Vector3 position, std::string name);
    void SetSpeed(float speed) { _speed = speed; }

    void SetOnGraph(const Ptr<ApronChunkNavigation>& chunk, const Ptr<ApronConnector>& connector);
    /// Only after SetOnGraph. It is followed once the agent has joined the graph.
    bool SetPath(NavigationPath path, Ptr<ApronConnector> targetConnector, CirculationSupplier circulation = {});
    /// True when it is there already.
    bool SetMoveTowards(Vector3 destination);
    /// True when the movement ended with time to spare, or there is none.
    bool Actualize(float deltaTime);

    /// Takes it off the graph.
    void Warp(Vector3 position);
    /// To the entry of a chunk of its path. False, with a logged error, for a negative index.
    bool WarpOnPath(int index);
    /// To the entry of the first chunk of its path that is that very one; as above when none is.
    bool WarpOnPath(const ApronChunkNavigation& chunk);
    void WarpToDestination() { WarpOnPath(PathSize() - 1); }
    void Reset();

    ApronAgentState State() const { return _state; }
    Vector3 Position() const { return _position; }
    /// Of the last move; zero if that went nowhere.
    Vector3 Direction() const { return _direction; }

    const NavigationPath& Path() const { return _moveAlongPath.Path(); }
    int PathSize() const { return static_cast<int>(Path().size()); }
    /// -1 when no chunk of the path passes the test.
    int IndexOnPath(const ChunkTest& test) const;
    int CurrentPathIndex() const { return _moveAlongPath.CurrentPathIndex(); }
    const ReadOnlyReactiveProperty<Ptr<ApronChunkNavigation>>& CurrentChunk() const {
        return _moveAlongPath.CurrentChunk();
    }
    /// From the current chunk on.
    std::span<const Ptr<ApronChunkNavigation>> RemainingPath() const;
    const std::vector<PathChunk>& PathTrajectories() const { return _pathTrajectories; }
    /// Null in the last chunk, and with no path.
    const PathChunk* CurrentTrajectory() const;

    float GetRemainingDistance() const;
    /// To the end of the first chunk that passes the test; the whole way when none does.
    float GetDistanceFromStartToChunkOnPath(const ChunkTest& test) const;
    /// From the step that enters the first chunk that passes the test; 0 when none does.
    float GetDistanceFromChunkToEndOnPath(const ChunkTest& test) const;

private:
    void SetState(ApronAgentState state);
    std::string_view MovementName() const;
    void MoveStraightTo(Vector3 destination);
    bool GoToNextStep();
    float LengthOfSteps(int first, int end) const;

    MoveAlongPath _moveAlongPath;
    std::optional<MoveTowardsBehaviour> _straightMove;
    /// One of the two above, or null.
    IMoveBehaviour* _currentMovement = nullptr;
    std::vector<PathChunk> _pathTrajectories;
    ApronAgentState _state = ApronAgentState::None;
    std::string _name;
    float _speed = 10;
    float _distanceToTarget = 1;
    Vector3 _position{0}, _direction{0};
};

}  // namespace paxhaven
