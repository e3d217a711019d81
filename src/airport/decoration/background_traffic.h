#pragma once

#include <vector>

#include "airport/decoration/random_pick.h"
#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/art/model_view.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflect/contexts.h"
#include "engine/scene/behaviour.h"
#include "simulation/core/game_engine.h"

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

}  // namespace paxhaven
