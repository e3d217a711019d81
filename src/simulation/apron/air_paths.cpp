/*
 * Draws the ways in and out of an airport by weight, and moves things along them.
 * ActualizeMovementInAir takes one step on a curve and turns the agent to match, keeping the roll
 * in the agent from step to step. MoveTowardsUsingSpeedCurve instead covers a straight line, with
 * a speed that depends on how much of it is done. The two CheckContent methods refuse data that
 * the draw or the fixed steps could not work with.
 */
#include "simulation/apron/air_paths.h"

#include <algorithm>

#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/config/settings/planning_settings.h"
#include "engine/animation/spline_container.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/geometry/vectors.h"
#include "simulation/navigation/move_behaviours.h"

namespace paxhaven {

REFLECT(AirPathInfo, AirPath);
REFLECT(AirPathLibrary::AirPathData, CurveAsset, Rate);
REFLECT(AirPathLibrary, _landingPaths, _takeOffPaths);
REFLECT(AirPathController, RollSpeed, MaxRollDegree, PrevisionTime, RollStrength);
REFLECT(MovementSpeedCurveData, SpeedCurve, FixedDeltaTimeDuration);

namespace {

using VectorExtensions::To2D;
using VectorExtensions::To3D;

float TotalRate(const std::vector<AirPathLibrary::AirPathData>& paths) {
    float total = 0;
    for (const auto& path : paths) total += path.Rate;
    return total;
}

}  // namespace

// The cross product gives the side. From (1, 0) to (0, 1) it is 1, so the result is 90; to (0, -1)
// it is -1, so the result is -90.
float TurnAngle(Vector2 from, Vector2 to) {
    const float angle = Angle(To3D(from), To3D(to));
    return from.x * to.y - from.y * to.x < 0 ? -angle : angle;
}

Ref<AirPathInfo> AirPathLibrary::FindLandingAirPath(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_landingPaths, [&](const AirPathData& path) { return path.CurveAsset->Id() == id; });
    return found == _landingPaths.end() ? nullptr : found->CurveAsset;
}

// Walks the running sum until it reaches the drawn number. With rates 0.2, 0.5 and 0.3 and a draw
// of 0.6, the sums 0.2 and 0.7 pick the second path. Scaling the draw by the real total allows for
// rates that do not add up to exactly 1.
Ref<AirPathInfo> AirPathLibrary::GetAirPathInfo(const std::vector<AirPathData>& paths) {
    const float drawn = Random::Value() * TotalRate(paths);
    float sum = 0;
    for (const AirPathData& path : paths) {
        sum += path.Rate;
        if (sum >= drawn) return path.CurveAsset;
    }
    // An empty list comes straight here, and at() throws.
    return paths.at(paths.size() - 1).CurveAsset;
}

void AirPathLibrary::CheckContent(ContentCheck& check) const {
    for (const auto* paths : {&_landingPaths, &_takeOffPaths}) {
        // A total of 0.995 passes and 0.98 does not. An empty list totals 0 and fails too.
        check.Require(std::abs(TotalRate(*paths) - 1) <= 0.01F, ErrorMessageTotalRates);
    }

    // A flight that is planned with less notice than its approach takes would get no passengers.
    const auto notice = Assets::Load<UIPlanningInfo>("UIPlanningInfo")->ExtraTimeDenyingFlightPlacementBeforeLanding();
    for (const auto& speeds : Assets::LoadAllOfType<AircraftSpeedInfo>()) {
        for (const AirPathData& path : _landingPaths) {
            if (!path.CurveAsset || !path.CurveAsset->AirPath) continue;
            // A path of 3000 at a speed of 50 takes 60 s, which a notice of 60 s does not cover,
            // since the two may not be equal.
            const float approach = path.CurveAsset->AirPath->Length() / speeds->LandingSpeed();
            check.Require(
                approach < static_cast<float>(notice),
                fmt::format("an approach of {:.0f} s is longer than the planning's notice of {} s", approach, notice));
        }
    }
}

bool ActualizeMovementInAir(MoveAlongCurve& path, float speed, float deltaTime, Vector3 offset, IAirPathAgent& agent,
                            const IAirPathConfiguration& configuration) {
    const MoveResult move = path.Move(speed, deltaTime);
    const Vector3 position = move.Position + offset;
    const Vector3 ahead = path.Evaluate(speed, configuration.PrevisionTime).Position + offset;

    // Measured from the agent's old position and rotation, so both must be updated after this.
    const float turn = TurnAngle(Normalized(To2D(agent.Rotation * kForward)), Normalized(To2D(ahead - agent.Position)));
    // At a strength of 3 and a limit of 80, a turn of 10 degrees asks for a roll of 30, and one of
    // 40 for 120, cut to 80.
    const float roll =
        std::clamp(turn * configuration.RollStrength, -configuration.MaxRollDegree, configuration.MaxRollDegree);
    agent.RollAngle = MoveTowards(agent.RollAngle, roll, configuration.RollSpeed * Time::DeltaTime());

    const Vector3 step = position - agent.Position;
    // A step shorter than about 0.00001 has no usable direction, so the agent keeps its rotation.
    const Vector3 angles = ToEuler(glm::dot(step, step) >= 1e-10F ? LookRotation(step) : agent.Rotation);
    agent.Rotation = FromEuler({agent.FreezeOrientationX ? 0 : angles.x, angles.y, agent.RollAngle});
    agent.Position = position;

    return move.Leftover > 0 ||
           (agent.Target && glm::distance(To2D(position), To2D(*agent.Target)) < agent.StoppingDistance);
}

void MovementSpeedCurveData::CheckContent(ContentCheck& check) const {
    // With a step of 0, the loop in Move would never use up its time.
    check.Require(FixedDeltaTimeDuration > 0, "the step is longer than 0");
    const auto isMoving = [](const Keyframe& key) { return key.value > 0; };
    check.Require(!SpeedCurve.Keys().empty() && std::ranges::all_of(SpeedCurve.Keys(), isMoving),
                  "the curve stays above 0");
}

MoveTowardsUsingSpeedCurve::MoveTowardsUsingSpeedCurve(const MovementSpeedCurveData& curve, float minSpeed,
                                                       float maxSpeed, Vector3 start, Vector3 target)
    : _speedCurve(curve.SpeedCurve),
      _fixedStep(curve.FixedDeltaTimeDuration),
      _minSpeed(minSpeed),
      _speedInterval(maxSpeed - minSpeed),
      _position(start),
      _target(target),
      _length(glm::distance(start, target)) {}

Vector3 MoveTowardsUsingSpeedCurve::Move(float deltaTime) {
    // Time short of a full step is kept for the next call: with steps of 0.1, a first call of 0.25
    // makes two and keeps 0.05. The target test also keeps ComputeSpeed from dividing by a length
    // of 0 when start and target are the same.
    for (_remainingTime += deltaTime; _remainingTime > _fixedStep && _position != _target;
         _remainingTime -= _fixedStep) {
        _position = MoveTowards(_position, _target, ComputeSpeed() * _fixedStep);
    }
    return _position;
}

float MoveTowardsUsingSpeedCurve::ComputeSpeed() const {
    // With speeds from 10 to 30, a curve value of 0.5 gives 0.5 * 20 + 10 = 20.
    return _speedCurve.Evaluate(1 - glm::distance(_position, _target) / _length) * _speedInterval + _minSpeed;
}

}  // namespace paxhaven
