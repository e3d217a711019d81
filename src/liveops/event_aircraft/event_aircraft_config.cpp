/*
 * Turns the remote key's JSON into dates per airport, loads the asset bundles of the airports
 * whose dates hold now, and makes or destroys scene objects by those dates. Data goes from
 * GetConfig through OnConfigLoaded into a map keyed by game airport id, which the library then
 * reads to fill its two bundle dictionaries. The behaviours that depend on the event look these up
 * once, at their start or when the game is ready, so the load has to be done before them. From
 * then on they follow the clock through DateRangeExtension. A configuration that cannot be parsed
 * is logged and leaves no airport with an event.
 */
#include "liveops/event_aircraft/event_aircraft_config.h"

#include "app/config/airport_data.h"
#include "app/config/config_images.h"
#include "app/content/remote_assets_initializer.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "engine/animation/spline_container.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/parse.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "foundation/assets/remote_asset_utils.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/stream_timers.h"
#include "liveops/event_aircraft/click_rewards.h"
#include "liveops/event_aircraft/event_aircraft.h"
#include "services/ads/ad.h"
#include "services/remote/remote_config_manager.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

using EventAircraftRemoteConfig::EventAircraftJson;
using EventAircraftRemoteConfig::EventAircraftPerAirportJson;

REFLECT(EventAircraftPerAirportJson, airport_id, thematic_bundle_key, start_date, end_date);
REFLECT(EventAircraftJson, airports);
REFLECT(EventAircraftTriggerConfig, _miniGameDurationInSeconds, _miniGameClosingDuration, _cooldownInMinutes,
        _delayInSeconds, _maxClickCount);
REFLECT(EventAircraftMovementConfig, _moveSpeed, _maxRollDegree, _previsionTime, _rollSpeed, _rollStrength,
        _freezeOrientationX, _stoppingDistance);
REFLECT(EventAircraftAirportBundleConfig, OPTIONAL(_adData), OPTIONAL(_onClickRewardConfig), _triggerConfig,
        _movementConfig);
REFLECT(EventAircraftThematicBundleConfig, _rewardImageUrl, _aircraft, OPTIONAL(_iconSprite));
// No field is listed, as the map is filled at run time from the remote key.
REFLECT(EventAircraftData);
REFLECT(EventAircraftLibrary, _data);
REFLECT(EventAircraftLoader, _library);
REFLECT(DestroyWhenEventAircraftInactive, _data);
REFLECT(InstantiateWhenEventAircraftActive, _template, _data, _library);
REFLECT(InstantiateWhenOpenScreenElement, _screenElement, _panelTemplate, _parent);
REFLECT(LoadAssetsDebugButton);

namespace EventAircraftRemoteConfig {

DateTime ParseDate(std::string_view text) {
    const std::optional<DateTime> date =
        ParseDateTimeExact(text, EventAircraftPerAirportJson::DateFormat, DateTimeKind::Utc);
    if (!date)
        throw FormatError(fmt::format("\"{}\" is not written as {}", text, EventAircraftPerAirportJson::DateFormat));
    return date->WithKind(DateTimeKind::Utc);
}

DateTime EventAircraftPerAirportJson::StartDate() const {
    return ParseDate(start_date);
}

DateTime EventAircraftPerAirportJson::EndDate() const {
    return ParseDate(end_date);
}

// An empty text and "{}" both mean that no event is configured, so they give none without an error
// in the log. Text that fails to parse gives none too, but is logged.
std::optional<EventAircraftJson> SelectJson(const std::string& json) {
    if (json.empty() || json == "{}") return std::nullopt;
    try {
        return FromJson<EventAircraftJson>(json);
    } catch (const std::exception& error) {
        Logs::EventAircraft.Error().Write("{} cannot be read: {}", RemoteConfigName, error.what());
        return std::nullopt;
    }
}

Observable<std::optional<EventAircraftJson>> GetConfig() {
    return RemoteConfigManager::ObserveRemoteConfigRetrieved().Select([](const Ptr<RuntimeConfig>& config) {
        Logs::EventAircraft.Write("ObserveRemoteRuntimeConfig");
        // The "{}" default makes an absent key take the quiet path of SelectJson.
        return SelectJson(config->GetJson(RemoteConfigName, "{}"));
    });
}

}  // namespace EventAircraftRemoteConfig

// Both dates are parsed here, once, so a badly written one throws from the constructor and the
// getters cannot fail later. OnConfigLoaded relies on this to reject the configuration while it is
// being read.
EventAircraftAirportData::EventAircraftAirportData(const EventAircraftPerAirportJson& json)
    : _airportLabel(json.airport_id),
      _thematicBundleKey(json.thematic_bundle_key),
      _startDate(json.StartDate()),
      _endDate(json.EndDate()) {}

namespace DateRangeExtension {

// Both ends count as inside: for a range from 10:00 to 12:00, 12:00 sharp is InRange and any later
// instant is After. A range whose dates throw is logged and treated as passed, so it never
// activates.
CompareDate CompareWithNow(const IDateRange* range) {
    if (!range) return CompareDate::After;
    try {
        const DateTime now = WallClock::UtcNow();
        if (now < range->StartDate()) return CompareDate::Before;
        return now <= range->EndDate() ? CompareDate::InRange : CompareDate::After;
    } catch (const std::exception& error) {
        Logs::EventAircraft.Error().Write("The event aircraft's dates cannot be read: {}", error.what());
        return CompareDate::After;
    }
}

bool IsActive(const IDateRange* range) {
    return CompareWithNow(range) == CompareDate::InRange;
}

// The comparison is taken when this is called, not when the result is subscribed to. A null range
// compares as After, the one case below that does not dereference it.
Observable<bool> ObserveIsActive(const IDateRange* range) {
    return ObserveDateRange(range, CompareWithNow(range));
}

Observable<bool> ObserveDateRange(const IDateRange* range, CompareDate compare) {
    // Each boundary is measured from when its wait begins, after the one before it.
    const auto at = [](DateTime date, bool value) {
        // Defer reads the clock at subscription, and Concat subscribes to a wait only after the
        // previous one has completed. With a start in 1 hour and an end in 3, the second wait is
        // thus measured at the start and lasts 2 hours; measured up front, it would last 3 and end
        // the event an hour late. The dates are captured by value, so the range itself is not
        // needed once the stream is built.
        return Observable<bool>::Defer([date, value] {
            return DueTimeObservable(date, WallClock::UtcNow()).Select([value](Unit) { return value; });
        });
    };
    switch (compare) {
        case CompareDate::After: return Observable<bool>::Return(false);
        case CompareDate::InRange: return Observable<bool>::Return(true).Concat(at(range->EndDate(), false));
        case CompareDate::Before:
            return Observable<bool>::Return(false)
                .Concat(at(range->StartDate(), true))
                .Concat(at(range->EndDate(), false));
    }
    // Reached only by a value outside the three enumerators.
    throw std::out_of_range("unknown date comparison");
}

}  // namespace DateRangeExtension

namespace EventAircraftIdHelper {

// Lowers the first letter and adds the suffix: "Faro" becomes "faro_airport". An empty label stays
// empty and gets no suffix.
std::string GetGameAirportId(std::string_view label) {
    if (label.empty()) return std::string(label);
    std::string id(label);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    id[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[0])));
    return id + Suffix;
}

// The way back: "faro_airport" is cut at position 4 and becomes "Faro". An id without the suffix
// only has its first letter raised.
std::string GetAirportLabel(std::string_view airportId) {
    if (airportId.empty()) return std::string(airportId);
    std::string label(airportId);
    // A suffix at position 0 is not cut, as that would leave an empty label with no first letter
    // to raise.
    if (const size_t suffix = label.find(Suffix); suffix != std::string::npos && suffix > 0) label.resize(suffix);
    label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

}  // namespace EventAircraftIdHelper

// Both limits are strict: with a cooldown of 30 minutes, exactly 30 minutes since the last spawn
// is still too early. The cooldown counts from the last spawn in minutes, the delay from the
// session's start in seconds.
bool EventAircraftTriggerConfig::CanSpawn(DateTime startSessionTime, DateTime currentDate,
                                          DateTime lastSpawnDate) const {
    return (currentDate - lastSpawnDate).TotalMinutes() > _cooldownInMinutes &&
           (currentDate - startSessionTime).TotalSeconds() > _delayInSeconds;
}

Observable<Ref<FollowEngineSplineBehaviour>> EventAircraftTriggerConfig::SpawnAsync(
    const AssetReference<>& aircraftTemplate, const Ref<EventAircraftMovementConfig>& movement, Transform* parent,
    const std::vector<Ref<SplineContainer>>& splines) {
    // The aircraft arrives later, so the movement and the list of splines are captured by value.
    // The config is captured as a bare pointer and has to outlive the wait.
    return RemoteAssetUtils::InstantiateAsync(aircraftTemplate, parent)
        .Select([this, movement, splines](const Ref<SceneObject>& aircraft) {
            return SetupAircraft(aircraft, movement, splines);
        });
}

Ref<FollowEngineSplineBehaviour> EventAircraftTriggerConfig::SetupAircraft(
    const Ref<SceneObject>& aircraft, const Ref<EventAircraftMovementConfig>& movement,
    const std::vector<Ref<SplineContainer>>& splines) {
    const Ref<FollowEngineSplineBehaviour> flight = aircraft->GetComponent<FollowEngineSplineBehaviour>();
    // Without the flight component the result is null. Without splines the aircraft is returned
    // where it was made, and its flight is not initialized.
    if (!flight || splines.empty()) return flight;
    const Ref<SplineContainer>& spline = splines.at(_random.Range(0, static_cast<int>(splines.size())));
    // Position 0 is the start of the path, which matches the false passed for backward on the next
    // line.
    aircraft->GetTransform().SetPosition(spline->EvaluatePosition(0));
    flight->Initialize(movement, spline, false);
    return flight;
}

std::string EventAircraftThematicBundleConfig::RewardImageUrl() const {
    return BucketImageUrl(_rewardImageUrl);
}

Observable<Unit> EventAircraftData::LoadConfig() {
    // Only the first configuration is taken, so a later fetch does not change the map until
    // LoadConfig is subscribed to again. The map is filled inside Select, before the value goes
    // out, so a subscriber can read it at once.
    return EventAircraftRemoteConfig::GetConfig().Take(1).Select(
        [this](const std::optional<EventAircraftJson>& config) {
            OnConfigLoaded(config);
            return Unit{};
        });
}

// Replaces the whole map. No configuration is a valid outcome that leaves it empty and gives true.
bool EventAircraftData::OnConfigLoaded(const std::optional<EventAircraftJson>& config) {
    _configPerAirport.clear();
    _usable = true;
    if (!config) return true;
    try {
        for (const EventAircraftPerAirportJson& entry : config->airports) {
            const std::string id = EventAircraftIdHelper::GetGameAirportId(entry.airport_id);
            // Duplicates are compared by the derived id, so "Faro" and "faro" clash: both give
            // "faro_airport".
            if (_configPerAirport.contains(id)) throw FormatError("the airport " + id + " is named twice");
            _configPerAirport.emplace(id, Make<EventAircraftAirportData>(entry));
        }
    } catch (const std::exception& error) {
        Logs::EventAircraft.Error().Write("{} cannot be used: {}", EventAircraftRemoteConfig::RemoteConfigName,
                                          error.what());
        // Entries read before the bad one are dropped too, so the map holds either the whole
        // configuration or nothing.
        _configPerAirport.clear();
        _usable = false;
    }
    return _usable;
}

// Empties both dictionaries first, so FliesOver is false for every airport until its bundles have
// come in again.
void EventAircraftLibrary::Load() {
    _airportIdToAirportBundles.Clear();
    _airportIdToThematicBundles.Clear();
    _disposable.Add(_data->LoadConfig().Subscribe([this] { LoadBundles(); }));
}

// The dates are compared with the clock at each call, so this turns false when the event ends even
// though the bundles stay in the dictionaries.
bool EventAircraftLibrary::FliesOver(const std::string& airportId) const {
    const auto found = _data->ConfigPerAirport().find(airportId);
    return found != _data->ConfigPerAirport().end() && DateRangeExtension::IsActive(found->second.get()) &&
           _airportIdToAirportBundles.ContainsKey(airportId) && _airportIdToThematicBundles.ContainsKey(airportId);
}

void EventAircraftLibrary::LoadBundles() {
    for (const auto& [airportId, data] : _data->ConfigPerAirport()) {
        // Judged once per load: an airport whose event has not begun at this moment gets no
        // bundles from this pass.
        if (DateRangeExtension::CompareWithNow(data.get()) != CompareDate::InRange) continue;
        const auto airport = RemoteAssetUtils::LoadAssetsUsingLegacy<EventAircraftAirportBundleConfig>(
            {EventAircraftBundleLabel, ConfigBundleLabel, data->AirportLabel()});
        const auto thematic = RemoteAssetUtils::LoadAssetsUsingLegacy<EventAircraftThematicBundleConfig>(
            {EventAircraftBundleLabel, ConfigBundleLabel, data->ThematicBundleKey()});
        // CombineLatest holds back until both bundles have arrived, and emits again if either
        // label set yields another asset. The id is copied into the callback because the loop's
        // reference to the map's key may be gone by then.
        _disposable.Add(CombineLatest(airport, thematic)
                            .Subscribe([this, id = airportId](const Ref<EventAircraftAirportBundleConfig>& rules,
                                                              const Ref<EventAircraftThematicBundleConfig>& look) {
                                FillDictionary(id, rules, look);
                            }));
    }
}

void EventAircraftLibrary::FillDictionary(const std::string& airportId,
                                          const Ref<EventAircraftAirportBundleConfig>& airport,
                                          const Ref<EventAircraftThematicBundleConfig>& thematic) {
    // The first complete pair wins and later ones are ignored. Checking one dictionary is enough
    // because the two are filled and cleared together; keep it so, or the rules and the look may
    // come apart.
    if (!airport || !thematic || _airportIdToAirportBundles.ContainsKey(airportId)) return;
    _airportIdToAirportBundles.Add(airportId, airport);
    _airportIdToThematicBundles.Add(airportId, thematic);
}

void EventAircraftLoader::OnStart() {
    const Ref<RemoteAssetsInitializer>& remote = RemoteAssetsInitializer::Instance();
    // A scene without the initializer does not wait for remote content and goes straight on to
    // waiting for the airport.
    const Observable<Unit> ready = remote ? remote->ObserveInitialized() : Observable<Unit>::Return({});
    // Before the game is ready, so that what waits for it finds the bundles of a running event.
    ready.SelectMany([] { return GameInitializationStatus::ObserveAirportLoaded(); })
        .Take(1)
        .Subscribe([this] { _library->Load(); })
        .AddTo(this);
}

// With no current airport, or none listed for it, the object stays. The map is read only here, so
// it must be filled by now for the end to be noticed.
void DestroyWhenEventAircraftInactive::OnStart() {
    const Ref<AirportData> airport = Airport::Current();
    const auto found = airport ? _data->ConfigPerAirport().find(airport->Id()) : _data->ConfigPerAirport().end();
    if (found == _data->ConfigPerAirport().end()) return;
    // The first false is enough, and an event that has not begun yet starts with false, so the
    // object goes at once in that case as well as at the end.
    DateRangeExtension::ObserveIsActive(found->second.get())
        .WhereFalse()
        .Take(1)
        .Subscribe([this] { Destroy(&GetSceneObject()); })
        .AddTo(this);
}

// The bundles are checked once, so a pair that arrives later does not bring the template out.
void InstantiateWhenEventAircraftActive::OnGameReady() {
    const Ref<AirportData> airport = Airport::Current();
    if (!airport) return;
    const auto found = _data->ConfigPerAirport().find(airport->Id());
    if (found == _data->ConfigPerAirport().end() || !_library->AirportIdToAirportBundles().ContainsKey(airport->Id()) ||
        !_library->AirportIdToThematicBundles().ContainsKey(airport->Id()))
        return;
    // Take(1) makes at most one copy for each call, at once if the event is running. Its removal
    // at the event's end is not handled here.
    DateRangeExtension::ObserveIsActive(found->second.get())
        .WhereTrue()
        .Take(1)
        .Subscribe([this] { Instantiate(_template, &GetTransform()); })
        .AddTo(this);
}

void InstantiateWhenOpenScreenElement::OnCreate() {
    _screenElement->IsInStack()
        .Subscribe([this](bool inStack) {
            // The held reference doubles as the state: a repeated true makes no second panel, and
            // a repeated false destroys nothing. Resetting it after Destroy lets the next opening
            // make a fresh panel.
            if (inStack && !_instantiatePanel) {
                _instantiatePanel = Instantiate(_panelTemplate, _parent.Get());
            } else if (!inStack && _instantiatePanel) {
                Destroy(_instantiatePanel);
                _instantiatePanel = nullptr;
            }
        })
        .AddTo(this);
}

// The result is only logged and does not enter the library's dictionaries, so pressing this does
// not make the aircraft available.
void LoadAssetsDebugButton::OnClick() {
    RemoteAssetUtils::LoadAssetsUsingLegacy<EventAircraftAirportBundleConfig>(
        {EventAircraftLibrary::EventAircraftBundleLabel, EventAircraftLibrary::ConfigBundleLabel, "Beauvais"})
        .Subscribe([](const Ref<EventAircraftAirportBundleConfig>&) { Logs::EventAircraft.Write("Loaded"); })
        .AddTo(this);
}

}  // namespace paxhaven
