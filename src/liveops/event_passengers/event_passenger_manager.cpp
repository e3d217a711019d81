/*
 * Decides which flights and passengers are event passengers, follows those in the airport and pays
 * for taps on them. New flights lower their airline's stored counter, and a counter under 1 means
 * that an event passenger is due. Views entering the scene are tracked along with the status of
 * their engine passenger, and that status drives the ad bubble. A first tap pays the base reward
 * and may open an ad offer; a second plays the ad, which pays whoever is selected when it ends.
 * Initialize has to run first, as it makes the subscriptions behind all this.
 */
#include "liveops/event_passengers/event_passenger_manager.h"

#include <unordered_map>

#include "airlines/flights/commercial_flight.h"
#include "airport/passengers/passenger.h"
#include "airport/passengers/passengers_engine.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/audio/sound_emitter.h"
#include "foundation/logging/logs.h"
#include "liveops/event_passengers/event_passenger_info.h"
#include "services/ads/velkor_ad_manager.h"
#include "services/analytics/events/ad_events.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/pax_density_manager.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"
#include "ui/worlditems/controllers/actor_controllers.h"

namespace paxhaven {

namespace {

constexpr const LogBuilder& EventLog = Logs::EventPassenger;

// A view with no engine passenger behind it counts as an ordinary one.
bool IsEventPassenger(const Ref<Passenger>& passenger) {
    return passenger && passenger->GetEngineObject() && passenger->GetEngineObject()->IsEventPassenger();
}

// Passengers already through security are left out, as are arrivals and those of other airlines.
bool IsEligible(const EnginePassenger& passenger, const Airline& airline) {
    return passenger.OnDeparture && !passenger.PassedSecurityGate() && passenger.Flight &&
           passenger.Flight->GetAirline() && passenger.Flight->GetAirline()->Id() == airline.Id();
}

void Grant(const CurrencyReward& reward) {
    CurrencyManager::AddAmount(FinancialOperation(FinancialOperationId::BusinessAngelBank, reward.GetCurrencyInfo(),
                                                  reward.Amount(), FinancialOperationCategory::Default, true),
                               CurrencyManager::kNoPack);
}

std::string CurrencyName(const CurrencyReward& reward) {
    return reward.GetCurrencyInfo() ? std::string(ToString(reward.GetCurrencyInfo()->Type())) : std::string();
}

}  // namespace

void EventPassengerManager::Initialize(const Ref<EventPassengerListInfo>& list, const Ref<AdUnit>& adUnit,
                                       const Ref<SoundEmitter>& sound, const Ref<ScreenElement>& rewardScreen) {
    // Ends the subscriptions of an earlier call, so that a second Initialize does not count each
    // flight twice.
    Dispose();
    _eventPassengerList = list;
    _adUnit = adUnit;
    _eventPassengerSound = sound;
    _rewardScreenElement = rewardScreen;

    // A flight is counted when its density progress is added to the list. Entries without a flight
    // change no counter.
    _flightCounting = GameEngine::PAXDensityManager().PaxDensityProgressList().ObserveAdd().Subscribe(
        [this](const CollectionItemEvent<Ptr<PaxDensityProgress>>& added) {
            if (added.Value && added.Value->Flight) CountFlight(*added.Value->Flight);
        });

    const ReactiveCollection<Ref<Passenger>>& scene = PassengersEngine::Instance()->Passengers();
    scene.ObserveAdd()
        .Subscribe([this](const CollectionItemEvent<Ref<Passenger>>& added) {
            // Ordinary passengers stop here. One that becomes an event passenger later, already in
            // the scene, sends no new addition, so ReplaceEligiblePassenger tracks it itself.
            if (!IsEventPassenger(added.Value)) return;
            EventLog.Write("Event passenger added to current passengers");
            AddCurrentEventPassenger(added.Value);
            PlaySound();
        })
        .AddTo(_presence);
    // A view that leaves is no longer bound to its twin once it is back in the pool, so it is looked for by itself.
    scene.ObserveRemove()
        .Subscribe([this](const CollectionItemEvent<Ref<Passenger>>& removed) {
            if (!_currentEventPassengers.Contains(removed.Value)) return;
            EventLog.Write("Event passenger removed from current passengers");
            // GrantAdReward reads the selection when the ad ends, so it must not keep pointing at
            // a view that has left.
            if (SelectedPassenger.Value() == removed.Value) SelectedPassenger.SetValue(nullptr);
            RemoveCurrentEventPassenger(removed.Value);
        })
        .AddTo(_presence);
    scene.ObserveReset()
        .Subscribe([this] {
            EventLog.Write("Event passenger list reset");
            _statusByPassenger.clear();
            _currentEventPassengers.Clear();
        })
        .AddTo(_presence);
    // The tracking follows additions, removals and resets only. A replacement would leave the old
    // view tracked, so it is treated as an error.
    scene.ObserveReplace()
        .Subscribe([](const auto&) { throw std::out_of_range("the passengers' views are never replaced in place"); })
        .AddTo(_presence);
}

void EventPassengerManager::Dispose() {
    _flightCounting.Dispose();
    _presence.Clear();
    // Drops the answer of an ad still playing, so no reward follows from it.
    _ad.Dispose();
    _statusByPassenger.clear();
}

// The first entry of the list, or null when there is none. The entry itself may be null, so
// callers check the result.
Ref<EventPassengerInfo> EventPassengerManager::CurrentEventPassengerInfo() const {
    if (!_eventPassengerList || _eventPassengerList->EventPassengers().empty()) return nullptr;
    return _eventPassengerList->EventPassengers().front();
}

// Entries that are null or lack an airline are skipped, so a counter key can be built for whatever
// this returns. If two entries share an airline, the first one wins.
Ref<EventPassengerInfo> EventPassengerManager::GetEventPassenger(std::string_view airlineId) const {
    if (!_eventPassengerList) return nullptr;
    for (const Ref<EventPassengerInfo>& info : _eventPassengerList->EventPassengers()) {
        if (info && info->Airline() && info->Airline()->Id() == airlineId) return info;
    }
    return nullptr;
}

std::optional<std::string> EventPassengerManager::GetCounterKey(const Airline& airline) const {
    const Ref<EventPassengerInfo> info = GetEventPassenger(airline.Id());
    return info ? std::optional(info->CounterKey()) : std::nullopt;
}

// Both 0 and -1 count as due. Ask before CountFlight sees the flight: in live play that call
// replaces a due counter with a new draw.
bool EventPassengerManager::HasEventPassenger(const CommercialFlight& flight) const {
    const Ref<EventPassengerInfo> info = flight.GetAirline() ? GetEventPassenger(flight.GetAirline()->Id()) : nullptr;
    return info && info->CurrentCounterValue() < 1;
}

int EventPassengerManager::DrawEventPassengerIndex(const CommercialFlight& flight) {
    // Seats are numbered from 0, so a model with 180 passengers gives 0 to 179. The flight must
    // have an aircraft model.
    return _indexDice.Range(0, flight.GetAircraftModel()->Pax());
}

// With a counter of 3, three flights take it to 2, 1 and 0, and the fourth is the one that finds
// it due. In a replay a due counter is not redrawn here: it goes from 0 to -1 and waits there for
// ShouldBeEventPassenger.
void EventPassengerManager::CountFlight(const CommercialFlight& flight) const {
    const Ref<EventPassengerInfo> info = flight.GetAirline() ? GetEventPassenger(flight.GetAirline()->Id()) : nullptr;
    if (!info) return;
    const int value = info->CurrentCounterValue();
    if (value >= 1) {
        info->DecrementCounter();
    } else if (!LightSimulation::SimulationIsRunning().Value()) {
        // In live play the flight that finds the counter due uses it up, so the count for the next
        // one is drawn now. This also replaces a -1 left over from a replay.
        info->ResetFlightCounterBeforeSpawn();
    } else if (value == 0) {
        // The replay hands the event passenger to the first of the airline's passengers that it makes.
        info->DecrementCounter();
    }
}

// Asking has an effect: a yes draws a new count, so the passenger asked about next does not match
// the same due counter. Call it once for each passenger made.
bool EventPassengerManager::ShouldBeEventPassenger(std::int64_t currentTime, const EnginePassenger& passenger) const {
    if (!passenger.OnDeparture || !passenger.Flight || !passenger.Flight->GetAirline()) return false;
    const std::int64_t boarding = passenger.Flight->RealBoardingTime;
    // A boarding time of 0 does not rule the passenger out. Otherwise boarding must still lie
    // ahead: at a current time of 500, a boarding time of 500 is already too late.
    if (boarding != 0 && boarding <= currentTime) return false;
    const Ref<EventPassengerInfo> info = GetEventPassenger(passenger.Flight->GetAirline()->Id());
    if (!info || info->CurrentCounterValue() != IndexNeededToSpawnAtSimulationEnd) return false;
    info->ResetFlightCounterBeforeSpawn();
    return true;
}

std::optional<CurrencyReward> EventPassengerManager::GetBaseReward(const CommercialFlight& flight) const {
    const std::string id = flight.GetAirline() ? flight.GetAirline()->Id() : std::string();
    if (const Ref<EventPassengerInfo> info = GetEventPassenger(id)) return info->BaseReward();
    EventLog.Error().Write(
        "Tried to get event passenger reward for airline {} but there is no associated event passenger configuration",
        id);
    // With no reward the callers stop before they touch the passenger's status, so the tap changes
    // nothing but the selection.
    return std::nullopt;
}

std::optional<CurrencyReward> EventPassengerManager::GetAdReward(const CommercialFlight& flight) const {
    const std::string id = flight.GetAirline() ? flight.GetAirline()->Id() : std::string();
    // The first call works out the amount and stores it in the shared config, although this method
    // is const.
    if (const Ref<EventPassengerInfo> info = GetEventPassenger(id)) return info->AdReward();
    EventLog.Error().Write(
        "Tried to get event passenger reward for airline {} but there is no associated event passenger configuration",
        id);
    return std::nullopt;
}

void EventPassengerManager::AddCurrentEventPassenger(const Ref<Passenger>& passenger) {
    // Reached both from the scene's additions and from ReplaceEligiblePassenger, so the same view
    // may come twice. The engine passenger is used without a check, as both callers have looked at
    // it beforehand.
    if (_currentEventPassengers.Contains(passenger)) return;
    _currentEventPassengers.Add(passenger);
    _statusByPassenger[passenger] = passenger->GetEngineObject()->EventStatus.Subscribe(
        [this, passenger](EventPassengerStatus) { OnStatusChanged(passenger); });
}

void EventPassengerManager::RemoveCurrentEventPassenger(const Ref<Passenger>& passenger) {
    // Ends the status subscription with its entry, so a view reused for someone else no longer
    // reports here.
    _statusByPassenger.erase(passenger);
    _currentEventPassengers.Remove(passenger);
}

// Acts on the status held now, not on the value delivered. BaseReward is only logged, as the
// bubble belongs to the ad offer; None takes the bubble away and ends the tracking. The bubble
// controller may be absent, and the tracking still ends.
void EventPassengerManager::OnStatusChanged(const Ref<Passenger>& passenger) {
    if (!passenger || !passenger->GetEngineObject()) return;
    const EventPassengerStatus status = passenger->GetEngineObject()->EventStatus.Value();
    EventLog.Write("Event passenger status changed for {}", ToString(status));
    const auto& bubbles = UIWorldItemAdAvailableController::Instance();
    if (status == EventPassengerStatus::None) {
        if (bubbles) bubbles->HideAdAvailable(passenger);
        RemoveCurrentEventPassenger(passenger);
    } else if (status == EventPassengerStatus::AdReward) {
        if (bubbles) bubbles->ShowAdAvailable(passenger);
    }
}

void EventPassengerManager::ManageEventPassengerTap(const Ref<Passenger>& passenger) {
    // Set before the checks, so a tap with no passenger clears the selection. The ad path needs it
    // too, as PlayAdReward is not told whom it is for.
    SelectedPassenger.SetValue(passenger);
    if (!passenger || !passenger->GetEngineObject()) return;
    switch (passenger->GetEngineObject()->EventStatus.Value()) {
        case EventPassengerStatus::None:
            EventLog.Error().Write(
                "Tried to manage event passenger flow on a passenger that is not an event passenger!");
            return;
        case EventPassengerStatus::BaseReward: return GrantBaseReward(passenger);
        case EventPassengerStatus::AdReward: return PlayAdReward();
    }
    throw std::out_of_range("unknown event passenger status");
}

// Needs a passenger with an engine twin and a flight. The money is added before the status moves
// on, and a missing configuration leaves both alone.
void EventPassengerManager::GrantBaseReward(const Ref<Passenger>& passenger) {
    EnginePassenger& twin = *passenger->GetEngineObject();
    const std::optional<CurrencyReward> reward = GetBaseReward(*twin.Flight);
    if (!reward) return;
    Grant(*reward);
    const Ref<EventPassengerInfo> current = CurrentEventPassengerInfo();
    const bool offersAd = current && current->CanWatchAdToIncreaseReward();
    // This change reaches OnStatusChanged, which shows the ad bubble for AdReward or stops
    // tracking the passenger for None.
    twin.EventStatus.SetValue(offersAd ? EventPassengerStatus::AdReward : EventPassengerStatus::None);
    // Only for a passenger with nothing more to give. One with an ad offer has to stay an event
    // passenger for the second tap.
    if (twin.EventStatus.Value() == EventPassengerStatus::None) twin.InitializeEventPassengerStatus(false);
    OpenRewardScreen();
    _onBaseRewardCollected.OnNext({});
    EventLog.Write("Granted a base reward of {} {}", reward->Amount(), CurrencyName(*reward));
}

void EventPassengerManager::PlayAdReward() {
    EventLog.Write("Triggering ad reward");
    VelkorAnalytics::LogEvent(AdButtonClicked(AdOrigin::EventPassenger));
    // Cleared for each ad, so that a grant from the one before is not taken for this one's.
    _adRewardGranted = false;
    _ad = VelkorAdManager::PlayRewardAd(_adUnit).Subscribe(
        [this](const AdResponse& response) {
            VelkorAdManager::OnResponseReceived(
                response, AdOrigin::EventPassenger,
                [this] {
                    // Raised before the payment, and it stays raised when GrantAdReward returns
                    // early.
                    _adRewardGranted = true;
                    GrantAdReward();
                },
                _adRewardGranted);
        },
        [](const Error& error) { VelkorAdManager::OnError(error); });
}

void EventPassengerManager::GrantAdReward() {
    // The passenger is looked up when the ad ends, not when it starts; if the view left meanwhile,
    // the selection is null and nothing is paid. The local reference keeps the view while the
    // status change below removes it from the tracked ones.
    const Ref<Passenger> passenger = SelectedPassenger.Value();
    if (!passenger || !passenger->GetEngineObject()) return;
    EnginePassenger& twin = *passenger->GetEngineObject();
    const std::optional<CurrencyReward> reward = GetAdReward(*twin.Flight);
    if (!reward) return;
    Grant(*reward);
    // Ends the offer through OnStatusChanged, which hides the bubble, so one ad pays once for this
    // passenger.
    twin.EventStatus.SetValue(EventPassengerStatus::None);
    twin.InitializeEventPassengerStatus(false);
    OpenRewardScreen();
    _onAdWatched.OnNext({});
    EventLog.Write("Granted an ad reward of {} {}", reward->Amount(), CurrencyName(*reward));
}

void EventPassengerManager::OpenRewardScreen() const {
    if (_rewardScreenElement) _rewardScreenElement->Open(ScreenLayer::Popup);
}

void EventPassengerManager::PlaySound() const {
    // An emitter with no event assigned stays silent, like a missing one.
    if (_eventPassengerSound && _eventPassengerSound->GetEvent()) _eventPassengerSound->Play();
}

CanBeSpawnedResult EventPassengerManager::CanBeManuallySpawned() const {
    const Ref<EventPassengerInfo> info = CurrentEventPassengerInfo();
    const ReactiveCollection<Ptr<EnginePassenger>>& passengers = SimulationEngine::EnginePassengers();
    // One event passenger of any airline is enough to refuse, and this is tested before
    // eligibility.
    if (std::ranges::any_of(passengers, [](const auto& passenger) { return passenger->IsEventPassenger(); }))
        return CanBeSpawnedResult::AlreadyActive;
    // Only the airline of the list's first entry is considered. Without an entry or an airline the
    // answer is NoEligiblePassenger.
    const bool eligible = info && info->Airline() && std::ranges::any_of(passengers, [&](const auto& passenger) {
                              return IsEligible(*passenger, *info->Airline());
                          });
    return eligible ? CanBeSpawnedResult::CanBeSpawned : CanBeSpawnedResult::NoEligiblePassenger;
}

void EventPassengerManager::ReplaceEligiblePassenger(const Airline& airline) {
    // Done before the search, so the airline's counter stays due even when no passenger can be
    // replaced.
    if (const Ref<EventPassengerInfo> info = GetEventPassenger(airline.Id())) info->MakeCounterAvailableNow();
    // The simulation's list says who is still in the airport: a view stays a frame longer than the passenger it shows.
    std::unordered_map<const EnginePassenger*, Ref<Passenger>> views;
    // Indexes the views by engine passenger, so that each candidate is found without going through
    // the scene again. The raw pointers serve only within this call.
    for (const Ref<Passenger>& view : PassengersEngine::Instance()->Passengers())
        if (view->GetEngineObject()) views.emplace(view->GetEngineObject().get(), view);
    // The first eligible passenger in the simulation's order is taken. One without a view is
    // passed over, as it is the view that gets changed and tracked.
    for (const Ptr<EnginePassenger>& candidate : SimulationEngine::EnginePassengers()) {
        if (!IsEligible(*candidate, airline)) continue;
        const auto view = views.find(candidate.get());
        if (view == views.end()) continue;
        // The change comes first, so that tracking starts on a passenger that already has its
        // event status.
        view->second->ChangeToEventPassenger();
        AddCurrentEventPassenger(view->second);
        PlaySound();
        return;
    }
    EventLog.Error().Write("No passenger to replace for airline {}", airline.Id());
}

}  // namespace paxhaven
