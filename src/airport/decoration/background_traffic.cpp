/*
 * Builds a set of inactive aircraft once the game is ready, then sends them out one at a time
 * along randomly picked paths. An aircraft's active flag is the only record of whether it flies:
 * the manager sets it on release, and the controller clears it at the end of the path, which by
 * itself returns the aircraft to the pool. The manager counts down to the next release, and draws
 * a new interval after each attempt.
 */
#include "airport/decoration/background_traffic.h"

#include "app/startup/game_ready_behaviour.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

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

REFLECT(AiAircraftTrafficController, _model, _liveries);

// One kind of aircraft and its weight in the draw. The weights need not add up to 1, since the
// draw runs over their sum.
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
    // Reads the object's own flag, which the controller clears when its path ends, so nothing has
    // to be handed back to the pool.
    static bool IsFlying(const Ref<AiAircraftTrafficController>& aircraft) {
        return aircraft->GetSceneObject().ActiveSelf();
    }

    void OnGameReady() override {
        float probabilitySum = 0;
        for (const AiAircraftPooler& entry : _aircraftToPool) probabilitySum += entry.Probability;
        RandomGenerator random;
        for (int i = 0; i < _poolSize; ++i) AddAircraft(random.Range(0.0F, probabilitySum));
    }

    // Walks the entries, taking each weight off the draw, and picks the one that brings it to 0 or
    // below. With weights 1 and 3, a draw of 0.5 picks the first, and 2.5 leaves 1.5, then -1.5,
    // and picks the second.
    void AddAircraft(float draw) {
        for (const AiAircraftPooler& entry : _aircraftToPool) {
            draw -= entry.Probability;
            if (draw > 0) continue;
            const Ref<SceneObject> aircraft = Instantiate(entry.AircraftToPool, _parent);
            // An active one would count as flying, and could not be released.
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
        // Set before the subscription, the only place that turns _active on, so Update never reads
        // it while it is null.
        _aiAircraftTrafficInfo = Airport::Current()->TrafficManagerInfo();
        RestartTimer();
        UIManager::Instance()->IsExteriorView().Subscribe([this](bool exterior) { _active = exterior; }).AddTo(this);
    }

    void Update() override {
        // The countdown stands still while the player is inside or the sky is full, and goes on
        // from where it stopped.
        if (!_active || _aiAircraftTrafficPool->FlyingCount() >= _aiAircraftTrafficInfo->MaxSimultaneousAircraft())
            return;
        if (_spawnTimer <= 0) {
            if (const auto aircraft = _aiAircraftTrafficPool->GetPooledAircraft()) {
                aircraft->GetSceneObject().SetActive(true);
                aircraft->InitAircraft(_aiAircraftTrafficPathManager->GetRandomPath());
            }
            // Also when the pool had none to give, as with a limit of 3 and a pool of 2: the next
            // attempt waits a whole new interval.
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
