#include "liveops/event_aircraft/event_aircraft_spawn.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/locale/format.h"
#include "engine/locale/parse.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/time/times.h"
#include "liveops/event_aircraft/event_aircraft.h"
#include "liveops/event_aircraft/event_aircraft_config.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/ads/ad.h"
#include "services/ads/velkor_ad_manager.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/catch_up/game_catch_up.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/hover_label.h"

namespace paxhaven {

REFLECT(EventAircraftTriggerSpawn, _library, _data);
REFLECT(CallEventButton, _timer, _panelTimer, OPTIONAL(_panelOffer), OPTIONAL(_hover), OPTIONAL(_iconImage));
REFLECT(CallNewEventAircraftButton, _config);
REFLECT(GoToEventAircraftRedirectionAction);

namespace {

constexpr char kDateFormat[] = "MM/dd/yyyy HH:mm:ss";

/// How many times a player was sent to the jet's call button.
int jetPointOuts = 0;

std::string AirportIdOrNone() {
    const Ref<AirportData> airport = Airport::Current();
    return airport ? airport->Id() : std::string();
}

}  // namespace

namespace EventAircraftTriggerPlayerPref {

std::string GetSpawnKey(std::string_view eventAircraftKey) {
    return std::string(EventAircraftPrefix) + SpawnPrefix + std::string(eventAircraftKey);
}

std::string GetAdKey(std::string_view eventAircraftKey) {
    return std::string(EventAircraftPrefix) + AdPrefix + std::string(eventAircraftKey);
}

std::optional<DateTime> GetLastDateTimeSpawn(std::string_view key) {
    return GetDatePlayerPref(GetSpawnKey(key));
}

std::optional<DateTime> GetLastDateTimeAd(std::string_view key) {
    return GetDatePlayerPref(GetAdKey(key));
}

void SetLastDateTimeSpawn(std::string_view key, DateTime dateTime) {
    SetDate(GetSpawnKey(key), dateTime);
}

void SetLastDateTimeAd(std::string_view key, DateTime dateTime) {
    SetDate(GetAdKey(key), dateTime);
}

std::optional<DateTime> GetDatePlayerPref(const std::string& prefKey) {
    if (!Preferences::HasKey(prefKey)) return std::nullopt;
    return GetDateTimeFromString(Preferences::GetString(prefKey));
}

void SetDate(const std::string& prefKey, DateTime dateTime) {
    Preferences::SetString(prefKey,
                           FormatInvariant("{0:" + std::string(kDateFormat) + "}", dateTime.ToUniversalTime()));
}

std::optional<DateTime> GetDateTimeFromString(std::string_view text) {
    return ParseDateTimeExact(text, kDateFormat, DateTimeKind::Utc);
}

}  // namespace EventAircraftTriggerPlayerPref

void EventAircraftTriggerSpawn::OnGameReady() {
    _startSessionDate = WallClock::UtcNow();
    PrepareSchedule();
    _library->AirportIdToAirportBundles().ObserveCountChanged().Subscribe([this] { PrepareSchedule(); }).AddTo(this);
    _library->AirportIdToThematicBundles().ObserveCountChanged().Subscribe([this] { PrepareSchedule(); }).AddTo(this);
}

void EventAircraftTriggerSpawn::PrepareSchedule() {
    const std::string airportId = AirportIdOrNone();
    const auto& perAirport = _data->ConfigPerAirport();
    if (!perAirport.contains(airportId) || !_library->AirportIdToAirportBundles().ContainsKey(airportId) ||
        !_library->AirportIdToThematicBundles().ContainsKey(airportId))
        return;
    const EventAircraftAirportData* range = perAirport.at(airportId).get();
    _intervalDisposable = DateRangeExtension::ObserveDateRange(range, CompareDate::InRange)
                              .DistinctUntilChanged()
                              .SelectSwitch([](bool active) {
                                  return active
                                             ? Interval(TimeSpan::Zero(), TimeSpan::FromMinutes(1), TimeBase::Unscaled)
                                             : Observable<Unit>::Never();
                              })
                              .Subscribe([this, airportId] { Tick(airportId); });
}

void EventAircraftTriggerSpawn::Tick(const std::string& airportId) {
    const auto& rules = _library->AirportIdToAirportBundles();
    const auto& looks = _library->AirportIdToThematicBundles();
    if (!rules.ContainsKey(airportId) || !looks.ContainsKey(airportId)) return;
    const Ref<EventAircraftAirportBundleConfig> airportBundle = rules.Items().at(airportId);
    if (!CheckIfCanSpawn(*airportBundle->TriggerConfig())) return;
    EventAircraftTriggerPlayerPref::SetLastDateTimeSpawn(airportId, WallClock::UtcNow());
    EventAircraftManager::Instance()->Spawn(airportBundle, looks.Items().at(airportId)).Subscribe().AddTo(this);
}

bool EventAircraftTriggerSpawn::CheckIfCanSpawn(const EventAircraftTriggerConfig& triggerConfig) const {
    if (!Airport::Loaded() || !GameInitializationStatus::GameReady().Value()) return false;
    const Ref<EventAircraftManager>& manager = EventAircraftManager::Instance();
    if (!manager || manager->IsRunning()) return false;
    return triggerConfig.CanSpawn(_startSessionDate, WallClock::UtcNow(), GetLastSpawnDate(triggerConfig));
}

DateTime EventAircraftTriggerSpawn::GetLastSpawnDate(const EventAircraftTriggerConfig& triggerConfig) {
    const std::string airportId = AirportIdOrNone();
    if (const auto last = EventAircraftTriggerPlayerPref::GetLastDateTimeSpawn(airportId)) return *last;
    const DateTime first = WallClock::UtcNow() + triggerConfig.Cooldown();
    EventAircraftTriggerPlayerPref::SetLastDateTimeSpawn(airportId, first);
    return first;
}

void CallEventButton::OnEnable() {
    CheckForCooldown();
}

void CallEventButton::OnDisable() {
    _cooldownDisposable.Dispose();
}

void CallEventButton::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) CheckForCooldown();
}

void CallEventButton::Update() {
    // The offer waits, unspent, while a window or a popup covers the airport, and for as long as the ad could not
    // bring what it says.
    if (OverTheAirport() && _offerSecondsLeft > 0 && OfferHolds())
        _offerSecondsLeft = std::max(0.0F, _offerSecondsLeft - Time::UnscaledDeltaTime());
    const bool coolingDown = IsInCooldown(GetCooldownTimeSpanEllapsed());
    RefreshButtonState(!coolingDown && !FunnelManager::IsInProgress());
    // The time shows only while it is counted down: a tutorial that holds the button back has no end to count to,
    // and its last figure would stand still.
    if (_panelTimer && !coolingDown) _panelTimer->SetActive(false);
}

bool CallEventButton::OverTheAirport() {
    const Ref<UIManager>& ui = UIManager::Instance();
    return ui && ui->HomePageElement() && ui->HomePageElement()->IsForeground().Value();
}

void CallEventButton::RefreshButtonState(bool isActive) {
    if (_panelTimer) _panelTimer->SetActive(!isActive);
    // What the ad brings is said by itself once, the first time the button is ready, then folds away: standing over
    // the view it would cover the bubbles beneath it, and a button that the tutorial's steps and its cooldowns take
    // back and give again is ready many times. The mark on its corner stays.
    constexpr float kOfferSeconds = 8;
    // Said in one piece: a tutorial that takes the button back meanwhile ends it, rather than have it come again.
    if (!isActive && _offerSecondsLeft < kOfferSeconds) _offerSecondsLeft = 0;
    // A player sent to it is told again; while it waits, the time it waits for already stands beside it.
    if (isActive && (!_offerSaid || _pointOutsAnswered != PointOuts())) {
        _offerSecondsLeft = kOfferSeconds;
        _offerSaid = true;
    }
    _pointOutsAnswered = PointOuts();
    // A mouse that rests on the button reads it again, as the HUD's other icon buttons name what they do.
    const bool asked = _hover && _hover->Rested();
    // Said by itself, it is read over the airport: a window or a popup over it holds it back, where it showed dimmed
    // under the news, or peeked out from under the calendar, and its seconds did not run.
    const bool said = _offerSecondsLeft > 0 && OverTheAirport();
    // Whether the offer holds is asked last: it looks through every passenger in the airport.
    if (_panelOffer) _panelOffer->SetActive(isActive && (said || asked) && OfferHolds());
    GetButton()->SetInteractable(isActive);
    if (isActive && _ad && _timer)
        _timer->SetText(Utils::ToSmartTimeDisplay(_ad->NextRefreshTime() - WallClock::UtcNow()));
}

void CallNewEventAircraftButton::PointOut() {
    ++jetPointOuts;
}

int CallNewEventAircraftButton::PointOuts() const {
    return jetPointOuts;
}

void GoToEventAircraftRedirectionAction::Execute() {
    const Ref<UIManager> manager = UIManager::Instance();
    manager->QuitScreenToHomepage();
    CallNewEventAircraftButton::PointOut();
    if (UIManager::GetCameraView() == CameraView::Exterior) return;
    NextFrame().Subscribe([manager] { manager->SwitchGameView(); }).AddTo(manager);
}

std::optional<TimeSpan> CallEventButton::GetCooldownTimeSpanEllapsed() const {
    const std::optional<DateTime> last = LastDateTimeAd();
    if (!last) return std::nullopt;
    return WallClock::UtcNow() - *last;
}

bool CallEventButton::IsInCooldown(std::optional<TimeSpan> elapsed) const {
    return elapsed && elapsed->TotalSeconds() < BaseCooldown();
}

bool CallEventButton::CheckForCooldown() {
    const std::optional<TimeSpan> elapsed = GetCooldownTimeSpanEllapsed();
    if (!IsInCooldown(elapsed)) {
        RefreshButtonState(true);
        _cooldownDisposable.Dispose();
        return false;
    }
    RefreshButtonState(false);
    const DateTime end = WallClock::UtcNow() + (TimeSpan::FromSeconds(BaseCooldown()) - *elapsed);
    RefreshTimer(end - WallClock::UtcNow());
    _cooldownDisposable = Interval(TimeSpan::FromSeconds(1), TimeBase::Unscaled).Subscribe([this, end] {
        const TimeSpan left = end - WallClock::UtcNow();
        if (left.TotalSeconds() <= 0) {
            _cooldownDisposable.Dispose();
            RefreshButtonState(true);
            return;
        }
        RefreshTimer(left);
    });
    return true;
}

void CallEventButton::RefreshTimer(TimeSpan timeSpan) {
    if (_timer) _timer->SetText(Utils::ToSmartTimeDisplay(timeSpan));
}

void CallEventButton::RemoveCatchUpBlockingProcess() {
    const std::string key = BlockingProcessKey();
    _removeBlockingProcessDisposable =
        DelaySeconds(5, TimeBase::Unscaled).Subscribe([key] { GameCatchUpState::RemoveBlockingProcess(key); });
}

void CallEventButton::OnError(const Error& error) {
    RemoveCatchUpBlockingProcess();
    ShowRewardedAdButton::OnError(error);
}

void CallNewEventAircraftButton::OnCreate() {
    const std::string airport = AirportIdOrNone();
    const auto& rules = _config->AirportIdToAirportBundles();
    const auto& looks = _config->AirportIdToThematicBundles();
    if (rules.ContainsKey(airport)) _airportBundleConfig = rules.Items().at(airport);
    if (looks.ContainsKey(airport)) _thematicBundleConfig = looks.Items().at(airport);
    if (_iconImage && _thematicBundleConfig && _thematicBundleConfig->Icon())
        _iconImage->SetSprite(_thematicBundleConfig->Icon());
    CallEventButton::OnCreate();
}

void CallNewEventAircraftButton::Initialize() {
    _origin = AdOrigin::EventAircraftRecall;
    if (_airportBundleConfig) _ad = VelkorAdManager::Register(_airportBundleConfig->AdData(), _origin);
}

void CallNewEventAircraftButton::OnEnable() {
    CallEventButton::OnEnable();
    _seen = RewardedAdSeen().DelayFrame(1).Subscribe([this] { Spawn(); });
}

void CallNewEventAircraftButton::OnDisable() {
    CallEventButton::OnDisable();
    _seen.Dispose();
}

bool CallNewEventAircraftButton::OnClick() {
    GameCatchUpState::AddBlockingProcess(BlockingProcessKey());
    return CallEventButton::OnClick();
}

void CallNewEventAircraftButton::Spawn() {
    const std::string airport = AirportIdOrNone();
    VelkorAnalytics::LogEvent(CallNewEventAircraftTrackingEvent(airport));
    RemoveCatchUpBlockingProcess();
    const DateTime now = WallClock::UtcNow();
    EventAircraftTriggerPlayerPref::SetLastDateTimeSpawn(airport, now);
    EventAircraftTriggerPlayerPref::SetLastDateTimeAd(airport, now);
    if (!_airportBundleConfig || !_thematicBundleConfig) return;
    _spawning = EventAircraftManager::Instance()
                    ->Spawn(_airportBundleConfig, _thematicBundleConfig)
                    .Subscribe([this](const Ref<SceneObject>&) {
                        EventAircraftManager::Instance()->StartMiniGame("call_button");
                        CheckForCooldown();
                    });
}

int CallNewEventAircraftButton::BaseCooldown() const {
    return _airportBundleConfig && _airportBundleConfig->AdData() ? _airportBundleConfig->AdData()->CooldownDuration
                                                                  : 0;
}

std::optional<DateTime> CallNewEventAircraftButton::LastDateTimeAd() const {
    return EventAircraftTriggerPlayerPref::GetLastDateTimeAd(AirportIdOrNone());
}

}  // namespace paxhaven
