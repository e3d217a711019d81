/*
 * Moves a position along a path of chunks, carrying the time left over from one leg or chunk into
 * the next. The step mover splits a step into legs and gives each to a move behaviour. The path
 * mover finds the steps, keeps the index and the end flag, and stops while the circulation rule is
 * closed. Both keep a position of their own and update it after each move, because the next leg
 * and the test for the end are measured from it.
 */
#include "simulation/navigation/move_along_path.h"

#include "foundation/helpers/geometry/vectors.h"
#include "simulation/navigation/bezier_spline.h"
#include "simulation/navigation/logs.h"

namespace paxhaven {

namespace {

/// Every line of the step mover bears its name.
LogLine StepLog(LogLine line = navigation::Logs::Movement.Line()) {
    return line.Append(" [MoveAlongTrajectory ] ");
}

}  // namespace

void MoveAlongTrajectory::StartMovement(const PathChunk& step, Vector3 position, float epsilon) {
    StepLog().Write("Start movement{} along trajectory from {} to {} starting at {}.",
                    step.TrajectoryIsBackward() ? " backward " : "", step.EntryConnectorFromCurrentChunk->ToString(),
                    step.ExitConnectorFromNextChunk->ToString(), position);
    _step = step;
    _movementSpline = step.Trajectory ? step.Trajectory->Spline : nullptr;
    _position = position;
    _epsilonDistanceToTarget = epsilon;
    // The step, curve and position must be in place by now, as HeadFor measures from them and may
    // skip several legs at once.
    HeadFor(TargetPoint::ConnectorStart);
}

MoveResult MoveAlongTrajectory::Move(float speed, float deltaTime) {
    if (!_currentMoveBehaviour) {
        StepLog(navigation::Logs::Movement.Warning()).Write("Moving along a trajectory without a move behaviour set");
        return {_position, Vector3(0, 0, 1)};
    }
    MoveResult result{_position, Vector3(0), deltaTime};
    // Each leg hands back the time it did not need. At speed 5 for 2 seconds, a straight leg with
    // 4 left to go uses 0.8 seconds and passes 1.2 on to the next.
    while (result.Leftover > 0 && !HasReachEnd()) {
        result = _currentMoveBehaviour->Move(speed, result.Leftover);
        _position = result.Position;
        if (result.Leftover > 0) GoToNextTarget();
    }
    return result;
}

Vector3 MoveAlongTrajectory::TargetPosition() const {
    if (_target == TargetPoint::ConnectorStart) return _step.EntryConnectorFromCurrentChunk->Position();
    if (_target == TargetPoint::ConnectorEnd) return _step.ExitConnectorFromNextChunk->Position();
    // The direction decides which end of the curve comes first: forward it is entered at 0 and
    // left at 1, backward the other way round. For SplineEnd going backward both sides of the
    // comparison are true, which gives 0.
    return _movementSpline->GetPoint((_target == TargetPoint::SplineEnd) == _step.TrajectoryIsBackward() ? 0 : 1);
}

void MoveAlongTrajectory::HeadFor(TargetPoint target) {
    _target = target;
    if (_target == TargetPoint::End) return;
    StepLog().Write("Current Target is : {}", ToString(target));
    // A skipped leg leaves the position where it is. This method and GoToNextTarget then call each
    // other until a target is far enough away or End is reached.
    if (glm::distance(_position, TargetPosition()) < _epsilonDistanceToTarget) {
        GoToNextTarget();
    } else if (target == TargetPoint::SplineEnd) {
        // The flag is shown, not the curve's start a second time.
        StepLog().Write("Set MoveAlongSplineBehaviour Spline({}, {}) backward={}.", _movementSpline->GetPoint(0),
                        _movementSpline->GetPoint(1), _step.TrajectoryIsBackward());
        _currentMoveBehaviour =
            std::make_unique<MoveAlongSplineBehaviour>(_movementSpline, _step.TrajectoryIsBackward());
    } else {
        StepLog().Write("Set {} from {} to {}", "MoveTowardsBehaviour", _position, TargetPosition());
        _currentMoveBehaviour = std::make_unique<MoveTowardsBehaviour>(_position, TargetPosition());
    }
}

void MoveAlongTrajectory::GoToNextTarget() {
    TargetPoint next = static_cast<TargetPoint>(static_cast<int>(_target) + 1);
    StepLog().Write("Go to next target {}", ToString(next));
    if ((next == TargetPoint::SplineStart || next == TargetPoint::SplineEnd) && !_movementSpline) {
        StepLog().Write("No spline set, we go straight to the end!");
        next = TargetPoint::ConnectorEnd;
    }
    HeadFor(next);
}

void MoveAlongPath::SetPath(NavigationPath path, float epsilon, Ptr<ApronConnector> targetConnector,
                            CirculationSupplier circulation) {
    _path = std::move(path);
    _epsilonDistanceToTarget = epsilon;
    _targetConnector = std::move(targetConnector);
    _getApronChunkCirculationBehaviour = std::move(circulation);
    // Cleared first because IsAtEnd returns true at once while it is set. An empty path also
    // counts as ended, since index 0 is past its last index of -1.
    _hasReachedEnd = false;
    SetIndex(0);
    _hasReachedEnd = IsAtEnd(0);
    if (_hasReachedEnd) return;

    if (LastIndex() == 0) {
        // With one chunk there is no pair to join, so a step is made up that has just entered it
        // at the starting connector.
        const PathChunk entering{.EdgeDestination = {.ToChunk = _path[0], .ToConnector = _startingConnector}};
        StartStep(TrajectoryFinder::ContinueInsideSameChunk(entering, _targetConnector));
        return;
    }
    const std::optional<PathChunk> first = TrajectoryFinder::Initialize(_position, *_path[0], *_path[1]);
    if (!first) throw TrajectoryFindingException(_position, *_path[0], *_path[1]);
    _startingConnector = first->EntryConnectorFromCurrentChunk;
    if (glm::distance(_position, first->ExitConnectorFromNextChunk->Position()) <= epsilon) {
        // Already at its exit, the first step is not travelled, but it is stored because
        // GoToNextChunk continues from it.
        _step = *first;
        GoToNextChunk();
    } else {
        StartStep(first);
    }
}

MoveResult MoveAlongPath::Move(float speed, float deltaTime) {
    if (_hasReachedEnd) return {_position};
    MoveResult result{_position, Vector3(0), deltaTime};
    while (result.Leftover > 0 && !_hasReachedEnd) {
        // Asked at every chunk, so that even a long move stops at a holding position.
        if (IsHeld()) return {_position, result.Direction};
        if (!_moveAlongTrajectory.HasReachEnd()) result = _moveAlongTrajectory.Move(speed, result.Leftover);
        _position = result.Position;
        if (_moveAlongTrajectory.HasReachEnd()) GoToNextChunk();
    }
    return result;
}

void MoveAlongPath::Warp(Ptr<ApronChunkNavigation> chunk, Ptr<ApronConnector> connector) {
    _startingConnector = std::move(connector);
    _position = _startingConnector->Position();
    navigation::Logs::Movement.Write("Warp outside path at {}", _position);
    _path = {std::move(chunk)};
    SetIndex(0);
    _hasReachedEnd = true;
}

void MoveAlongPath::WarpOnPath(int index, const PathChunk& step) {
    _hasReachedEnd = false;
    SetIndex(index);
    _step = step;
    const bool isLast = index == LastIndex();
    const auto& entry = index == 0 ? _startingConnector : step.EntryConnectorFromCurrentChunk;
    // A step leads from its chunk to the following one, which the last chunk lacks. There the step
    // that enters it is given, and its exit is the place to start: in a path of 4 chunks, that is
    // index 3.
    _position = (isLast ? step.ExitConnectorFromNextChunk : entry)->Position();
    navigation::Logs::Movement.Write("WarpOnPath at {}", _position);
    _hasReachedEnd = IsAtEnd(index);
    if (_hasReachedEnd) return;
    StartStep(isLast ? TrajectoryFinder::ContinueInsideSameChunk(step, _targetConnector) : step);
    // An aircraft that is put on a holding position holds there.
    TakeCirculationRule();
}

void MoveAlongPath::Reset() {
    _path.clear();
    _step = {};
    _moveAlongTrajectory = {};
    _circulationBehaviour = nullptr;
    if (_currentPathIndex != -1) SetIndex(-1);
}

// Chains the steps, each starting at the connector where the one before came out. A path of 4
// chunks gives 3 steps, and a single chunk gives none.
std::vector<PathChunk> MoveAlongPath::Trajectories() const {
    std::vector<PathChunk> steps;
    Ptr<ApronConnector> start = _startingConnector;
    for (std::size_t i = 1; i < _path.size(); ++i) {
        const std::optional<PathChunk> step = TrajectoryFinder::GetTrajectoryPath(start, *_path[i - 1], *_path[i]);
        if (!step) {
            throw PathfindingException(
                fmt::format("Cannot find a valid connection between chunk at position {} and chunk at position {}.",
                            _path[i - 1]->Position(), _path[i]->Position()));
        }
        start = step->ExitConnectorFromNextChunk;
        steps.push_back(*step);
    }
    return steps;
}

// Being near the target connector does not count before the last chunk, so a path that passes it
// early goes on. Without a target connector, reaching the last chunk is the end.
bool MoveAlongPath::IsAtEnd(int index) const {
    if (_hasReachedEnd || index > LastIndex()) return true;
    if (index < LastIndex()) return false;
    return !_targetConnector || glm::distance(_position, _targetConnector->Position()) < _epsilonDistanceToTarget;
}

void MoveAlongPath::SetIndex(int index) {
    _currentPathIndex = index;
    _currentChunk.SetValueAndForceNotify(index >= 0 && index <= LastIndex() ? _path[index] : nullptr);
}

void MoveAlongPath::GoToNextChunk() {
    const int index = _currentPathIndex + 1;
    navigation::Logs::Movement.Write("Set to chunk {}/{}", index, LastIndex());
    if (IsAtEnd(index)) {
        // The last chunk is announced here if the path ends on entering it; otherwise the index is
        // already there and listeners are not told again.
        if (_currentPathIndex != LastIndex()) SetIndex(LastIndex());
        _hasReachedEnd = true;
    } else {
        SetIndex(index);
        StartStep(index == LastIndex() ? TrajectoryFinder::ContinueInsideSameChunk(_step, _targetConnector)
                                       : TrajectoryFinder::ContinueFromLast(_step, *_path[index + 1]));
        // Taken before the call below, so that the new chunk's rule is told of the entry.
        TakeCirculationRule();
    }
    if (_circulationBehaviour) _circulationBehaviour->OnPassed();
}

void MoveAlongPath::StartStep(const std::optional<PathChunk>& step) {
    // With no step, the next move passes straight on to the following chunk.
    _moveAlongTrajectory = {};
    if (!step) return;
    _step = *step;
    _moveAlongTrajectory.StartMovement(_step, _position, _epsilonDistanceToTarget);
}

void MoveAlongPath::TakeCirculationRule() {
    const CirculationSupplier& supply = _getApronChunkCirculationBehaviour;
    _circulationBehaviour = supply ? supply(*_path[_currentPathIndex]) : nullptr;
}

}  // namespace paxhaven
