#pragma once

#include "engine/reactive/reactive_property.h"
#include "simulation/navigation/move_behaviours.h"
#include "simulation/navigation/trajectory_finder.h"

namespace paxhaven {

/// The rule of one chunk for one aircraft.
class ICirculationBehaviour {
public:
    virtual ~ICirculationBehaviour() = default;

    /// While it is closed, the aircraft waits at the chunk's entry.
    virtual bool IsOpen() const { return true; }
    /// When the aircraft has entered the chunk, and once more if its path ends there.
    virtual void OnPassed() {}
};

/// Gives nothing for a chunk without a rule.
using CirculationSupplier = Function<Ptr<ICirculationBehaviour>(const ApronChunkNavigation&)>;

/// Travels one step: straight to its entry, straight to its curve, along that, and straight to its exit.
class MoveAlongTrajectory final : public IMoveBehaviour {
public:
    /// A leg shorter than `epsilon` is skipped.
    void StartMovement(const PathChunk& step, Vector3 position, float epsilon);
    MoveResult Move(float speed, float deltaTime) override;
    /// Of the present leg only.
    float GetRemainingDistance() const override {
        return _currentMoveBehaviour ? _currentMoveBehaviour->GetRemainingDistance() : 0;
    }
    bool HasReachEnd() const { return !_currentMoveBehaviour || _target == TargetPoint::End; }

private:
    NESTED_ENUM(TargetPoint, ConnectorStart, SplineStart, SplineEnd, ConnectorEnd, End);

    Vector3 TargetPosition() const;
    void HeadFor(TargetPoint target);
    void GoToNextTarget();

    PathChunk _step;
    Ptr<MovementSpline> _movementSpline;
    std::unique_ptr<IMoveBehaviour> _currentMoveBehaviour;
    TargetPoint _target = TargetPoint::End;
    Vector3 _position{0};
    float _epsilonDistanceToTarget = 0;
};

/// Travels a whole path, chunk by chunk, and obeys each chunk's rule.
class MoveAlongPath final : public IMoveBehaviour {
public:
    /// Throws TrajectoryFindingException when the first two chunks are not joined.
    void SetPath(NavigationPath path, float epsilon, Ptr<ApronConnector> targetConnector,
                 CirculationSupplier circulation);
    /// While it is held, and once it has arrived, a move uses up all its time.
    MoveResult Move(float speed, float deltaTime) override;
    float GetRemainingDistance() const override { return _moveAlongTrajectory.GetRemainingDistance(); }

    /// Puts it on the graph, at the end of a path of that one chunk.
    void Warp(Ptr<ApronChunkNavigation> chunk, Ptr<ApronConnector> connector);
    /// To the entry of a chunk of the path. `step` crosses that chunk or, for the last, enters it.
    void WarpOnPath(int index, const PathChunk& step);
    void Reset();

    const NavigationPath& Path() const { return _path; }
    /// One for each pair of chunks.
    std::vector<PathChunk> Trajectories() const;
    /// -1 after a reset.
    int CurrentPathIndex() const { return _currentPathIndex; }
    /// Also tells of the same chunk again, when a path is set or it is warped.
    const ReadOnlyReactiveProperty<Ptr<ApronChunkNavigation>>& CurrentChunk() const { return _currentChunk; }
    Vector3 Position() const { return _position; }
    bool HasReachedEnd() const { return _hasReachedEnd; }

private:
    int LastIndex() const { return static_cast<int>(_path.size()) - 1; }
    bool IsAtEnd(int index) const;
    bool IsHeld() const { return _circulationBehaviour && !_circulationBehaviour->IsOpen(); }
    void SetIndex(int index);
    void GoToNextChunk();
    void StartStep(const std::optional<PathChunk>& step);
    void TakeCirculationRule();

    NavigationPath _path;
    int _currentPathIndex = 0;
    ReactiveProperty<Ptr<ApronChunkNavigation>> _currentChunk;
    PathChunk _step;
    MoveAlongTrajectory _moveAlongTrajectory;
    CirculationSupplier _getApronChunkCirculationBehaviour;
    Ptr<ICirculationBehaviour> _circulationBehaviour;
    Ptr<ApronConnector> _startingConnector, _targetConnector;
    float _epsilonDistanceToTarget = 0;
    Vector3 _position{0};
    bool _hasReachedEnd = false;
};

}  // namespace paxhaven
