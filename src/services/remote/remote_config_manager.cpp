/*
 * Fetches the remote configuration, writes the start-up keys into the game data and passes other
 * keys on to subscribers as raw text. `RetrieveRemoteConfig` sets the order: first the bucket
 * settings, then the general configuration, then the keys one by one, and last the wait for the
 * remote assets. The results sit in one shared `State`, behind the static accessors. Reading a key
 * is guarded, so a bad value costs only that key.
 */
#include "services/remote/remote_config_manager.h"

#include "app/config/settings/planning_settings.h"
#include "app/content/game_data_initializer.h"
#include "app/content/remote_assets_initializer.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reactive/subject.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "platform/service_settings.h"

namespace paxhaven {

REFLECT(CcdConfig, bucketId, bucketName, badgeName);

namespace {

struct State {
    std::optional<CcdConfig> ccd;
    ReactiveProperty<Ptr<RuntimeConfig>> config;
    ReactiveProperty<bool> minimumVersionLoaded, skipTimeFetched, savingIndebtedFetched;
    Subject<std::string> loadingConfig, shopEvents, screenBlockByLevel, localizationUrl;
};

Static<State> state;

struct IdList {
    REFLECTED(IdList) REFLECT_HERE(_items);

    // Optional, so that a list without items can be told apart from one that is empty.
    std::optional<std::vector<std::string>> _items;
};

/// What goes wrong with one key must not keep the others from being read.
void Guarded(const std::string& key, const Action& apply) {
    try {
        apply();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[LiveOps] The remote config key \"{}\" is skipped: {}", key, error.what()));
    }
}

template <class T>
T Read(const RuntimeConfig& config, const std::string& key, T builtIn = {}) {
    // Assigned only once the whole value has been parsed; if reading or parsing throws, the
    // caller's built-in value is returned unchanged.
    Guarded(key, [&] { builtIn = FromJson<T>(config.GetJson(key)); });
    return builtIn;
}

void ProcessList(const RuntimeConfig& config, const std::string& key, tools::StringListVariable& list) {
    // A missing or malformed list leaves the built-in items alone, whereas a list that is present
    // but empty clears them.
    if (const auto items = Read<IdList>(config, key)._items) list.Items() = *items;
}

void Publish(const RuntimeConfig& config, const std::string& key, const Subject<std::string>& subject,
             const char* fallback = "{}") {
    // Subscribers run inside the guard too: if one throws, the error is logged under this key and
    // the next key is still processed.
    Guarded(key, [&] { subject.OnNext(config.GetString(key, fallback)); });
}

void ProcessAutoPlanningConfig(const RuntimeConfig& config, AutoPlanningConfig& autoPlanning) {
    const std::string text = config.GetJson("auto_planning_config");
    // Both forms count as no configuration, and the present settings stay in use. The same holds
    // when parsing fails below, which is logged with the auto-planning messages instead of the
    // general ones.
    if (text.empty() || text == "{}") {
        return Logs::AutoPlanning.Warning().Write("No auto-planning config found in Remote Config. Using fallback.");
    }
    try {
        autoPlanning.ApplyRemoteConfig(FromJson<AutoPlanningRemoteData>(text));
    } catch (const std::exception& error) {
        Logs::AutoPlanning.Error().Write("Failed to parse AutoPlanningConfig from RemoteConfig: {}", error.what());
    }
}

void ProcessKeys(const RuntimeConfig& config, GameDataInitializer& game) {
    // Each read falls back to the game's current value, so one malformed key leaves its own list
    // as it was while the other two are still updated.
    game.UpdateAirlinesInfo(Read(config, "airport_airlines_playable", game.PlayableAirlineIdsByAirport),
                            Read(config, "airport_airlines_unlockable", game.UnlockableAirlineIdsByAirport),
                            Read(config, "airport_airlines_highlighted", game.HighlightedAirlineIds));
    ProcessList(config, "available_funnels", *game.AvailableFunnelIds());
    ProcessList(config, "remote_airlines", *game.RemoteAirlines());
    ProcessList(config, "remote_airports", *game.RemoteAirports());
    Publish(config, "loading_config", state->loadingConfig);
    Publish(config, "shop_events", state->shopEvents);
    ProcessAutoPlanningConfig(config, *game.GetAutoPlanningConfig());
    Publish(config, "localization_url", state->localizationUrl, "");
    // An absent key gives 0 without an error; a malformed one gives 0 as well, but is logged by
    // `Read`.
    const auto version = [&](const std::string& key) { return config.HasKey(key) ? Read<int>(config, key) : 0; };
    game.SetMinimumVersionRecommended(version("minimum_version_recommended"));
    game.SetMinimumVersionForced(version("minimum_version_forced"));
    // Raised only after both versions are set, so whoever waits for it doesn't read stale numbers.
    state->minimumVersionLoaded.SetValue(true);
}

}  // namespace

Task<> GameServicesInitialization::Initialize() {
    co_await IRemoteConfigService::Instance().Initialize("production");
}

Observable<Unit> GameServiceAuthentication::Authenticate() {
    IRemoteConfigService& service = IRemoteConfigService::Instance();
    // Checked when the function is called, not when the result is subscribed to.
    if (!service.IsSignedIn())
        return service.SignInAnonymously().Do([] { Log::Info("Signed in to the game services."); });
    Log::Info("The player is already signed in to the game services.");
    return Observable<Unit>::Return();
}

std::string RemoteAssetsRuntimeConfig::BucketId() {
    // An empty id counts as missing.
    return state->ccd && !state->ccd->bucketId.empty() ? state->ccd->bucketId : ServiceSettings::Get().DefaultBucketId;
}

std::string RemoteAssetsRuntimeConfig::BadgeName() {
    // Falls back independently of the bucket id: a configuration with an id but no badge uses its
    // own bucket with "latest".
    return state->ccd && !state->ccd->badgeName.empty() ? state->ccd->badgeName : "latest";
}

Task<> RemoteConfigManager::RetrieveCcdConfig() {
    IRemoteConfigService& service = IRemoteConfigService::Instance();
    co_await service.Fetch({}, "ccd");
    // Clears the result of an earlier fetch, which would otherwise survive when the key has since
    // been removed.
    state->ccd.reset();
    // A malformed value leaves an empty `CcdConfig` rather than none; its empty fields then lead
    // to the built-in bucket and badge.
    if (service.AppConfig()->HasKey("CCD_CONFIG_KEY"))
        state->ccd = Read<CcdConfig>(*service.AppConfig(), "CCD_CONFIG_KEY");
}

Task<> RemoteConfigManager::RetrieveRemoteConfig() {
    Log::Info("[LiveOps] Fetching remote config...");
    co_await RetrieveCcdConfig();
    co_await IRemoteConfigService::Instance().Fetch();
    const Ptr<RuntimeConfig> config = IRemoteConfigService::Instance().AppConfig();
    // Observers get the configuration before its keys are applied to the game data. The guard
    // keeps an observer that throws from stopping `ProcessKeys`.
    RunGuarded([&] { state->config.SetValue(config); }, "remote config");
    ProcessKeys(*config, *GameDataInitializer::Instance());
    Log::Info("[LiveOps] Remote config successfully fetched!");
    Publish(*config, "screen_block_by_level", state->screenBlockByLevel);
    // Comes after `ProcessKeys`, so the remote airline and airport lists are already filled in
    // when the wait begins.
    co_await RemoteAssetsInitializer::Instance()->ObserveInitialized();
}

Task<> RemoteConfigManager::RetrieveAirportRemoteConfig(std::string airportId) {
    // Only fetches: the start-up keys are not applied again. The id is taken by value because the
    // coroutine can outlast the caller's string.
    co_await IRemoteConfigService::Instance().Fetch({airportId});
}

// Writable: a change made through this reference decides what `BucketId` and `BadgeName` return
// next.
std::optional<CcdConfig>& RemoteConfigManager::GetCcdConfig() {
    return state->ccd;
}

ReadOnlyReactiveProperty<Ptr<RuntimeConfig>> RemoteConfigManager::GetRuntimeConfig() {
    return state->config;
}

ReadOnlyReactiveProperty<bool> RemoteConfigManager::MinimumAppVersionLoaded() {
    return state->minimumVersionLoaded;
}

ReactiveProperty<bool>& RemoteConfigManager::SkipTimeConfigFetched() {
    return state->skipTimeFetched;
}

ReactiveProperty<bool>& RemoteConfigManager::SavingIndebtedPlayersConfigFetched() {
    return state->savingIndebtedFetched;
}

Observable<std::string> RemoteConfigManager::LoadingConfigUpdatedSubject() {
    return state->loadingConfig;
}

Observable<std::string> RemoteConfigManager::ShopEventsUpdatedSubject() {
    return state->shopEvents;
}

Observable<std::string> RemoteConfigManager::ScreenBlockByLevel() {
    return state->screenBlockByLevel;
}

Observable<std::string> RemoteConfigManager::LocalizationUrlSubject() {
    return state->localizationUrl;
}

}  // namespace paxhaven
