#pragma once

#include "app/config/server_updatable_config.h"
#include "foundation/assets/asset_reference_cached.h"

namespace paxhaven {

class Texture;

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

/// The sheets from which an airline's passengers are dressed.
class PassengerVisualInfo final : public ServerUpdatableConfig {
    REFLECTED(PassengerVisualInfo, ServerUpdatableConfig);

public:
    using Textures = std::vector<Ref<Texture>>;

    using References = std::vector<AssetReferenceCached<Texture>>;

    /// Sheets that are loaded on demand supersede those that are held directly.
    bool HasMigrate() const { return !_femaleTextureAtlaseReferences.empty() && !_maleTextureAtlaseReferences.empty(); }
    bool HasNotMigrate() const {
        return !HasMigrate() && !_femaleTextureAtlases.empty() && !_maleTextureAtlases.empty();
    }
    Textures FemaleTextureAtlases() const { return Sheets(_femaleTextureAtlases, _femaleTextureAtlaseReferences); }
    Textures MaleTextureAtlases() const { return Sheets(_maleTextureAtlases, _maleTextureAtlaseReferences); }

private:
    Textures Sheets(const Textures& direct, const References& references) const;

    std::vector<Ref<Texture>> _femaleTextureAtlases;
    std::vector<Ref<Texture>> _maleTextureAtlases;
    std::vector<AssetReferenceCached<Texture>> _femaleTextureAtlaseReferences;
    std::vector<AssetReferenceCached<Texture>> _maleTextureAtlaseReferences;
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
