#include <algorithm>

#include "airport/decoration/random_pick.h"
#include "app/startup/game_initialization_status.h"
#include "engine/animation/clip_animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "simulation/core/game_engine.h"

namespace paxhaven {

class WaypointsPath final : public Component {
    REFLECTED(WaypointsPath, Component);

public:
    /// In the world.
    Vector3 WaypointPosition(int index) const { return GetTransform().TransformPoint(_waypoints.at(index)); }
    int WaypointsLength() const { return static_cast<int>(_waypoints.size()); }

private:
    std::vector<Vector3> _waypoints;
};
REFLECT(WaypointsPath, _waypoints);

/// Drives one of its paths to the end, rests, and sets out on another.
class CarBehavior : public Behaviour {
    REFLECTED(CarBehavior, Behaviour);

protected:
    explicit CarBehavior(RandomGenerator random) : _random(random) {}

public:
    CarBehavior() = default;

private:
    static constexpr float kArrivalDistance = 0.1F;
    static constexpr int kLongestRest = 14;

    void OnEnable() override { StartTripAt(GameInitializationStatus::ObserveGameReady()); }
    void OnDisable() override { _nextTrip.Dispose(); }

    void StartTripAt(const Observable<Unit>& moment) {
        _nextTrip = moment.Subscribe([this] { StartTrip(); });
    }

    void StartTrip() {
        _selectedPath = Pick(_random, _paths);
        _speed = _random.Range(0.8F, 0.9F) * _speedModifier;
        // The first trip begins anywhere, so that the roads are busy from the start.
        _waypointIndex = std::exchange(_started, true) ? 0 : _random.Range(0, _selectedPath->WaypointsLength());
        GetTransform().SetPosition(_selectedPath->WaypointPosition(_waypointIndex));
        _isMoving = true;
    }

    void Update() override {
        if (!_isMoving) return;
        Transform& car = GetTransform();
        const float step = GameEngine::DeltaTime() * _speed;
        const Vector3 target = _selectedPath->WaypointPosition(_waypointIndex);
        if (const Vector3 direction = Normalized(target - car.Position()); direction != Vector3(0))
            _lookRotation = LookRotation(direction);
        const Vector3 position = MoveTowards(car.Position(), target, step);
        car.SetPositionAndRotation(position, Slerp(car.Rotation(), _lookRotation, step * 0.5F));

        if (std::hypot(target.x - position.x, target.z - position.z) > kArrivalDistance) return;
        if (++_waypointIndex < _selectedPath->WaypointsLength()) return;
        _isMoving = false;
        StartTripAt(Timer(TimeSpan::FromSeconds(_random.Range(0, kLongestRest + 1))));
    }

    std::vector<Ref<WaypointsPath>> _paths;
    float _speedModifier = 1;

    Ref<WaypointsPath> _selectedPath;
    float _speed = 0;
    Quaternion _lookRotation{1, 0, 0, 0};
    int _waypointIndex = 0;
    bool _isMoving = false, _started = false;

protected:
    RandomGenerator _random;

private:
    Subscription _nextTrip;
};
REFLECT(CarBehavior, _paths, _speedModifier);

/// A car of the water. Its dice are its own, from its authored seed, so that a boat added to the scenery changes none
/// of the game's other draws: a game's seed still gives the same contracts.
class BoatBehavior final : public CarBehavior {
    REFLECTED(BoatBehavior, CarBehavior);

public:
    BoatBehavior() : CarBehavior(RandomGenerator(0)) {}

private:
    void OnCreate() override { _random = RandomGenerator(_seed); }

    std::int64_t _seed = 1;
};
REFLECT(BoatBehavior, _seed);

/// About every ten seconds, may set a few of its windows moving.
class RederavedeWindowAnimations final : public Behaviour {
    REFLECTED(RederavedeWindowAnimations, Behaviour);

public:
    static constexpr char Animate[] = "Anim_01";

private:
    void OnStart() override { RestartTimer(); }

    void Update() override {
        _timer += Time::DeltaTime();
        if (_timer < _randomMaxTimer) return;
        RestartTimer();
        if (_random.Range(0, 101) > 74 || _animators.empty()) return;
        // A window drawn twice moves once. With a single window, that one moves.
        const int draws = std::max(1, _random.Range(1, static_cast<int>(_animators.size())));
        std::vector<Ref<ClipAnimator>> drawn;
        for (int draw = 0; draw < draws; ++draw) {
            const Ref<ClipAnimator>& window = Pick(_random, _animators);
            if (std::ranges::count(drawn, window) == 0) drawn.push_back(window);
        }
        for (const Ref<ClipAnimator>& window : drawn)
            if (window) window->SetTrigger(Animate);
    }

    void RestartTimer() {
        _timer = 0;
        _randomMaxTimer = _random.Range(8.0F, 12.0F);
    }

    std::vector<Ref<ClipAnimator>> _animators;
    float _timer = 0, _randomMaxTimer = 10;
    RandomGenerator _random;
};
REFLECT(RederavedeWindowAnimations, _animators);

/// Screens that change their pictures, each about every other time that the timer runs out.
class ZadezarScreensAnimation final : public Behaviour {
    REFLECTED(ZadezarScreensAnimation, Behaviour);

    void OnStart() override { ChangePictures(100); }

    void Update() override {
        _timer -= Time::kFixedDeltaTime;
        if (_timer < 0) ChangePictures(49);
    }

    void ChangePictures(int chanceInHundred) {
        for (const Ref<MeshRenderer>& screen : _meshRenderers)
            if (_random.Range(0, 100) < chanceInHundred)
                screen->Values().SetTexture("_MainTex", Pick(_random, _screenTextures));
        _timer = _random.Range(_minRandom, _maxRandom);
    }

    std::vector<Ref<Texture>> _screenTextures;
    std::vector<Ref<MeshRenderer>> _meshRenderers;
    float _minRandom = 3, _maxRandom = 10;
    float _timer = 0;
    RandomGenerator _random;
};
REFLECT(ZadezarScreensAnimation, _screenTextures, _meshRenderers, _minRandom, _maxRandom);

/// Turns slowly about its own vertical axis.
class UfoRotation final : public Behaviour {
    REFLECTED(UfoRotation, Behaviour);

    static constexpr float kDegreesPerSecond = 5;

    void Update() override { GetTransform().Rotate({0, kDegreesPerSecond * Time::DeltaTime(), 0}); }
};
REFLECT(UfoRotation);

}  // namespace paxhaven
