// Developer's scenes of movement along splines, outside the game: no save, no money, no aircraft of the simulation.

#include "simulation/apron/developer/spline_tests.h"

#include <algorithm>

#include "engine/animation/spline_container.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/transform.h"
#include "foundation/helpers/geometry/vectors.h"
#include "simulation/apron/air_paths.h"
#include "simulation/navigation/bezier_spline.h"
#include "simulation/navigation/move_behaviours.h"

namespace paxhaven {

REFLECT(Steering, OPTIONAL(speed), OPTIONAL(angularSpeed));
REFLECT(TestBagage, _spline, OPTIONAL(_speed));
REFLECT(SplineDrawing, OPTIONAL(_engineSpline), OPTIONAL(_bezierSpline), _line, OPTIONAL(_samples));
REFLECT(TestNewSpline, _spline, OPTIONAL(_maxSpeed), OPTIONAL(_maxRoll), OPTIONAL(_rollSpeed), OPTIONAL(_lookAheadTime),
        OPTIONAL(_forwardLine), OPTIONAL(_lookAheadLine));

namespace {

/// Of unit length, or zero when it is too short to have a direction.
Vector2 UnitOrZero(Vector2 direction) {
    // The threshold keeps a vanishing length from being divided by, which would give meaningless
    // or infinite components.
    const float length = glm::length(direction);
    return length > 0.00001F ? direction / length : Vector2(0);
}

/// Moves on, and when the end is passed, goes on from the start with the time left over.
MoveResult MoveLooping(MoveAlongCurve& curve, float speed, float deltaTime) {
    // With 0.1 s of the curve left and a frame of 0.3 s, the first move returns 0.2 s, which is
    // then spent from the start.
    MoveResult move = curve.Move(speed, deltaTime);
    if (move.Leftover > 0) {
        curve.Reset();
        move = curve.Move(speed, move.Leftover);
    }
    return move;
}

void FaceAndMove(Transform& transform, Vector3 position) {
    if (glm::distance(transform.Position(), position) > 1e-4F) transform.LookAt(position);
    transform.SetPosition(position);
}

}  // namespace

void Steering::OnCreate() {
    tangent = GetTransform().Forward();
    velocity = Vector3(0);
}

// Defined here and not in the header, because destroying the unique_ptr needs the complete
// behaviour type, which the header only declares.
TestBagage::TestBagage() = default;
TestBagage::~TestBagage() = default;

void TestBagage::OnCreate() {
    _movementSpline = Make<MovementSpline>(*_spline);
    _moveBehaviour = std::make_unique<MoveAlongSplineBehaviour>(_movementSpline, false);
}

void TestBagage::Update() {
    FaceAndMove(GetTransform(), MoveLooping(*_moveBehaviour, _speed, Time::DeltaTime()).Position);
}

TestNewSpline::TestNewSpline() = default;
TestNewSpline::~TestNewSpline() = default;

void TestNewSpline::OnCreate() {
    _moveBehaviour = std::make_unique<MoveAlongEngineSplineBehaviour>(_spline, false);
}

void TestNewSpline::Update() {
    using VectorExtensions::To2D;
    const float deltaTime = Time::DeltaTime();
    MoveResult move = _moveBehaviour->Move(_maxSpeed, deltaTime);
    // Evaluate looks ahead from where the move ended, and is called before a possible reset.
    const Vector3 ahead = _moveBehaviour->Evaluate(_maxSpeed, _lookAheadTime).Position;
    if (move.Leftover > 0) {
        _moveBehaviour->Reset();
        move = _moveBehaviour->Move(_maxSpeed, move.Leftover);
    }

    Transform& transform = GetTransform();
    // Read before LookAt turns the object, so this is the heading of the previous frame, which the
    // look-ahead direction is measured against.
    _currentForward = UnitOrZero(To2D(transform.Forward()));
    if (glm::distance(transform.Position(), move.Position) > 1e-4F) transform.LookAt(move.Position);
    const Vector3 angles = ToEuler(transform.Rotation());
    // The object has not been moved yet, so the direction runs from its old position.
    _lookAheadDirection = UnitOrZero(To2D(ahead - transform.Position()));

    // The turn angle itself is the wanted roll, within the limit: a turn of 25 with a limit of 10
    // asks for 10.
    const float targetRoll = std::clamp(TurnAngle(_currentForward, _lookAheadDirection), -_maxRoll, _maxRoll);
    // At 10 degrees a second a frame of 0.02 s may change the roll by 0.2, so the bank builds up
    // gradually instead of jumping.
    const float step = _rollSpeed * deltaTime;
    _currentRoll += std::clamp(DeltaAngle(_currentRoll, targetRoll), -step, step);

    // Pitch and yaw come from LookAt, and only the roll is replaced. This has to follow LookAt,
    // which sets the whole rotation.
    transform.SetRotation(FromEuler({angles.x, angles.y, _currentRoll}));
    transform.SetPosition(move.Position);
    Draw();
}

// Called after the move, so both lines start at the new position. A zero direction gives a line of
// no length.
void TestNewSpline::Draw() const {
    const Vector3 from = GetTransform().Position();
    const auto draw = [&](const Ref<LineRenderer>& line, Vector2 direction) {
        if (!line) return;
        line->SetWorldSpace(true);
        line->Points() = {from, from + VectorExtensions::To3D(direction) * DrawLength};
    };
    draw(_forwardLine, _currentForward);
    draw(_lookAheadLine, _lookAheadDirection);
}

void SplineDrawing::OnCreate() {
    std::vector<Vector3>& points = _line->Points();
    points.clear();
    _line->SetWorldSpace(true);
    // Both ends are included: 96 samples give 97 points, with t from 0 to 1. The max keeps zero
    // samples from dividing zero by zero, leaving one point at the start. If both splines are set,
    // the engine spline is drawn.
    for (int i = 0; i <= _samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(std::max(_samples, 1));
        if (_engineSpline)
            points.push_back(_engineSpline->EvaluatePosition(t));
        else if (_bezierSpline)
            points.push_back(_bezierSpline->GetPoint(t));
    }
}

}  // namespace paxhaven
