/*
 * Moves an agent by handing each frame's time to whichever movement is current: a straight leg or
 * the path follower. SetOnGraph starts the straight leg to a connector, SetPath supplies the
 * chunks to cross, and Actualize spends the time and lets GoToNextStep pick what follows. The
 * state decides whether a new path starts at once or waits for the joining leg. The current
 * movement is a pointer into the agent itself, so a plain copy would drive the original's
 * movement. Distance queries read the list of steps that SetPath stores.
 */
#include "simulation/navigation/apron_navigation_agent.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/helpers/geometry/vectors.h"
#include "simulation/navigation/logs.h"

namespace paxhaven {

namespace {

constexpr const LogBuilder& kLog = navigation::Logs::Agent;

}  // namespace

void ApronNavigationAgent::Init(float speed, float distanceToTarget, Vector3 position, std::string name) {
    _speed = speed;
    _distanceToTarget = distanceToTarget;
    _position = position;
    _name = std::move(name);
    kLog.Write(" [{0}] Initialize agent {0}. \nSpeed = {1}.\nDistanceToTarget = {2}.\nPosition = {3}.", _name, speed,
               distanceToTarget, position);
}

void ApronNavigationAgent::SetOnGraph(const Ptr<ApronChunkNavigation>& chunk, const Ptr<ApronConnector>& connector) {
    kLog.Write(" [{}] Set on graph on {}, starting at the {}.", _name, chunk->ToString(), connector->ToString());
    SetState(ApronAgentState::JoiningGraph);
    // The straight leg must be set before its remaining distance can be read, and it starts from
    // the agent's present position.
    MoveStraightTo(connector->Position());
    const float remaining = _straightMove->GetRemainingDistance();
    kLog.Write(
        " [{}] Set Move Towards Starting Connector {}.|\nCurrent position: {}.\nRemaining distance to starting "
        "Connector: {}\nDistance to target is: {}",
        _name, connector->ToString(), _position, remaining, _distanceToTarget);
    // An agent close enough already skips JoiningGraph, so that SetPath can start the path at
    // once.
    if (remaining <= _distanceToTarget) SetState(ApronAgentState::WaitingOnGraph);
    _moveAlongPath.Warp(chunk, connector);
}

bool ApronNavigationAgent::SetPath(NavigationPath path, Ptr<ApronConnector> targetConnector,
                                   CirculationSupplier circulation) {
    if (_state == ApronAgentState::None) {
        kLog.Error().Write(
            " [{}] Trying to set the path of {} chunks. The agent is not on the graph.\n"
            "You need to call SetOnGraph before setting a destination.",
            _name, path.size());
        return false;
    }
    kLog.Write(" [{}] Set the path of {} chunks, with targetConnector {}", _name, path.size(),
               targetConnector ? fmt::format("{}", targetConnector->Position()) : std::string());
    if (path.empty()) {
        kLog.Error().Write(" [{}] Path null", _name);
        return false;
    }
    _moveAlongPath.SetPath(std::move(path), _distanceToTarget, std::move(targetConnector), std::move(circulation));
    // WarpOnPath and the distance queries use this list, so it has to be refreshed with each new
    // path.
    _pathTrajectories = _moveAlongPath.Trajectories();
    // An agent still joining only stores the path here. GoToNextStep switches to it when the
    // straight leg ends.
    if (_state == ApronAgentState::WaitingOnGraph || _state == ApronAgentState::FollowingPath) {
        kLog.Write(" [{}] Starting to follow the path. Set the movement to 'follow path'", _name);
        _currentMovement = &_moveAlongPath;
        SetState(ApronAgentState::FollowingPath);
    }
    return true;
}

bool ApronNavigationAgent::SetMoveTowards(Vector3 destination) {
    kLog.Write(" [{}] Set MoveTowards to custom destination {}.", _name, destination);
    MoveStraightTo(destination);
    // The comparison is strict: with a distance of 1, a destination exactly 1 away is not reached
    // yet.
    const bool isThere = _straightMove->GetRemainingDistance() < _distanceToTarget;
    SetState(isThere ? ApronAgentState::None : ApronAgentState::MoveTowards);
    return isThere;
}

bool ApronNavigationAgent::Actualize(float deltaTime) {
    // One call can run through more than one movement. If the joining leg hands back 0.6 of a 1
    // second frame, the path gets those 0.6 seconds in the same call, so no time is lost at the
    // change.
    while (deltaTime > 0 && _currentMovement) {
        // A path that is already at its end would swallow the time for ever.
        if (_currentMovement == &_moveAlongPath && _moveAlongPath.HasReachedEnd()) return true;
        const MoveResult move = _currentMovement->Move(_speed, deltaTime);
        _position = move.Position;
        _direction = Normalized(move.Direction);
        deltaTime = move.Leftover;
        // Leftover time means that the movement has ended. GoToNextStep returns false only after
        // the joining leg, where the loop goes on with the path or stops for want of a movement.
        if (deltaTime > 0 && GoToNextStep()) return true;
    }
    // Time is left here only when there is no movement to spend it on. A call with no time at all
    // returns false even then.
    return deltaTime > 0;
}

bool ApronNavigationAgent::GoToNextStep() {
    const bool isFinished = _state == ApronAgentState::JoiningGraph || _state == ApronAgentState::FollowingPath;
    if (isFinished) kLog.Write(" [{}] Movement {} is finished. The agent go to the next step.", _name, MovementName());
    if (_state == ApronAgentState::WaitingOnGraph) {
        kLog.Write(" [{}] Agent tried to go to next step, but there is no next step because it is {}.", _name,
                   ToString(_state));
    }
    if (_state == ApronAgentState::JoiningGraph) {
        SetState(ApronAgentState::WaitingOnGraph);
        // Without a path still to cover, the movement becomes null. That ends the loop in
        // Actualize with time to spare, which reports the agent as done.
        _currentMovement = Path().empty() || _moveAlongPath.HasReachedEnd() ? nullptr : &_moveAlongPath;
        return false;
    }
    if (_state == ApronAgentState::FollowingPath) {
        // Back in WaitingOnGraph, the agent can take another path without a new SetOnGraph.
        SetState(ApronAgentState::WaitingOnGraph);
        _currentMovement = nullptr;
    }
    return true;
}

void ApronNavigationAgent::Warp(Vector3 position) {
    kLog.Write(" [{}] Warp outside from path, at position {}.", _name, position);
    _position = position;
    // The state falls back to None, so SetPath refuses until SetOnGraph is called again. Reset
    // leaves the position just written alone.
    Reset();
}

bool ApronNavigationAgent::WarpOnPath(const ApronChunkNavigation& chunk) {
    // Chunks are compared by address. A chunk that is not on the path gives -1, which the other
    // overload logs and refuses.
    return WarpOnPath(IndexOnPath([&](const ApronChunkNavigation& onPath) { return &onPath == &chunk; }));
}

bool ApronNavigationAgent::WarpOnPath(int index) {
    if (index < 0 || _pathTrajectories.empty()) {
        kLog.Error().Write(" [{}] Cannot Warp Agent because it cannot find the chunk in the path", _name);
        return false;
    }
    kLog.Write(" [{}] Warp on path at index {}/{}.", _name, index, PathSize());
    // The last chunk has no step leading out of it, so its index is held to the last step: with 4
    // chunks and 3 steps, index 3 uses step 2. The check for an empty list above matters here, as
    // size() - 1 would wrap around to a huge number.
    _moveAlongPath.WarpOnPath(index, _pathTrajectories[std::min<std::size_t>(index, _pathTrajectories.size() - 1)]);
    _currentMovement = &_moveAlongPath;
    _position = _moveAlongPath.Position();
    return true;
}

// Speed, name, reach and position survive, so the agent can go back on the graph without another
// Init.
void ApronNavigationAgent::Reset() {
    kLog.Write(" [{}] Reset", _name);
    SetState(ApronAgentState::None);
    _pathTrajectories.clear();
    _moveAlongPath.Reset();
    _currentMovement = nullptr;
}

int ApronNavigationAgent::IndexOnPath(const ChunkTest& test) const {
    const auto found = std::ranges::find_if(Path(), [&](const auto& chunk) { return test(*chunk); });
    return found == Path().end() ? -1 : static_cast<int>(found - Path().begin());
}

std::span<const Ptr<ApronChunkNavigation>> ApronNavigationAgent::RemainingPath() const {
    // The clamp keeps subspan within its bounds: an index of -1 gives the whole path and one past
    // the end gives an empty span. The span only views the path, so it must not be kept across a
    // SetPath or Reset.
    return std::span(Path()).subspan(std::clamp(CurrentPathIndex(), 0, PathSize()));
}

const PathChunk* ApronNavigationAgent::CurrentTrajectory() const {
    const int index = CurrentPathIndex(), count = static_cast<int>(_pathTrajectories.size());
    // An index equal to the count is the normal case of the last chunk and is not logged, unlike
    // the indices refused below.
    if (count == 0 || index == count) return nullptr;
    if (index < 0 || index > count) {
        kLog.Error().Write(" [{}] Trying to access to CurrentTrajectory with invalid index: {} / {}", _name, index,
                           count);
        return nullptr;
    }
    return &_pathTrajectories[index];
}

float ApronNavigationAgent::GetRemainingDistance() const {
    if (!_currentMovement) return 0;
    // During the joining leg this is the rest of that leg plus the steps of the path from the
    // current index on.
    return LengthOfSteps(CurrentPathIndex(), PathSize()) + _currentMovement->GetRemainingDistance();
}

float ApronNavigationAgent::GetDistanceFromStartToChunkOnPath(const ChunkTest& test) const {
    const int index = IndexOnPath(test);
    // With steps of 10, 20 and 30 between 4 chunks, the chunk at index 2 gives 10 + 20 + 30 = 60,
    // as the step at its own index counts too.
    return LengthOfSteps(0, index < 0 ? PathSize() : index + 1);
}

float ApronNavigationAgent::GetDistanceFromChunkToEndOnPath(const ChunkTest& test) const {
    const int index = IndexOnPath(test);
    // The step before the chunk's index is included. With the same steps, index 2 gives 20 + 30 =
    // 50, and index 0 asks for step -1, which LengthOfSteps raises to 0.
    return index < 0 ? 0 : LengthOfSteps(index - 1, PathSize());
}

float ApronNavigationAgent::LengthOfSteps(int first, int end) const {
    float length = 0;
    // The range is half open and cut to the steps that exist, because callers pass -1 as a start
    // and the number of chunks as an end.
    for (int i = std::max(first, 0); i < end && i < std::ssize(_pathTrajectories); ++i)
        length += _pathTrajectories[i].GetLength();
    return length;
}

void ApronNavigationAgent::SetState(ApronAgentState state) {
    _state = state;
    kLog.Write(" [{}] State={}", _name, ToString(state));
}

std::string_view ApronNavigationAgent::MovementName() const {
    return _currentMovement == &_moveAlongPath ? "MoveAlongPath" : "MoveTowardsBehaviour";
}

void ApronNavigationAgent::MoveStraightTo(Vector3 destination) {
    // Emplace replaces the earlier leg in the same storage. The start is taken now, so a changed
    // position must be written before this call.
    _currentMovement = &_straightMove.emplace(_position, destination);
}

}  // namespace paxhaven
