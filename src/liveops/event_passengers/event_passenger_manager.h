#pragma once

#include <map>

#include "engine/core/enum.h"
#include "engine/core/random.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/singleton.h"

namespace paxhaven {

class AdUnit;
class Airline;
class CommercialFlight;
class CurrencyReward;
class EnginePassenger;
class EventPassengerInfo;
class EventPassengerListInfo;
class Passenger;
class ScreenElement;
class SoundEmitter;

ENUM(CanBeSpawnedResult, CanBeSpawned, AlreadyActive, NoEligiblePassenger);

/// Chooses which flights of an event's airlines carry a passenger who stands out in the terminal, and gives its reward
/// when the player taps it, then a bigger one for an ad.
class EventPassengerManager final : public Singleton<EventPassengerManager> {
public:
    /// The counter value at which the next passenger of the airline that a replay makes is the one.
    static constexpr int IndexNeededToSpawnAtSimulationEnd = -1;

    /// Called once by the gameplay scene.
    void Initialize(const Ref<EventPassengerListInfo>& list, const Ref<AdUnit>& adUnit, const Ref<SoundEmitter>& sound,
                    const Ref<ScreenElement>& rewardScreen);
    void Dispose();

    const Ref<EventPassengerListInfo>& EventPassengerList() const { return _eventPassengerList; }
    /// The first of the list: its look and its ad option hold for every event passenger.
    Ref<EventPassengerInfo> CurrentEventPassengerInfo() const;
    Ref<EventPassengerInfo> GetEventPassenger(std::string_view airlineId) const;
    /// Empty for an airline without one.
    std::optional<std::string> GetCounterKey(const Airline& airline) const;

    bool HasEventPassenger(const CommercialFlight& flight) const;
    /// A replay asks it of each passenger that it makes.
    bool ShouldBeEventPassenger(std::int64_t currentTime, const EnginePassenger& passenger) const;
    /// Which of the flight's passengers, from 0 up to the aircraft's seats, is the one.
    int DrawEventPassengerIndex(const CommercialFlight& flight);
    std::optional<CurrencyReward> GetBaseReward(const CommercialFlight& flight) const;
    std::optional<CurrencyReward> GetAdReward(const CommercialFlight& flight) const;

    const ReactiveCollection<Ref<Passenger>>& CurrentEventPassengers() const { return _currentEventPassengers; }
    ReactiveProperty<Ref<Passenger>> SelectedPassenger;
    Observable<Unit> OnBaseRewardCollected() const { return _onBaseRewardCollected; }
    Observable<Unit> OnAdWatched() const { return _onAdWatched; }

    void ManageEventPassengerTap(const Ref<Passenger>& passenger);

    // The player's call of one, for an ad.
    CanBeSpawnedResult CanBeManuallySpawned() const;
    void ReplaceEligiblePassenger(const Airline& airline);

private:
    friend class Singleton<EventPassengerManager>;
    EventPassengerManager() = default;

    void CountFlight(const CommercialFlight& flight) const;
    void AddCurrentEventPassenger(const Ref<Passenger>& passenger);
    void RemoveCurrentEventPassenger(const Ref<Passenger>& passenger);
    void OnStatusChanged(const Ref<Passenger>& passenger);
    void GrantBaseReward(const Ref<Passenger>& passenger);
    void PlayAdReward();
    void GrantAdReward();
    void OpenRewardScreen() const;
    void PlaySound() const;

    Ref<EventPassengerListInfo> _eventPassengerList;
    ReactiveCollection<Ref<Passenger>> _currentEventPassengers;
    Subject<Unit> _onAdWatched, _onBaseRewardCollected;
    Ref<AdUnit> _adUnit;
    bool _adRewardGranted = false;
    Subscription _flightCounting, _ad;
    CompositeDisposable _presence;
    std::map<Ref<Passenger>, Subscription> _statusByPassenger;
    Ref<ScreenElement> _rewardScreenElement;
    Ref<SoundEmitter> _eventPassengerSound;
    /// Apart from the game's shared dice.
    RandomGenerator _indexDice{0x5EA7'1DE5};
};

}  // namespace paxhaven
