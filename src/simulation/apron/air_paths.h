#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/animation/animation_curve.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class MoveAlongCurve;
class SplineContainer;

/// A way through the air. Only its shape counts: an aircraft shifts it onto the runway.
class AirPathInfo final : public ServerUpdatableConfig {
    REFLECTED(AirPathInfo, ServerUpdatableConfig);

public:
    Ref<SplineContainer> AirPath;
};

/// The ways in and out of one airport. A draw uses the shared generator.
class AirPathLibrary final : public ServerUpdatableConfig {
    REFLECTED(AirPathLibrary, ServerUpdatableConfig);

public:
    struct AirPathData {
        REFLECTED(AirPathData);

        Ref<AirPathInfo> CurveAsset;
        float Rate = 0;
    };

    static constexpr char ErrorMessageTotalRates[] = "Total Rates of the list below must be equals to 1.";

    Ref<AirPathInfo> GetRandomLandingPath() const { return GetAirPathInfo(_landingPaths); }
    Ref<AirPathInfo> GetRandomTakeOffPath() const { return GetAirPathInfo(_takeOffPaths); }
    /// Empty for an unknown id.
    Ref<AirPathInfo> FindLandingAirPath(std::string_view id) const;

private:
    static Ref<AirPathInfo> GetAirPathInfo(const std::vector<AirPathData>& paths);
    void CheckContent(ContentCheck& check) const override;

    std::vector<AirPathData> _landingPaths, _takeOffPaths;
};

/// How aircraft bank. Angles are in degrees.
struct IAirPathConfiguration {
    /// For each real second.
    float RollSpeed = 10;
    float MaxRollDegree = 80;
    /// How many seconds ahead it looks for a turn.
    float PrevisionTime = 0.5F;
    /// Roll for each degree of that turn.
    float RollStrength = 3;
};

class AirPathController final : public BehaviourSingleton<AirPathController> {
    REFLECTED(AirPathController, BehaviourSingleton);

public:
    IAirPathConfiguration Configuration() const { return {RollSpeed, MaxRollDegree, PrevisionTime, RollStrength}; }

private:
    float RollSpeed = 10, MaxRollDegree = 80, PrevisionTime = 0.5F, RollStrength = 3;
};

/// What flies along an air path.
struct IAirPathAgent {
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
    float RollAngle = 0;
    /// It has arrived within StoppingDistance of this, whatever its height.
    std::optional<Vector3> Target;
    float StoppingDistance = 1;
    /// Keeps its nose level.
    bool FreezeOrientationX = false;
};

/// One step along the path, shifted by `offset`: the agent faces where it goes and banks into the turn ahead. True when
/// it has arrived.
bool ActualizeMovementInAir(MoveAlongCurve& path, float speed, float deltaTime, Vector3 offset, IAirPathAgent& agent,
                            const IAirPathConfiguration& configuration);
/// From one ground direction to another, in degrees: positive for a turn to the left, 0 when either is zero.
float TurnAngle(Vector2 from, Vector2 to);

class MovementSpeedCurveData final : public Asset {
    REFLECTED(MovementSpeedCurveData, Asset);

public:
    /// From 0 for the least speed to 1 for the most, over the share of the way that is done.
    AnimationCurve SpeedCurve;
    float FixedDeltaTimeDuration = 0;

private:
    void CheckContent(ContentCheck& check) const override;
};

/// A straight run at a changing speed. It moves in fixed steps, so the frame rate does not matter.
class MoveTowardsUsingSpeedCurve {
public:
    MoveTowardsUsingSpeedCurve(const MovementSpeedCurveData& curve, float minSpeed, float maxSpeed, Vector3 start,
                               Vector3 target);

    Vector3 Move(float deltaTime);

private:
    float ComputeSpeed() const;

    AnimationCurve _speedCurve;
    float _fixedStep, _minSpeed, _speedInterval;
    Vector3 _position, _target;
    float _length;
    float _remainingTime = 0;
};

}  // namespace paxhaven
