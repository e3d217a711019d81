/*
 * Updates the content catalogs, downloads what the start-up needs and merges the loaded assets
 * into `GameData`. `UpdateAllContent` runs these steps strictly one after the other, as a chain of
 * coroutines that starts on subscription. Failures of the catalog and download requests are
 * rethrown as a CDN exception that names the step, while loading a single airline, airport or
 * event mission key only logs its failure. The download state lives in one shared `Progress`,
 * written by the steps and exposed through read-only properties.
 */
#include "services/remote/content_delivery_network.h"

#include "airlines/liveries/buildable_skin.h"
#include "airlines/liveries/livery.h"
#include "airlines/objectives/contract_objective_data.h"
#include "airlines/partnerships/airline_pass.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/config/settings/progression_settings.h"
#include "app/content/game_data.h"
#include "app/startup/first_loading_text.h"
#include "app/startup/game_initialization_status.h"
#include "devtools/profiler/embedded_profiler.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/reactive/timers.h"
#include "engine/tasks/task.h"
#include "foundation/assets/remote_asset_utils.h"
#include "foundation/failures/startup_exceptions.h"
#include "foundation/logging/logs.h"
#include "platform/remote/content_bucket.h"
#include "progression/missions/mission.h"
#include "services/remote/remote_config_manager.h"
#include "ui/shell/assets/game_asset_cache.h"

namespace paxhaven {

namespace {

using Keys = ContentDeliveryNetwork::Keys;

// The catalog step writes only `key`; the download step writes all four. The public accessors hand
// these out read-only, so other code can follow the progress but not change it.
struct Progress {
    ReactiveProperty<bool> inProgress;
    ReactiveProperty<float> share;
    ReactiveProperty<std::pair<std::int64_t, std::int64_t>> bytes;
    ReactiveProperty<std::string> key;
};

Static<Progress> progress;

// Passes values through untouched and wraps an error in the given exception type, so that whoever
// handles the failure can tell which step broke.
template <class Exception, class T>
Observable<T> FailingAs(const Observable<T>& request) {
    return request.Catch([](const Error& error) { return Observable<T>::Throw(Exception(error)); });
}

// Both parameters are taken by value because the coroutine keeps using them after it has been
// suspended. `run` may itself capture the caller's locals by reference, as long as the caller
// awaits this task at once.
Task<> Measured(std::string step, Function<Task<>()> run) {
    const std::string name = "ContentDeliveryNetwork." + step;
    EmbeddedProfiler::StartMeasure(name);
    // Assumes failure until the end is reached: if `run` throws, `ScopeExit` still stops the
    // measure and reports it as failed.
    bool failed = true;
    const ScopeExit stop([&] { EmbeddedProfiler::StopMeasure(name, failed); });
    co_await run();
    failed = false;
}

// The counterpart of `Measured` for steps that don't suspend. An exception still passes on to the
// caller after the measure is stopped.
void MeasuredNow(std::string_view step, const Action& run) {
    const std::string name = "ContentDeliveryNetwork." + std::string(step);
    EmbeddedProfiler::StartMeasure(name);
    bool failed = true;
    const ScopeExit stop([&] { EmbeddedProfiler::StopMeasure(name, failed); });
    run();
    failed = false;
}

Task<> CheckAndUpdateCatalogs() {
    IContentBucket& bucket = IContentBucket::Instance();
    // The step's text is optional: without a `FirstLoadingText` the key keeps its previous value
    // and the update goes on.
    if (const auto& texts = FirstLoadingText::Instance()) {
        progress->key.SetValue(texts->GetDownloadingStepLocalizedText(DownloadStep::Catalogs));
    }
    const Keys changed = co_await FailingAs<CDNCatalogFetchFailedException>(bucket.CheckForCatalogUpdates());
    // With no changed catalog the step ends here, and the bucket is not initialised again.
    if (changed.empty()) co_return;
    co_await FailingAs<CDNCatalogUpdateFailedException>(bucket.UpdateCatalogs(changed));
    // Changed catalogs need the bucket to be initialised anew. Its id and badge come from the
    // remote configuration if that has been fetched by now, otherwise from the built-in values.
    co_await FailingAs<CDNInitializationFailedException>(
        bucket.Initialize(RemoteAssetsRuntimeConfig::BucketId(), RemoteAssetsRuntimeConfig::BadgeName()));
}

Task<> DownloadMainAssets(Keys airlineKeys, Keys airportKeys) {
    IContentBucket& bucket = IContentBucket::Instance();
    // These labels are requested whatever the player has; the airline and airport keys are added
    // to them.
    Keys keys{"Template",    "Buildable",   "AirlinePassData", "BuildableSkin", "CdnBuildable",    "Truck",
              "Achievement", "SpriteAtlas", "Hangar",          "LogoSmall",     "LogoTransparent", "AudioBanks"};
    keys.insert(keys.end(), airlineKeys.begin(), airlineKeys.end());
    keys.insert(keys.end(), airportKeys.begin(), airportKeys.end());
    // Keys come from remote lists as well as from the fixed one, so some may have nothing
    // published. Those are dropped without a log instead of going into the request, for example an
    // airline key that the bucket doesn't know.
    std::erase_if(keys, [&](const std::string& key) { return !bucket.KnowsKey(key); });
    // Takes down the text that the catalog step put up.
    progress->key.SetValue("");
    if (keys.empty()) co_return;

    const auto report = [](const DownloadStatus& status) {
        progress->inProgress.SetValue(!status.IsDone());
        progress->share.SetValue(status.Percent());
        progress->bytes.SetValue({status.DownloadedBytes, status.TotalBytes});
    };
    // The flag is also lowered when the request ends, because a failed download may never report a
    // status that is done. The share and the byte counts keep their last values.
    co_await FailingAs<CDNContentDownloadFailedException>(bucket.DownloadDependencies(keys))
        .Do(report)
        .DoOnTerminate([] { progress->inProgress.SetValue(false); });
}

/// What has all the labels, or the first as its key and the others as labels. A failure is logged and gives nothing.
template <class T>
std::vector<Ref<T>> LoadAssets(const Keys& keys) {
    std::vector<Ref<T>> assets;
    try {
        assets = Assets::LoadAll<T>(keys);
        // `keys` must hold at least one entry. For {"Mission", "Event"}, `LoadAll` takes what
        // carries both labels, then `Find` looks for the key "Mission" with the label "Event". For
        // a single key the label list is empty.
        const Ref<T> byKey = Assets::Find<T>(keys.front(), Keys(keys.begin() + 1, keys.end()));
        // An asset can be found both ways; the count keeps it from being returned twice.
        if (byKey && std::ranges::count(assets, byKey) == 0) assets.push_back(byKey);
    } catch (const std::exception& error) {
        Logs::CDNClient.Error().Write("Failed to load assets (Keys: {}): {}", Join(keys, ","), error.what());
    }
    // Also written after an error that left nothing, so one failed load can log twice.
    if (assets.empty()) Logs::CDNClient.Warning().Write("Loading {} resulted in empty result.", Join(keys, ","));
    return assets;
}

void LogDuplicate(std::string_view kind, const std::string& name) {
    Logs::CDNClient.Error().Write(
        "{} ({}) already exists in local content.\nPlease fix or I will come to your home and steal a random kitchen "
        "utensil.",
        kind, name);
}

Task<> LoadNewAirlinesAndBuildables(Keys keys) {
    // Lets a frame pass before the loading, which runs without a pause until the buildables are
    // awaited.
    co_await NextFrame();
    std::set<const Airline*> seen;
    auto& airlines = GameData::Get().AllAirlines;
    for (const std::string& key : keys) {
        for (const Ref<Airline>& airline : LoadAssets<Airline>({key})) {
            // One airline can turn up under several keys. Repeats within this run are skipped
            // silently, so the duplicate error is kept for airlines that `GameData` held before.
            if (!seen.insert(airline.Get()).second) continue;
            airlines.Contains(airline) ? LogDuplicate("Airline", airline->Name()) : airlines.Add(airline);
        }
    }
    co_await GameAssetCache::AddAirlineBuildables(keys);
}

Task<> LoadNewAirport(Keys keys) {
    co_await NextFrame();
    auto& airports = GameData::Get().AvailableAirports;
    for (const std::string& key : keys) {
        // The extra label narrows the key to airport data. There is no set of seen airports here,
        // so one that is reachable through two keys is logged as a duplicate the second time.
        for (const Ref<AirportData>& airport : LoadAssets<AirportData>({key, "AirportData"})) {
            std::ranges::count(airports, airport) ? LogDuplicate("Airport", airport->DisplayedName())
                                                  : airports.push_back(airport);
        }
    }
}

/// Each joins the looks of the buildable that its view belongs to, once every buildable is known.
void AddNewBuildableSkins(std::vector<Ref<BuildableSkin>> skins) {
    // Takes over the skins and returns without waiting for the content. The subscription has no
    // owner and is detached, so it outlives the step that made it.
    GameInitializationStatus::ObserveContentLoaded()
        .Subscribe([skins = std::move(skins)] {
            const GameData::Buildables buildables = GameData::AllBuildableConfigurations();
            for (const Ref<BuildableSkin>& skin : skins) {
                const Ref<BuildableViewInfo>& view = skin->GetBuildableView();
                // Matches by view id, not by object, since the skin and the buildable can refer to
                // different instances of the view. A skin without a view matches nothing and ends
                // in the error below.
                const auto owner = std::ranges::find_if(buildables, [&](const Ref<BuildableConfiguration>& each) {
                    return view && each->ViewInfo() && each->ViewInfo()->Id() == view->Id();
                });
                if (owner == buildables.end()) {
                    Logs::CDNClient.Error().Write("No buildable with id found in game data for skin \"{}\"",
                                                  skin->Id());
                    continue;
                }
                (*owner)->ViewInfo()->AddRemoteSkin(skin);
                // Reached only by skins that found their buildable, so the list holds no remote
                // skin without an owner from here.
                GameData::Get().AllBuildableSkins.push_back(skin);
            }
        })
        .Detach();
}

// Merges in two ways. Passes, event missions and achievements are added only if their id is new,
// so the entry already in `GameData` wins. Liveries and contract objectives replace the whole
// list, even with an empty result. An exception from a direct `Assets::LoadAll` ends the update,
// while `LoadAssets` logs it and lets the rest go on.
Task<> LoadContents(Keys airlineKeys, Keys airportKeys) {
    MeasuredNow("LoadRecurringReward", [] {
        // Only the first asset found is used, and it is skipped quietly if the manager doesn't
        // exist.
        if (const auto recurring = Assets::LoadAll<GameRecurringRewards>({"RecurringReward"}); !recurring.empty()) {
            if (const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance())
                manager->SetGameRecurringRewards(*recurring.front());
        } else {
            Logs::RecurringReward.Error().Write("Recurring reward has not been retrieved correctly!");
        }
    });
    co_await Measured("LoadAirlineAndBuildables", [&] { return LoadNewAirlinesAndBuildables(airlineKeys); });
    co_await Measured("LoadAirportData", [&] { return LoadNewAirport(airportKeys); });
    GameData& game = GameData::Get();
    MeasuredNow("AddNewAirlinePasses", [&] {
        // The list grows while it is being checked: if two downloaded passes share an id, the
        // first is kept and the second ignored.
        for (const auto& pass : Assets::LoadAll<AirlinePassConfig>({"AirlinePassData"}))
            if (!FindById(game.AllAirlinePasses, pass->Id())) game.AllAirlinePasses.push_back(pass);
    });
    // A full replacement: liveries that were in the list before stay only if they are loaded again
    // here.
    MeasuredNow("LoadLiveries", [&] { game.AllAircraftLiveries = Assets::LoadAll<Livery>({"LiveryData"}); });
    MeasuredNow("AddNewBuildableSkins",
                [] { AddNewBuildableSkins(Assets::LoadAll<BuildableSkin>({"BuildableSkin"})); });
    // An event's missions carry both labels.
    MeasuredNow("AddNewEventMissions", [&] {
        for (const auto& mission : LoadAssets<MissionData>({"Mission", "Event"}))
            if (!FindById(game.AllMissions, mission->Id())) game.AllMissions.push_back(mission);
    });
    MeasuredNow("AddNewContractObjectives", [&] {
        game.AllContractObjectives = Assets::LoadAll<ContractObjectiveData>({"ContractObjectiveData"});
    });
    MeasuredNow("AddRemoveCurrencies", [] {
        for (const auto& currency : Assets::LoadAll<CurrencyInfo>({"Configuration"}))
            CurrencyManager::SetRemoteCurrency(currency);
    });
    MeasuredNow("LoadAchievements", [&] {
        for (const auto& achievement : Assets::LoadAll<AchievementData>({"Achievement"}))
            if (!FindById(game.AllAchievements, achievement->Id())) game.AllAchievements.push_back(achievement);
    });
    // Last, once the skins and the liveries are in.
    MeasuredNow("AddDailyRewards", [&] {
        const auto calendars = Assets::LoadAll<DailyRewardSettings>({"DailyRewardData"});
        // Takes the first calendar; with none published, the present settings stay.
        if (!calendars.empty()) game.DailyRewardSettings = calendars.front();
    });
}

// Keeps the first occurrence of each key, in order: {"A", "B", "A"} becomes {"A", "B"}. Without it
// a repeated airport key would load the airport twice and log it as a duplicate.
Keys Distinct(const Keys& keys) {
    Keys distinct;
    for (const std::string& key : keys) {
        if (std::ranges::count(distinct, key) == 0) distinct.push_back(key);
    }
    return distinct;
}

// The catalogs come first, so that the download filters its keys against the updated ones, and
// loading starts only after the download has ended. The keys are held by value in this coroutine,
// which lets the lambdas below refer to them while it waits.
Task<> UpdateAll(Keys airlineKeys, Keys airportKeys) {
    co_await CheckAndUpdateCatalogs();
    co_await NextFrame();
    co_await Measured("DownloadOtherContents", [&] { return DownloadMainAssets(airlineKeys, airportKeys); });
    co_await Measured("LoadContents", [&] { return LoadContents(airlineKeys, airportKeys); });
}

}  // namespace

Observable<Unit> ContentDeliveryNetwork::UpdateAllContent(const Keys& airlineKeys, const Keys& airportKeys) {
    // Nothing runs until someone subscribes, and each subscription starts a complete update. The
    // capture copies both key lists, since the caller's may be gone by then.
    return Observable<Unit>::Defer(
        [=] { return UpdateAll(Distinct(airlineKeys), Distinct(airportKeys)).ToObservable(); });
}

ReadOnlyReactiveProperty<bool> ContentDeliveryNetwork::DownloadInProgress() {
    return progress->inProgress;
}

ReadOnlyReactiveProperty<float> ContentDeliveryNetwork::DownloadProgression() {
    return progress->share;
}

ReadOnlyReactiveProperty<std::pair<std::int64_t, std::int64_t>> ContentDeliveryNetwork::DownloadedBytes() {
    return progress->bytes;
}

ReadOnlyReactiveProperty<std::string> ContentDeliveryNetwork::DownloadedKey() {
    return progress->key;
}

}  // namespace paxhaven
