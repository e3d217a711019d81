#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/core/math.h"

namespace paxhaven {

/// How passengers walk. Each draws its speed, in metres per second, between the two limits.
class PassengerInfo final : public ServerUpdatableConfig {
    REFLECTED(PassengerInfo, ServerUpdatableConfig);

public:
    float MinimumSpeed() const { return _minimumSpeed; }
    float MaximumSpeed() const { return _maximumSpeed; }
    float AngularSpeed() const { return _angularSpeed; }
    float Acceleration() const { return _acceleration; }

private:
    float _minimumSpeed = 0;
    float _maximumSpeed = 0;
    float _angularSpeed = 0;
    float _acceleration = 0;
};

struct PassengerOutfit {
    REFLECTED(PassengerOutfit);

    Color Top, Bottom;
};

/// What an airline's passengers wear. Neither list is empty.
class PassengerVisualInfo final : public ServerUpdatableConfig {
    REFLECTED(PassengerVisualInfo, ServerUpdatableConfig);

public:
    const std::vector<PassengerOutfit>& Outfits(bool male) const { return male ? _maleOutfits : _femaleOutfits; }
    void CheckContent(ContentCheck& check) const override;

private:
    std::vector<PassengerOutfit> _femaleOutfits, _maleOutfits;
};

/// When a flight's departing passengers come to the terminal.
class PaxDensityInfo final : public ServerUpdatableConfig {
    REFLECTED(PaxDensityInfo, ServerUpdatableConfig);

public:
    /// In game seconds.
    int StartToArriveBeforeLanding() const { return _startToArriveBeforeLanding; }
    /// All have come by this share of the flight's total stay.
    float SpawnDurationRelativeToFlightParkingTime() const { return _spawnDurationRelativeToFlightParkingTime; }
    float EarlyPassengerRatio() const { return _earlyPassengerRatio; }
    float LatePassengerRatio() const { return _latePassengerRatio; }
    float EarlyPeriodRatio() const { return _earlyPeriodRatio; }
    float LatePeriodRatio() const { return _latePeriodRatio; }

private:
    int _startToArriveBeforeLanding = 300;
    float _spawnDurationRelativeToFlightParkingTime = 0.5F;
    float _earlyPassengerRatio = 0.2F;
    float _latePassengerRatio = 0.1F;
    float _earlyPeriodRatio = 0.2F;
    float _latePeriodRatio = 0.2F;
};

}  // namespace paxhaven
