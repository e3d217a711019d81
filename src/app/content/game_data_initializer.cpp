/*
 * Runs the content half of the start-up as one coroutine that fills the shared GameData. The
 * built-in lists are copied first, without waiting for the network; then come the wait for the
 * bucket and a valid app version, the download, and the sprite sheets, buildables, achievements
 * and licences one after another. What depends on those loads is done last: the airline filter,
 * the levelling table and the skins. Two flags tell the rest of the game how far this has come:
 * ConfigurationLoaded after the copy, ContentLoaded near the end.
 */
#include "app/content/game_data_initializer.h"

#include "airlines/contracts/contract_prerequisite.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/config/content_lists.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/config/settings/game_engine_info.h"
#include "app/config/settings/planning_settings.h"
#include "app/content/game_data.h"
#include "app/content/remote_assets_initializer.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/loading_step.h"
#include "economy/inventory/blueprint.h"
#include "engine/assets/assets.h"
#include "foundation/failures/startup_exceptions.h"
#include "progression/tutorial/funnel_config.h"
#include "services/analytics/events/loading_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/remote/content_delivery_network.h"
#include "ui/shell/assets/game_asset_cache.h"
#include "ui/shell/assets/sprite_loader.h"

namespace paxhaven {

REFLECT(GameDataInitializer, _allAirlines, _allAirlinePasses, _allAircraftModels, _allServices, _allFeatureIds,
        _allDestinations, _generalAviationDestinations, _allPaxServices, _allBlueprints, _durevAdUzudi, _vehicles,
        _availableFunnelIds, _allFunnels, _remoteAirlines, _remoteAirports, _autoPlanningConfig, _allMissions);
REFLECT(GlobalConfigManager, _airportWorthInfo, _defaultGlobalSatisfaction);

namespace {

/// A download may take as long as it likes, but not stand still.
Observable<Unit> FailWhenDownloadStalls() {
    // Throttle lets a value through once 30 seconds pass without a newer one, so each report of
    // bytes restarts the count. With reports at 0, 20 and 45 seconds and then silence, the failure
    // comes at 75.
    return ContentDeliveryNetwork::DownloadedBytes().Throttle(TimeSpan::FromSeconds(30)).SelectMany([] {
        return Observable<Unit>::Throw(
            CDNContentDownloadFailedException(std::make_exception_ptr(TimeoutError("The download has stalled"))));
    });
}

// Needs the buildables in the cache, so Initialize calls it after LoadBuildables.
void FillBuildableLevelingTable() {
    // Those without levelling data leave an empty slot, which the table skips.
    std::vector<Ref<BuildableLevelingData>> data;
    for (const auto& configuration : GameAssetCache::GetBuildableConfigurations())
        data.push_back(configuration->LevelingData());
    // Built aside and moved in whole, so a second run replaces the table instead of adding to it.
    BuildableLevelRewardTable table;
    table.AddRange(data);
    GameData::Get().BuildableLevelingTable = std::move(table);
}

/// After the downloaded ones, which join their buildables as the content is loaded.
void AddBuildableSkins() {
    auto& skins = GameData::Get().AllBuildableSkins;
    for (const Ref<BuildableConfiguration>& configuration : GameData::AllBuildableConfigurations()) {
        // View info may be missing, and such a buildable adds no skins.
        if (!configuration->ViewInfo()) continue;
        std::ranges::copy(configuration->ViewInfo()->GetSkins(), std::back_inserter(skins));
    }
}

}  // namespace

Task<> GameDataInitializer::Initialize() {
    using Status = GameInitializationStatus;
    VelkorAnalytics::LogEvent(CrashReportEvent("content_loading_start"), false);
    LoadConfiguration();
    // The version is waited for after the bucket is ready. An outdated game therefore stays here
    // and downloads nothing.
    const auto mayDownload =
        RemoteAssetsInitializer::Instance()->ObserveInitialized().ContinueWith(Status::ObserveValidAppVersion());
    co_await ToLoadingStep(mayDownload, LoadingStep::LoadingRemoteContent);
    // The two lists are read after the wait, because remote configuration may overwrite them until
    // then.
    const auto download = ContentDeliveryNetwork::UpdateAllContent(_remoteAirlines->Items(), _remoteAirports->Items());
    // Amb follows whichever side signals first and drops the other, so a stall that comes before
    // any signal of the download ends this wait with its exception.
    co_await ToLoadingStep(download.Amb(FailWhenDownloadStalls()), LoadingStep::LoadingRemoteContent);
    co_await SpriteLoader::PreloadSheets();
    co_await ToLoadingStep(GameAssetCache::LoadBuildables().ToObservable(), LoadingStep::LoadingBuildables);
    co_await ToLoadingStep(GameAssetCache::LoadAchievements().ToObservable(), LoadingStep::LoadingAchievements);
    co_await ToLoadingStep(GameAssetCache::LoadLicenceScreenLicences().ToObservable(), LoadingStep::LoadingLicenses);

    // The remote configuration may have replaced them since.
    GameData::Get().AllFunnelIds = _availableFunnelIds->Items();
    FilterAvailableAirlines();
    FillBuildableLevelingTable();
    // A listener that reacts at once runs before the next line, when AllBuildableSkins does not
    // yet list the buildables' own skins.
    Status::ContentLoaded().SetValue(true);
    AddBuildableSkins();
    VelkorAnalytics::LogEvent(CrashReportEvent("content_loading_end"));
}

void GameDataInitializer::LoadConfiguration() const {
    GameData& data = GameData::Get();
    // The collection is reactive, so it is refilled in place and its observers stay attached. They
    // may see it empty or half full.
    data.AllAirlines.Clear();
    for (const Ref<Airline>& airline : _allAirlines->Airlines()) data.AllAirlines.Add(airline);
    data.AllServices = _allServices->Services();
    data.AllFeatureIds = _allFeatureIds->FeatureIds();
    data.AllAircraftModels = _allAircraftModels->AircraftModels();
    data.AllPaxServices = _allPaxServices->PaxServices();
    data.AllFunnelIds = _availableFunnelIds->Items();
    // Emptied, not filled: the achievements are loaded later in Initialize.
    data.AllAchievements.clear();
    data.AllVehicles = _vehicles->Items();
    data.DurevAdUzudi = _durevAdUzudi->GetDurevAdUzudiConfig();
    data.AllDestinationTablesByHaulType = _allDestinations->Table();
    data.GenericAviationFlightDestination = _generalAviationDestinations->GeneralAviationDestinations();
    // These are found among the assets by their type, so no field of this class refers to them.
    data.AllContractPrerequisites = Assets::LoadAllOfType<ContractPrerequisite>();
    data.AllAirlinePasses = _allAirlinePasses->AirlinePasses();
    data.AllMissions = _allMissions->Missions();
    data.AllBlueprints = _allBlueprints->Blueprints();
    data.AllFunnels = _allFunnels->Items;
    // Raised last, so that a listener finds the lists above already filled.
    GameInitializationStatus::ConfigurationLoaded().SetValue(true);
}

}  // namespace paxhaven
