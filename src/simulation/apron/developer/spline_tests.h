#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace paxhaven {

class BezierSpline;
class LineRenderer;
class MoveAlongEngineSplineBehaviour;
class MoveAlongSplineBehaviour;
class MovementSpline;
class SplineContainer;

/// The steering state of an object of a developer's scene: how fast it goes and turns, where it heads and how it
/// moves. It takes its heading from the object as it wakes, at rest.
class Steering final : public Behaviour {
    REFLECTED(Steering, Behaviour);

public:
    float Speed() const { return speed; }
    float AngularSpeed() const { return angularSpeed; }
    Vector3 Tangent() const { return tangent; }
    Vector3 Velocity() const { return velocity; }

private:
    void OnCreate() override;

    float speed = 10;
    float angularSpeed = 10;
    Vector3 tangent{0, 0, 1};
    Vector3 velocity{0};
};

/// Loops its object along a Bezier spline at an even speed, for ever: the time left at the end carries over to the
/// start.
class TestBagage final : public Behaviour {
    REFLECTED(TestBagage, Behaviour);

public:
    TestBagage();
    ~TestBagage() override;

private:
    void OnCreate() override;
    void Update() override;

    Ref<BezierSpline> _spline;
    float _speed = 1;
    Ptr<MovementSpline> _movementSpline;
    std::unique_ptr<MoveAlongSplineBehaviour> _moveBehaviour;
};

/// Flies its object round an engine spline, for ever, banking into the turn it sees ahead as an aircraft on its air
/// path does, and draws where it heads (green) and where it looks (red).
class TestNewSpline final : public Behaviour {
    REFLECTED(TestNewSpline, Behaviour);

public:
    static constexpr float DrawLength = 50;

    TestNewSpline();
    ~TestNewSpline() override;

    float CurrentRoll() const { return _currentRoll; }
    Vector2 CurrentForward() const { return _currentForward; }
    Vector2 LookAheadDirection() const { return _lookAheadDirection; }

private:
    void OnCreate() override;
    void Update() override;
    void Draw() const;

    Ref<SplineContainer> _spline;
    float _maxSpeed = 1;
    float _maxRoll = 10;
    /// Degrees a second.
    float _rollSpeed = 10;
    float _lookAheadTime = 0.5F;
    Vector2 _currentForward{0}, _lookAheadDirection{0};
    float _currentRoll = 0;
    std::unique_ptr<MoveAlongEngineSplineBehaviour> _moveBehaviour;
    /// Optional.
    Ref<LineRenderer> _forwardLine, _lookAheadLine;
};

/// Lays a line along a spline of either kind as it is when it wakes, so that a scene shows the way it is travelled.
class SplineDrawing final : public Behaviour {
    REFLECTED(SplineDrawing, Behaviour);

    void OnCreate() override;

    Ref<SplineContainer> _engineSpline;
    Ref<BezierSpline> _bezierSpline;
    Ref<LineRenderer> _line;
    int _samples = 96;
};

}  // namespace paxhaven
