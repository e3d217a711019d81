/*
 * Holds the tuning values for aircraft traffic: runway and taxiway rules, speeds, light aircraft
 * business and background scenery. The classes are read-only to their users: the private fields
 * are filled through the REFLECT lists of the .cpp, and the getters hand them out. Most getters
 * return the field as authored, but the background aircraft's turning speeds are scaled and their
 * spawn interval is split from one vector. The first three classes derive from
 * ServerUpdatableConfig, the two for background traffic from Asset.
 */
#pragma once

#include "app/config/aircraft/aircraft_model.h"

namespace paxhaven {

// Only Refs to the curves are held and passed on here, so the full type is not needed.
class MovementSpeedCurveData;

/// The rules of the runway and the taxiways, in game seconds and metres.
class AircraftFlowInfo final : public ServerUpdatableConfig {
    REFLECTED(AircraftFlowInfo, ServerUpdatableConfig);

public:
    /// The runway is free once a landed aircraft reaches this chunk of its path.
    int ApronChunkIndexToFreeRunwayOnLanding() const { return _apronChunkIndexToFreeRunwayOnLanding; }
    // The three durations are 64-bit whole numbers of seconds, while the request lead times
    // further down are plain int.
    std::int64_t RequestTakeOffDuration() const { return _requestTakeOffDuration; }
    std::int64_t WaitForAtcClearanceDuration() const { return _waitForATCClearanceDuration; }
    std::int64_t MinTimeBetweenTwoTakeOffs() const { return _minTimeBetweenTwoTakeOffs; }
    float TaxiwayMinDistanceBetweenAircraft() const { return _taxiwayMinDistanceBetweenAircraft; }
    float MinDistanceBetweenAircraftAndOccupiedRamp() const { return _minDistanceBetweenAircraftAndOccupiedRamp; }
    int PushbackRequestBeforeTaxiwayOut() const { return _pushbackRequestBeforeTaxiwayOut; }
    int StairTruckRequestBeforeParking() const { return _stairTruckRequestBeforeParking; }
    int StairTruckRequestBeforeBoarding() const { return _stairTruckRequestBeforeBoarding; }
    int MinimumSecondsToShowDelayWarning() const { return _minimumSecondsToShowDelayWarning; }
    /// A light aircraft does not taxi out while an airliner is this near.
    float GeneralAviationAircraftAwarenessRange() const { return _generalAviationAircraftAwarenessRange; }

private:
    // Zero stands in each of these fields until the content is read, so a zero distance or
    // duration means no spacing or no wait, not an unset value that the getters would catch.
    int _apronChunkIndexToFreeRunwayOnLanding = 0;
    std::int64_t _requestTakeOffDuration = 0;
    std::int64_t _waitForATCClearanceDuration = 0;
    std::int64_t _minTimeBetweenTwoTakeOffs = 0;
    float _taxiwayMinDistanceBetweenAircraft = 0;
    float _minDistanceBetweenAircraftAndOccupiedRamp = 0;
    int _pushbackRequestBeforeTaxiwayOut = 0;
    int _stairTruckRequestBeforeParking = 0;
    int _stairTruckRequestBeforeBoarding = 0;
    int _minimumSecondsToShowDelayWarning = 0;
    float _generalAviationAircraftAwarenessRange = 0;
};

/// In metres per game second.
class AircraftSpeedInfo final : public ServerUpdatableConfig {
    REFLECTED(AircraftSpeedInfo, ServerUpdatableConfig);

public:
    float LandingSpeed() const { return _landingSpeed; }
    float BaseTaxiwaySpeed() const { return _taxiwaySpeed; }
    float ParkingSpeed() const { return _parkingSpeed; }
    float TakeOffSpeed() const { return _takeOffSpeed; }
    float RotationDistance() const { return _rotationDistance; }
    // Returns a reference into this config; a caller that may outlive it should copy the Ref,
    // which shares the curve.
    const Ref<MovementSpeedCurveData>& LandingSpeedCurve() const { return _landingSpeedCurve; }
    const Ref<MovementSpeedCurveData>& TakeOffSpeedCurve() const { return _takeOffSpeedCurve; }

private:
    float _landingSpeed = 0;
    float _taxiwaySpeed = 0;
    float _parkingSpeed = 0;
    float _takeOffSpeed = 0;
    float _rotationDistance = 0;
    // Both are empty until the content supplies them.
    Ref<MovementSpeedCurveData> _landingSpeedCurve, _takeOffSpeedCurve;
};

class GeneralAviationInfo final : public ServerUpdatableConfig {
    REFLECTED(GeneralAviationInfo, ServerUpdatableConfig);

public:
    // The entries pair a model with a weight, and each weight is checked on its own to lie between
    // 0 and 1. Their sum is not checked there, so a draw cannot take it to be 1.
    const std::vector<GeneralAviationAircraftModelProbability>& GeneralAviationAircraftModels() const {
        return _generalAviationAircraftModels;
    }
    int PaymentPerTakeOff() const { return _paymentPerTakeOff; }
    /// Dollars for an hour.
    int ParkingFee() const { return _parkingFee; }
    /// These two bound the seconds between two flights of one ramp.
    int MinDelta() const { return _minDelta; }
    int MaxDelta() const { return _maxDelta; }
    /// Real minutes that a parked aircraft waits for the player's tap.
    double WaitingTimeBeforeParkingOutInMinutes() const { return waitingTimeBeforeParkingOut; }

private:
    std::vector<GeneralAviationAircraftModelProbability> _generalAviationAircraftModels;
    int _paymentPerTakeOff = 0;
    int _parkingFee = 0;
    int _minDelta = 0;
    int _maxDelta = 0;
    double waitingTimeBeforeParkingOut = 0;
};

/// How the aircraft in the background fly. They are scenery.
class AiAircraftTrafficInfo final : public Asset {
    REFLECTED(AiAircraftTrafficInfo, Asset);

public:
    float Speed() const { return _speed; }
    float MaxRollAngle() const { return _maxRollAngle; }
    float SmoothDistance() const { return _smoothDistance; }

    // The authored figure is divided by 12 on every read, so the default of 10 gives about 0.83.
    // Code that needs the turning speed must use this getter and not the authored number.
    float RotationSpeed() const { return _rotationSpeed / 12; }
    // Scaled like the rotation speed, so that the two keep their authored proportion.
    float RollSpeed() const { return _rollSpeed / 12; }

private:
    // Unlike the zeros of the configs above, these defaults already describe a flying aircraft.
    float _speed = 10;
    float _maxRollAngle = 45;
    float _smoothDistance = 0.85F;
    float _rotationSpeed = 10;
    float _rollSpeed = 10;
};

class AiAircraftTrafficManagerInfo final : public Asset {
    REFLECTED(AiAircraftTrafficManagerInfo, Asset);

public:
    int MaxSimultaneousAircraft() const { return _maxSimultaneousAircraft; }

    // The shortest interval is x and the longest is y, so an author has to enter them in that
    // order.
    float MinSpawnInterval() const { return _spawnInterval.x; }
    float MaxSpawnInterval() const { return _spawnInterval.y; }

private:
    // By default a spawn interval lies anywhere from 1 to 3600.
    Vector2 _spawnInterval = {1, 3600};
    int _maxSimultaneousAircraft = 10;
};

}  // namespace paxhaven
