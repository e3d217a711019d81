/*
 * Keeps a count of flights for each airline's event passenger in a device preference under a key
 * made from the airline's id, and derives the ad reward from the base reward. A reset draws a new
 * count from the configured range, and decrements then lower it by one. Whoever uses the count
 * decides what a value means; here it is only stored and logged.
 */
#include "liveops/event_passengers/event_passenger_info.h"

#include "app/config/airlines/airline.h"
#include "app/config/passengers/passenger_info.h"
#include "engine/art/sprite.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"
#include "foundation/core/player_pref.h"
#include "foundation/logging/logs.h"
#include "liveops/event_passengers/event_passenger_scene.h"
#include "services/ads/ad.h"

namespace paxhaven {

namespace {

/// The counts are drawn apart from the game's shared dice, which the flights' own choices follow.
struct CounterDice {
    // The seed is fixed, so a newly made generator starts the same sequence of draws.
    RandomGenerator Dice{0x5EA7'0C0F};
};
Static<CounterDice> counterDice;

}  // namespace

REFLECT(EventPassengerInfo, _airline, _flightCountMin, _flightCountMax, _baseReward, _canWatchAdToIncreaseReward,
        _adMultiplier, OPTIONAL(_buttonSprite), OPTIONAL(_rewardImageUrl), _eventPassengerVisual,
        OPTIONAL(_eventPassengerParticles), OPTIONAL(_eventPassengerCameraEffectConfig), OPTIONAL(_adData));
REFLECT(EventPassengerListInfo, _eventPassengers);

const CurrencyReward& EventPassengerInfo::AdReward() {
    if (!_adReward) {
        // A base of 15 with a multiplier of 1.5 gives 22.5, paid as 22. The result is kept, so
        // later calls do not read the base or the multiplier again.
        const float amount = static_cast<float>(_baseReward.Amount()) * _adMultiplier;
        _adReward.emplace(static_cast<std::int64_t>(amount), _baseReward.GetCurrencyInfo());
    }
    return *_adReward;
}

// Needs an airline, which is read without a check.
std::string EventPassengerInfo::CounterKey() const {
    return std::string(EventPassengerPlayerPrefId) + "_" + _airline->Id();
}

int EventPassengerInfo::CurrentCounterValue() const {
    return PlayerPref<int>{CounterKey(), 0}.Value();
}

void EventPassengerInfo::SetCounter(int value) const {
    PlayerPref<int>{CounterKey(), 0}.SetValue(value);
}

// There is no floor: 1 goes to 0 and 0 to -1, a step that the replay of the time away relies on.
void EventPassengerInfo::DecrementCounter() const {
    const int value = CurrentCounterValue() - 1;
    SetCounter(value);
    Logs::EventPassenger.Write("Event passenger counter for airline {} is now {}", _airline->Id(), value);
}

void EventPassengerInfo::ResetFlightCounterBeforeSpawn() const {
    // The upper bound is left out of the draw, hence the + 1: a range of 3 to 5 can give 3, 4 or
    // 5.
    const int value = counterDice->Dice.Range(_flightCountMin, _flightCountMax + 1);
    SetCounter(value);
    Logs::EventPassenger.Write("Event passenger event for airline {} has been reset to {}", _airline->Id(), value);
}

void EventPassengerInfo::MakeCounterAvailableNow() const {
    SetCounter(-1);
    Logs::EventPassenger.Write("Event passenger event for airline {} has been set to {}", _airline->Id(), -1);
}

void EventPassengerInfo::CheckContent(ContentCheck& check) const {
    ServerUpdatableConfig::CheckContent(check);
    check.Require(_flightCountMin >= 0 && _flightCountMin <= _flightCountMax, "the flight counts need 0 <= min <= max");
    check.Require(_baseReward.Amount() > 0 && static_cast<bool>(_baseReward.GetCurrencyInfo()),
                  "the base reward needs a currency and an amount");
    check.Require(_adMultiplier >= 1, "the ad multiplier must not lower the reward");
}

}  // namespace paxhaven
