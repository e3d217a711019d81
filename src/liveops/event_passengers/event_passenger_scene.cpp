/*
 * Puts the state of the EventPassengerManager singleton on screen and passes the player's taps
 * back to it. The initializer hands over the list, ad, sound and popup; the camera effect then
 * follows the manager's collection of current passengers, while the collider and size behaviours
 * read the status of the passenger above them in the hierarchy. The call button takes a tap
 * through a check, an ad and a second check before the manager makes a waiting passenger the event
 * passenger. The time of that call is stored per airport in the preferences and read back for the
 * button's cooldown.
 */
#include "liveops/event_passengers/event_passenger_scene.h"

#include "airlines/partnerships/player_airline_manager.h"
#include "airport/passengers/passenger.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/random.h"
#include "engine/io/preferences.h"
#include "engine/locale/format.h"
#include "engine/locale/parse.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "liveops/event_passengers/event_passenger_info.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "liveops/events/live_event_manager.h"
#include "services/ads/ad.h"
#include "services/ads/ads_manager.h"
#include "services/ads/velkor_ad_manager.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/catch_up/game_catch_up.h"
#include "simulation/passengers/engine_passenger.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(EventPassengerCameraEffectConfig, _particleSystem, _interiorPos, _interiorStartSizeMin, _interiorStartSizeMax,
        _interiorRateOverTimeMultiplier, _exteriorPos, _exteriorStartSizeMin, _exteriorStartSizeMax,
        _exteriorRateOverTimeMultiplier);
REFLECT(EventPassengersInitializer, _eventPassengerList, OPTIONAL(_adUnit), OPTIONAL(_rewardScreenElement));
REFLECT(EventPassengerCameraEffect);
REFLECT(EventPassengerCallEventButton);
REFLECT(EventPassengerColliderInstantiator, _colliderTemplate);
REFLECT(EventPassengerSizeModifier, _sizeMultiplier);
REFLECT(InstantiateWhenEventPassengerActive, _template);

namespace {

// Looked up afresh at each use, since the manager has no list before its Initialize. Null means
// that there is nothing to show, and both callers then return early.
Ref<EventPassengerCameraEffectConfig> CameraConfig() {
    const Ref<EventPassengerInfo> info = EventPassengerManager::Instance().CurrentEventPassengerInfo();
    return info ? info->CameraEffectConfig() : nullptr;
}

}  // namespace

void EventPassengersInitializer::OnStart() {
    EventPassengerManager::Instance().Initialize(_eventPassengerList, _adUnit, GetComponent<SoundEmitter>(),
                                                 _rewardScreenElement);
}

// The view's first value is skipped and copied into _isExterior instead, as OnStart does the first
// placing.
void EventPassengerCameraEffect::OnCreate() {
    EventPassengerManager::Instance()
        .CurrentEventPassengers()
        .ObserveCountChanged()
        .Subscribe([this](int count) { count < 1 ? Hide() : Display(); })
        .AddTo(this);
    const ReadOnlyReactiveProperty<bool>& exterior = UIManager::Instance()->IsExteriorView();
    exterior.SkipFirst().Subscribe([this](bool isExterior) { Position(isExterior); }).AddTo(this);
    _isExterior = exterior.Value();
}

// Passengers who were there before the subscription cause no count change, so the count is tested
// once here.
void EventPassengerCameraEffect::OnStart() {
    Position(_isExterior);
    if (EventPassengerManager::Instance().CurrentEventPassengers().Count() >= 1) Display();
}

void EventPassengerCameraEffect::Display() {
    const Ref<EventPassengerCameraEffectConfig> config = CameraConfig();
    if (!config) return;
    // The effect is made at the first display and kept: Hide merely stops it, and later calls
    // reuse the same instance.
    if (!_elfyParticleSystem) {
        const Ref<SceneObject> effect = Instantiate(config->ParticleSystemTemplate().Load(), &GetTransform());
        _elfyParticleSystem = effect ? effect->GetComponent<ParticleSystem>() : nullptr;
        if (!_elfyParticleSystem) return;
    }
    // Hide leaves the rate at 0, so it has to be set again before each Play.
    _elfyParticleSystem->Settings().rateMultiplier = config->For(_isExterior).RateOverTimeMultiplier;
    _elfyParticleSystem->Play();
    Position(_isExterior);
}

void EventPassengerCameraEffect::Position(bool exterior) {
    // Stored ahead of the early return, so that a change of view while no effect exists still
    // counts at the next Display.
    _isExterior = exterior;
    const Ref<EventPassengerCameraEffectConfig> config = CameraConfig();
    if (!_elfyParticleSystem || !config) return;
    const EventPassengerCameraEffectConfig::View view = config->For(exterior);
    // Particles already in the air were emitted at the other view's place and size; they are
    // dropped before the new values apply.
    _elfyParticleSystem->Clear();
    _elfyParticleSystem->GetTransform().SetLocalPosition(view.Position);
    _elfyParticleSystem->Settings().size = {view.StartSizeMin, view.StartSizeMax};
}

void EventPassengerCameraEffect::Hide() {
    if (!_elfyParticleSystem) return;
    _elfyParticleSystem->Settings().rateMultiplier = 0;
    _elfyParticleSystem->Stop();
}

void EventPassengerColliderInstantiator::OnCreate() {
    _passenger = GetSceneObject().GetComponentInParent<Passenger>();
}

void EventPassengerColliderInstantiator::OnEnable() {
    Refresh();
}

// Brings the collider in line with the passenger's state and may be called repeatedly: one is made
// only if none exists, and removed only if one does. A passenger marked as an event passenger
// whose status is None gets no collider.
void EventPassengerColliderInstantiator::Refresh() {
    const bool isEvent = _passenger && _passenger->GetEngineObject() &&
                         _passenger->GetEngineObject()->IsEventPassenger() &&
                         _passenger->GetEngineObject()->EventStatus.Value() != EventPassengerStatus::None;
    if (isEvent && !_collider) {
        _collider = Instantiate(_colliderTemplate, &GetTransform());
    } else if (!isEvent && _collider) {
        Destroy(_collider);
        _collider = nullptr;
    }
}

// Clearing the reference lets the Refresh of the next OnEnable make a new collider if the
// passenger still qualifies.
void EventPassengerColliderInstantiator::OnDisable() {
    if (_collider) Destroy(_collider);
    _collider = nullptr;
}

void EventPassengerColliderInstantiator::OnClick() {
    EventPassengerManager::Instance().ManageEventPassengerTap(_passenger);
}

void EventPassengerSizeModifier::OnCreate() {
    _passenger = GetSceneObject().GetComponentInParent<Passenger>();
}

// The subscription lasts from enabling to disabling. A passenger without an engine object at this
// moment is not followed until the next enabling.
void EventPassengerSizeModifier::OnEnable() {
    if (!_passenger || !_passenger->GetEngineObject()) return;
    _following = _passenger->GetEngineObject()->EventStatus.Subscribe([this] { UpdateScale(); });
}

// The scale sits on the passenger's own transform, not on this object, so it has to be put back or
// the passenger would stay enlarged after this behaviour is off.
void EventPassengerSizeModifier::OnDisable() {
    _following.Dispose();
    if (_passenger) _passenger->GetTransform().SetLocalScale(Vector3(1));
}

void EventPassengerSizeModifier::UpdateScale() {
    const bool isEvent = _passenger && _passenger->GetEngineObject() &&
                         _passenger->GetEngineObject()->EventStatus.Value() != EventPassengerStatus::None;
    // The scale is set, not multiplied, so repeated updates don't add up: with the default of 1.25
    // a passenger is at 1.25 after one update or three, and at 1 once its status is None.
    if (_passenger) _passenger->GetTransform().SetLocalScale(Vector3(isEvent ? _sizeMultiplier : 1.0F));
}

// Needs a current airport, which is read without a test; both callers check for one first.
bool InstantiateWhenEventPassengerActive::HasEventPassengerAirline() {
    const EventPassengerManager& manager = EventPassengerManager::Instance();
    const std::vector<Ref<Airline>> airlines =
        PlayerAirlineManager::Instance()->GetAvailableAirportAirlineList(Airport::Current()->DatabaseId());
    return std::ranges::any_of(airlines, [&](const Ref<Airline>& airline) {
        return static_cast<bool>(manager.GetEventPassenger(airline->Id()));
    });
}

void InstantiateWhenEventPassengerActive::OnGameReady() {
    // The flag is set only once an airline qualifies, so a call that finds none leaves a later one
    // free to make the template.
    if (_instantiated || !Airport::Current() || !HasEventPassengerAirline()) return;
    _instantiated = true;
    const Ref<SceneObject> button = Instantiate(_template, &GetTransform());
    const Ref<LiveEventManager>& events = LiveEventManager::Instance();
    if (!events) return;
    // The event's airline leaves the airport with its end, a frame later: no passenger of it would answer the call.
    events->OnEventEnded()
        .DelayFrame(1)
        .Where([](const Ptr<LiveEvent>&) { return Airport::Current() && !HasEventPassengerAirline(); })
        .Take(1)
        .Subscribe([button](const Ptr<LiveEvent>&) {
            // Take stands after Where, so an event whose end still leaves a fitting airline here
            // does not use up the one removal.
            if (button) Destroy(button.Get());
        })
        .AddTo(this);
}

void EventPassengerCallEventButton::OnCreate() {
    const Ref<AirportData> airport = Airport::Current();
    const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
    if (airport && airlines) {
        const std::vector<Ref<Airline>> available = airlines->GetAvailableAirportAirlineList(airport->DatabaseId());
        const Ref<EventPassengerListInfo>& list = EventPassengerManager::Instance().EventPassengerList();
        // The order of the list decides: with entries for airlines A, B and C, and only B and C at
        // this airport, B's entry is taken. Without a match _config stays null, and OnClick then
        // refuses each tap.
        for (const Ref<EventPassengerInfo>& info :
             list ? list->EventPassengers() : std::vector<Ref<EventPassengerInfo>>{}) {
            if (std::ranges::any_of(available,
                                    [&](const Ref<Airline>& airline) { return airline == info->Airline(); })) {
                _config = info;
                break;
            }
        }
    }
    if (_config && _iconImage && _config->ButtonSprite()) _iconImage->SetSprite(_config->ButtonSprite());
    CallEventButton::OnCreate();
}

void EventPassengerCallEventButton::Initialize() {
    _origin = AdOrigin::EventPassengerCall;
    if (_config) _ad = VelkorAdManager::Register(_config->AdData(), _origin);
}

void EventPassengerCallEventButton::OnEnable() {
    CallEventButton::OnEnable();
    // The check is repeated after the ad, because the passenger who was eligible at the tap may be
    // gone by now.
    _seen = RewardedAdSeen().DelayFrame(1).Subscribe([this] {
        if (Check()) Spawn();
    });
}

void EventPassengerCallEventButton::OnDisable() {
    CallEventButton::OnDisable();
    _seen.Dispose();
}

// Asks the manager and shows a message on refusal, so it belongs to a player's action. OfferHolds
// asks the same question silently.
bool EventPassengerCallEventButton::Check() {
    switch (EventPassengerManager::Instance().CanBeManuallySpawned()) {
        case CanBeSpawnedResult::CanBeSpawned: return true;
        case CanBeSpawnedResult::AlreadyActive:
            MicroMessageUI::Instance()->DisplayMessage(Translations::Translate("Event/Passenger/AlreadyActive"));
            return false;
        default:
            MicroMessageUI::Instance()->DisplayMessage(Translations::Translate("Event/Passenger/NoEligiblePassenger"));
            return false;
    }
}

bool EventPassengerCallEventButton::OfferHolds() const {
    return EventPassengerManager::Instance().CanBeManuallySpawned() == CanBeSpawnedResult::CanBeSpawned;
}

bool EventPassengerCallEventButton::OnClick() {
    if (!_config || !Check()) return false;
    // The blocking process is added only after the check has passed, so a refused tap leaves none
    // behind.
    GameCatchUpState::AddBlockingProcess(BlockingProcessKey());
    return CallEventButton::OnClick();
}

// Expects _config to be set, and reads it without a test.
void EventPassengerCallEventButton::Spawn() {
    VelkorAnalytics::LogEvent(CallNewEventPassengerTrackingEvent(_config->Airline()->Id()));
    RemoveCatchUpBlockingProcess();
    if (const Ref<AirportData> airport = Airport::Current())
        EventPassengerTriggerPlayerPref::SetLastDateTimeAd(airport->Id(), WallClock::UtcNow());
    EventPassengerManager::Instance().ReplaceEligiblePassenger(*_config->Airline());
    // Comes after the date has been stored, as LastDateTimeAd reads it from there.
    CheckForCooldown();
}

// Without an entry or its ad data the cooldown is 0.
int EventPassengerCallEventButton::BaseCooldown() const {
    return _config && _config->AdData() ? _config->AdData()->CooldownDuration : 0;
}

std::optional<DateTime> EventPassengerCallEventButton::LastDateTimeAd() const {
    const Ref<AirportData> airport = Airport::Current();
    return airport ? EventPassengerTriggerPlayerPref::GetLastDateTimeAd(airport->Id()) : std::nullopt;
}

namespace EventPassengerTriggerPlayerPref {

namespace {

// An airport with the id "abc" gets the key "EventPassenger_Ad_abc". Changing the prefix would
// orphan the dates already stored on devices.
std::string Key(std::string_view airportId) {
    return "EventPassenger_Ad_" + std::string(airportId);
}

}  // namespace

// A missing key and unreadable text give the same answer, no date, so a damaged value counts as no
// earlier call.
std::optional<DateTime> GetLastDateTimeAd(std::string_view airportId) {
    const std::string key = Key(airportId);
    if (!Preferences::HasKey(key)) return std::nullopt;
    const std::optional<DateTime> date = ParseDateTime(Preferences::GetString(key));
    if (!date) return std::nullopt;
    // A date without a zone is taken as UTC, the form in which SetLastDateTimeAd writes it: a
    // stored 12:00 stays 12:00 whatever the device's offset.
    return (date->Kind() == DateTimeKind::Unspecified ? date->WithKind(DateTimeKind::Utc) : *date).ToUniversalTime();
}

void SetLastDateTimeAd(std::string_view airportId, DateTime date) {
    // UTC and invariant text keep the stored form independent of the device's time zone and
    // language.
    Preferences::SetString(Key(airportId), ToInvariantText(date.ToUniversalTime()));
}

}  // namespace EventPassengerTriggerPlayerPref

}  // namespace paxhaven
