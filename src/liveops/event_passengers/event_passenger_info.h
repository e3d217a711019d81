#pragma once

#include <optional>

#include "app/config/server_updatable_config.h"
#include "economy/rewards/rewards.h"
#include "engine/assets/assets.h"

namespace paxhaven {

class AdData;
class Airline;
class EventPassengerCameraEffectConfig;
class PassengerVisualInfo;
class SceneObject;
class Sprite;

/// The event passenger of one airline: how often its flights carry one, and what tapping it gives.
class EventPassengerInfo final : public ServerUpdatableConfig {
    REFLECTED(EventPassengerInfo, ServerUpdatableConfig);

public:
    static constexpr char EventPassengerPlayerPrefId[] = "EventPassenger";

    const Ref<paxhaven::Airline>& Airline() const { return _airline; }
    const CurrencyReward& BaseReward() const { return _baseReward; }
    /// The base amount times the multiplier, in single precision and truncated, as the ad's offer has always read.
    const CurrencyReward& AdReward();
    bool CanWatchAdToIncreaseReward() const { return _canWatchAdToIncreaseReward; }
    const Ref<Sprite>& ButtonSprite() const { return _buttonSprite; }
    const std::string& RewardImageUrl() const { return _rewardImageUrl; }
    const Ref<PassengerVisualInfo>& EventPassengerVisual() const { return _eventPassengerVisual; }
    /// Loaded when the first one shows: a particle system draws its seed as it is made.
    const AssetReference<SceneObject>& EventPassengerParticles() const { return _eventPassengerParticles; }
    const Ref<EventPassengerCameraEffectConfig>& CameraEffectConfig() const {
        return _eventPassengerCameraEffectConfig;
    }
    const Ref<paxhaven::AdData>& AdData() const { return _adData; }

    // The count of the airline's flights before the next one that carries an event passenger. It is kept on the
    // device, not in the save.
    std::string CounterKey() const;
    int CurrentCounterValue() const;
    void DecrementCounter() const;
    /// Draws the next count from the range.
    void ResetFlightCounterBeforeSpawn() const;
    /// The next passenger of the airline that a replay of the time away makes is the one.
    void MakeCounterAvailableNow() const;

    void CheckContent(ContentCheck& check) const override;

private:
    void SetCounter(int value) const;

    Ref<paxhaven::Airline> _airline;
    int _flightCountMin = 0, _flightCountMax = 0;
    CurrencyReward _baseReward;
    bool _canWatchAdToIncreaseReward = false;
    float _adMultiplier = 1;
    Ref<Sprite> _buttonSprite;
    std::string _rewardImageUrl;
    Ref<PassengerVisualInfo> _eventPassengerVisual;
    AssetReference<SceneObject> _eventPassengerParticles;
    Ref<EventPassengerCameraEffectConfig> _eventPassengerCameraEffectConfig;
    Ref<paxhaven::AdData> _adData;
    std::optional<CurrencyReward> _adReward;
};

class EventPassengerListInfo final : public ServerUpdatableConfig {
    REFLECTED(EventPassengerListInfo, ServerUpdatableConfig);

public:
    const std::vector<Ref<EventPassengerInfo>>& EventPassengers() const { return _eventPassengers; }

private:
    std::vector<Ref<EventPassengerInfo>> _eventPassengers;
};

}  // namespace paxhaven
