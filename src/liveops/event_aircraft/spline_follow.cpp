#include "engine/animation/spline_container.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace paxhaven {

/// A decoration that loops along a spline at an even speed, facing its way: the sleigh over the gift factory.
class SplineFollow final : public Behaviour {
    REFLECTED(SplineFollow, Behaviour);

    void OnStart() override {
        _splineLength = _spline ? _spline->Length() : 0;
        _distancePercentage = _offset;
    }

    void Update() override {
        if (_splineLength <= 0) return;
        _distancePercentage += _speed * Time::DeltaTime() / _splineLength;
        _currentPosition = _spline->EvaluatePosition(_distancePercentage);
        GetTransform().SetPosition(_currentPosition);
        if (_distancePercentage > 1) _distancePercentage = 0;
        _nextPosition = _spline->EvaluatePosition(_distancePercentage + kLookAhead);
        _direction = _nextPosition - _currentPosition;
        _up = _spline->EvaluateUpVector(_distancePercentage);
        // At the very end of an open spline there is no way ahead to face.
        if (glm::dot(_direction, _direction) > 1e-8F) GetTransform().SetRotation(LookRotation(_direction, _up));
    }

    static constexpr float kLookAhead = 0.05F;

    Ref<SplineContainer> _spline;
    /// Metres a second.
    float _speed = 8.57F;
    /// Where it starts, from 0 to 1.
    float _offset = 0;
    float _splineLength = 0, _distancePercentage = 0;
    Vector3 _currentPosition{0}, _nextPosition{0}, _direction{0}, _up{0};
};
REFLECT(SplineFollow, _spline, _speed, _offset);

}  // namespace paxhaven
