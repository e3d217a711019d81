#pragma once

#include "engine/core/math.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"

namespace paxhaven {

class MovementSpline;
class SplineContainer;

struct MoveResult {
    Vector3 Position{0};
    /// Of any length.
    Vector3 Direction{0};
    /// The time that was not needed, because the end was reached.
    float Leftover = 0;
};

/// One leg of a journey.
class IMoveBehaviour {
public:
    virtual ~IMoveBehaviour() = default;

    virtual MoveResult Move(float speed, float deltaTime) = 0;
    virtual float GetRemainingDistance() const = 0;
};

class MoveTowardsBehaviour final : public IMoveBehaviour {
public:
    MoveTowardsBehaviour(Vector3 start, Vector3 destination) : _position(start), _destination(destination) {}

    MoveResult Move(float speed, float deltaTime) override;
    float GetRemainingDistance() const override { return glm::distance(_position, _destination); }

private:
    Vector3 _position, _destination;
};

/// Along a curve of known length. Going backward does not reverse the direction that it reports.
class MoveAlongCurve : public IMoveBehaviour {
public:
    MoveResult Move(float speed, float deltaTime) final;
    float GetRemainingDistance() const final { return (1 - _progress01) * _length; }
    /// Where a move would lead.
    MoveResult Evaluate(float speed, float deltaTime) const;
    /// Back to the start, to travel it again.
    void Reset() { _progress01 = 0; }

protected:
    MoveAlongCurve(float length, bool backward) : _length(length), _backward(backward) {}

private:
    /// The position and the direction at a share of the length.
    virtual MoveResult At(float t01) const = 0;
    float ProgressAfter(float speed, float deltaTime) const;

    float _length;
    bool _backward;
    float _progress01 = 0;
};

class MoveAlongSplineBehaviour final : public MoveAlongCurve {
public:
    MoveAlongSplineBehaviour(Ptr<MovementSpline> spline, bool backward);

private:
    MoveResult At(float t01) const override;

    Ptr<MovementSpline> _movementSpline;
};

class MoveAlongEngineSplineBehaviour final : public MoveAlongCurve {
public:
    MoveAlongEngineSplineBehaviour(Ref<SplineContainer> spline, bool backward);

private:
    MoveResult At(float t01) const override;

    Ref<SplineContainer> _spline;
};

}  // namespace paxhaven
