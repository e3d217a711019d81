#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/scene/behaviour.h"
#include "liveops/event_aircraft/event_aircraft_spawn.h"
#include "services/analytics/analytics_event.h"

namespace paxhaven {

class AdUnit;
class EventPassengerInfo;
class EventPassengerListInfo;
class ParticleSystem;
class Passenger;
class ScreenElement;

/// The particles before the camera while event passengers are about: one set of values in the terminal, one outside.
class EventPassengerCameraEffectConfig final : public Asset {
    REFLECTED(EventPassengerCameraEffectConfig, Asset);

public:
    /// The values of one view.
    struct View {
        Vector3 Position{0};
        float StartSizeMin = 1, StartSizeMax = 1;
        float RateOverTimeMultiplier = 1;
    };

    const AssetReference<SceneObject>& ParticleSystemTemplate() const { return _particleSystem; }
    View For(bool exterior) const {
        return exterior
                   ? View{_exteriorPos, _exteriorStartSizeMin, _exteriorStartSizeMax, _exteriorRateOverTimeMultiplier}
                   : View{_interiorPos, _interiorStartSizeMin, _interiorStartSizeMax, _interiorRateOverTimeMultiplier};
    }

private:
    AssetReference<SceneObject> _particleSystem;
    Vector3 _interiorPos{0};
    float _interiorStartSizeMin = 1, _interiorStartSizeMax = 1, _interiorRateOverTimeMultiplier = 1;
    Vector3 _exteriorPos{0};
    float _exteriorStartSizeMin = 1, _exteriorStartSizeMax = 1, _exteriorRateOverTimeMultiplier = 1;
};

/// Hands the gameplay scene's event passengers their list, their ad and the popup of their reward.
class EventPassengersInitializer final : public Behaviour {
    REFLECTED(EventPassengersInitializer, Behaviour);

    void OnStart() override;

    Ref<EventPassengerListInfo> _eventPassengerList;
    Ref<AdUnit> _adUnit;
    Ref<ScreenElement> _rewardScreenElement;
};

class EventPassengerCameraEffect final : public Behaviour {
    REFLECTED(EventPassengerCameraEffect, Behaviour);

    void OnCreate() override;
    void OnStart() override;
    void Display();
    void Position(bool exterior);
    void Hide();

    Ref<ParticleSystem> _elfyParticleSystem;
    bool _isExterior = true;
};

/// Makes an event passenger tappable while it is one.
class EventPassengerColliderInstantiator final : public Behaviour {
    REFLECTED(EventPassengerColliderInstantiator, Behaviour);

public:
    void OnClick();
    /// A passenger from the pool is made an event passenger after it wakes.
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> _colliderTemplate, _collider;
    Ref<Passenger> _passenger;
};

/// An event passenger stands taller than the crowd.
class EventPassengerSizeModifier final : public Behaviour {
    REFLECTED(EventPassengerSizeModifier, Behaviour);

public:
    void UpdateScale();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float _sizeMultiplier = 1.25F;
    Ref<Passenger> _passenger;
    Subscription _following;
};

/// Makes its template once the game is ready, at an airport with an airline that has event passengers.
class InstantiateWhenEventPassengerActive final : public GameReadyBehaviour {
    REFLECTED(InstantiateWhenEventPassengerActive, GameReadyBehaviour);

    void OnCreate() override { GameReadyBehaviour::OnCreate(); }
    void OnGameReady() override;
    /// Whether an airline that flies here now has an event passenger to call.
    static bool HasEventPassengerAirline();

    Ref<SceneObject> _template;
    bool _instantiated = false;
};

/// Turns a waiting passenger of the event's airline into an event passenger, for an ad; then waits for its cooldown.
class EventPassengerCallEventButton final : public CallEventButton {
    REFLECTED(EventPassengerCallEventButton, CallEventButton);

public:
    /// What the tap does when the check refuses: a short message, and no ad.
    bool OnClick() override;

protected:
    int BaseCooldown() const override;
    std::string BlockingProcessKey() const override { return "event_passenger_ad"; }
    std::optional<DateTime> LastDateTimeAd() const override;
    /// A guest to find only while a passenger of the event's airline waits to become one.
    bool OfferHolds() const override;
    void Initialize() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Whether the check allows a call, after showing its refusal.
    static bool Check();
    void Spawn();

    Ref<EventPassengerInfo> _config;
    Subscription _seen;
};

class CallNewEventPassengerTrackingEvent final : public ListedEvent {
public:
    explicit CallNewEventPassengerTrackingEvent(const std::string& airlineId)
        : ListedEvent("call_new_event_aircraft", {{"airline_id", airlineId}, AirportId()}) {}
};

/// The date of the player's last call of an event passenger, by airport. It is kept on the device.
namespace EventPassengerTriggerPlayerPref {

std::optional<DateTime> GetLastDateTimeAd(std::string_view airportId);
void SetLastDateTimeAd(std::string_view airportId, DateTime date);

}  // namespace EventPassengerTriggerPlayerPref

}  // namespace paxhaven
