#include "airport/decoration/random_pick.h"
#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_ready_behaviour.h"
#include "engine/art/model_view.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflect/contexts.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "simulation/core/game_engine.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

// Aircraft that only pass overhead. The simulation knows nothing of them, so they keep off its shared dice.

class AiAircraftTrafficPath final : public Component {
    REFLECTED(AiAircraftTrafficPath, Component);

public:
    bool PathLoop() const { return _loop; }

    /// In the world.
    std::vector<Vector3> waypoints;

private:
    void CheckContent(ContentCheck& check) const override {
        check.Require(waypoints.size() >= 2, "a path needs two waypoints");
    }

    bool _loop = false;
};
REFLECT(AiAircraftTrafficPath, waypoints, _loop);

class AiAircraftTrafficPathManager final : public Component {
    REFLECTED(AiAircraftTrafficPathManager, Component);

public:
    Ref<AiAircraftTrafficPath> GetRandomPath() { return Pick(_random, _paths); }

private:
    std::vector<Ref<AiAircraftTrafficPath>> _paths;
    RandomGenerator _random;
};
REFLECT(AiAircraftTrafficPathManager, _paths);

/// Flies a path, banking in its turns, and goes back to the pool at its end.
class AiAircraftTrafficController final : public Behaviour {
    REFLECTED(AiAircraftTrafficController, Behaviour);

public:
    void InitAircraft(const Ref<AiAircraftTrafficPath>& path) {
        _path = path;
        _currentWaypoint = 1;
        GetTransform().SetPositionAndRotation(path->waypoints[0],
                                              LookRotation(path->waypoints[1] - path->waypoints[0]));
        _distanceToNextWaypoint = glm::distance(path->waypoints[0], path->waypoints[1]) * Info().SmoothDistance();
        _model->SetParameters(Pick(_random, _liveries));
    }

private:
    static const AiAircraftTrafficInfo& Info() { return *Airport::Current()->GeneralAviationTrafficInfo(); }

    void FixedUpdate() override {
        const AiAircraftTrafficInfo& info = Info();
        const float step = Time::kFixedDeltaTime * static_cast<float>(GameEngine::Speed());
        // Counted in metres, so that a pause or a change of speed skips no waypoint.
        _distanceToNextWaypoint -= info.Speed() * step;
        if (_distanceToNextWaypoint <= 0 && !TakeNextWaypoint()) return GetSceneObject().SetActive(false);
        if (step == 0) return;

        Transform& transform = GetTransform();
        const Vector3 direction = _path->waypoints[_currentWaypoint] - transform.Position();
        const Quaternion turned = Slerp(transform.Rotation(), LookRotation(direction), info.RotationSpeed() * step);
        const float angle = SignedAngle(transform.Forward(), direction, transform.Up());
        const float rollAngle = std::clamp(angle / 90, -1.0F, 1.0F) * info.MaxRollAngle();
        transform.SetRotation(turned * FromEuler({0, 0, Lerp(turned.z, -rollAngle, info.RollSpeed() * step)}));
        transform.SetPosition(transform.Position() + transform.Forward() * info.Speed() * step);
    }

    /// False at the end of the path.
    bool TakeNextWaypoint() {
        const std::vector<Vector3>& waypoints = _path->waypoints;
        _currentWaypoint = (_currentWaypoint + 1) % waypoints.size();
        // It turns early for every waypoint but the last.
        const float share = _currentWaypoint + 1 == waypoints.size() ? 1 : Info().SmoothDistance();
        _distanceToNextWaypoint = glm::distance(GetTransform().Position(), waypoints[_currentWaypoint]) * share;
        return _currentWaypoint != 0 || _path->PathLoop();
    }

    Ref<ModelView> _model;
    std::vector<ModelParameters> _liveries;

    Ref<AiAircraftTrafficPath> _path;
    std::size_t _currentWaypoint = 0;
    float _distanceToNextWaypoint = 0;
    RandomGenerator _random;
};
REFLECT(AiAircraftTrafficController, _model, _liveries);

struct AiAircraftPooler {
    REFLECTED(AiAircraftPooler);

    Ref<SceneObject> AircraftToPool;
    float Probability = 1;
};
REFLECT(AiAircraftPooler, AircraftToPool, Probability);

class AIAircraftTrafficPool final : public GameReadyBehaviour {
    REFLECTED(AIAircraftTrafficPool, GameReadyBehaviour);

public:
    /// Empty when all of them fly.
    Ref<AiAircraftTrafficController> GetPooledAircraft() const {
        const auto found = std::ranges::find_if_not(_aircraftPooled, IsFlying);
        return found == _aircraftPooled.end() ? nullptr : *found;
    }

    std::ptrdiff_t FlyingCount() const { return std::ranges::count_if(_aircraftPooled, IsFlying); }

private:
    static bool IsFlying(const Ref<AiAircraftTrafficController>& aircraft) {
        return aircraft->GetSceneObject().ActiveSelf();
    }

    void OnGameReady() override {
        float probabilitySum = 0;
        for (const AiAircraftPooler& entry : _aircraftToPool) probabilitySum += entry.Probability;
        RandomGenerator random;
        for (int i = 0; i < _poolSize; ++i) AddAircraft(random.Range(0.0F, probabilitySum));
    }

    void AddAircraft(float draw) {
        for (const AiAircraftPooler& entry : _aircraftToPool) {
            draw -= entry.Probability;
            if (draw > 0) continue;
            const Ref<SceneObject> aircraft = Instantiate(entry.AircraftToPool, _parent);
            aircraft->SetActive(false);
            return _aircraftPooled.push_back(aircraft->GetComponent<AiAircraftTrafficController>());
        }
    }

    std::vector<AiAircraftPooler> _aircraftToPool;
    int _poolSize = 0;
    Ref<Transform> _parent;
    std::vector<Ref<AiAircraftTrafficController>> _aircraftPooled;
};
REFLECT(AIAircraftTrafficPool, _aircraftToPool, _poolSize, _parent);

/// Releases an aircraft now and then, while the player looks at the airport from outside.
class AiAircraftTrafficManager final : public GameReadyBehaviour {
    REFLECTED(AiAircraftTrafficManager, GameReadyBehaviour);

    void OnGameReady() override {
        _aiAircraftTrafficInfo = Airport::Current()->TrafficManagerInfo();
        RestartTimer();
        UIManager::Instance()->IsExteriorView().Subscribe([this](bool exterior) { _active = exterior; }).AddTo(this);
    }

    void Update() override {
        if (!_active || _aiAircraftTrafficPool->FlyingCount() >= _aiAircraftTrafficInfo->MaxSimultaneousAircraft())
            return;
        if (_spawnTimer <= 0) {
            if (const auto aircraft = _aiAircraftTrafficPool->GetPooledAircraft()) {
                aircraft->GetSceneObject().SetActive(true);
                aircraft->InitAircraft(_aiAircraftTrafficPathManager->GetRandomPath());
            }
            RestartTimer();
        }
        _spawnTimer -= GameEngine::DeltaTime();
    }

    void RestartTimer() {
        _spawnTimer =
            _random.Range(_aiAircraftTrafficInfo->MinSpawnInterval(), _aiAircraftTrafficInfo->MaxSpawnInterval());
    }

    Ref<AIAircraftTrafficPool> _aiAircraftTrafficPool;
    Ref<AiAircraftTrafficPathManager> _aiAircraftTrafficPathManager;

    Ref<AiAircraftTrafficManagerInfo> _aiAircraftTrafficInfo;
    /// In game seconds.
    float _spawnTimer = 0;
    bool _active = false;
    RandomGenerator _random;
};
REFLECT(AiAircraftTrafficManager, _aiAircraftTrafficPool, _aiAircraftTrafficPathManager);

}  // namespace paxhaven
