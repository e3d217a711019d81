/*
 * Gives the profiler's callers one shared spelling for each measure. The text serves as the key
 * that joins a stop to its start, and as the title of the row on the board. Each constant is its
 * own text without the dot, so two constants never share a text. The order of the lines here has
 * no effect: rows are added to the board in the order in which the measures start.
 */
#pragma once

/// The names of the measures that start-up, loading and the catch-up simulation take.
namespace paxhaven::ProfilerSampleNames {

// Start and stop need the same constant. Stopping under another name logs a warning if that name
// was never started, and leaves the first measure running on the board.
inline constexpr char FirstLoading[] = "FirstLoading";
inline constexpr char GameServicesInitialization[] = "GameServicesInitialization";
// The part before the dot names a group. The profiler does not split the text at the dot; the
// shared beginning only helps related rows to come together when the board is sorted by name.
inline constexpr char AuthenticationAuthenticate[] = "Authentication.Authenticate";
inline constexpr char LoadingManagerBackendLogin[] = "LoadingManager.BackendLogin";
inline constexpr char LoadingManagerBackendGetUserData[] = "LoadingManager.BackendGetUserData";
// A name is recorded once per run. If a scene load were measured twice under the same constant,
// the second start would log a warning and leave the first row as it was, and the second stop
// would change only its error flag.
inline constexpr char SceneManagerLoadGameplaySceneAsync[] = "SceneManager.LoadGameplaySceneAsync";
inline constexpr char SceneManagerLoadAirportSceneAsync[] = "SceneManager.LoadAirportSceneAsync";
inline constexpr char UserSaveManagerOpenUserSave[] = "UserSaveManager.OpenUserSave";
// Measures under different names run independently and may overlap. If one of 5 seconds encloses
// another of 2, the board shows 5 and 2, but the work took 5 seconds, not 7, so rows should not
// simply be added up.
inline constexpr char GameDataInitializerInitialize[] = "GameDataInitializer.Initialize";
inline constexpr char GameDataInitializerLoadConfiguration[] = "GameDataInitializer.LoadConfiguration";
inline constexpr char GameDataInitializerRetrieveCdnContent[] = "GameDataInitializer.RetrieveCdnContent";
inline constexpr char GameDataInitializerLoadInitialAssets[] = "GameDataInitializer.LoadInitialAssets";
inline constexpr char GameDataInitializerLoadGameState[] = "GameDataInitializer.LoadGameState";
inline constexpr char GameDataInitializerRunningSimulation[] = "GameDataInitializer.RunningSimulation";
inline constexpr char RemoteConfigManagerRetrieveRemoteConfig[] = "RemoteConfigManager.RetrieveRemoteConfig";
inline constexpr char RemoteConfigManagerRuntimeConfigAndRemoteAssetsInitialized[] =
    "RemoteConfigManager.RuntimeConfigAndRemoteAssetsInitialized";
// Changing a text here changes the key and the row's title together, and callers that use the
// constant follow without an edit. A literal typed at a call site would not follow, and its stop
// would no longer find the start.
inline constexpr char ContentDeliveryNetworkCheckAndUpdateCatalogs[] = "ContentDeliveryNetwork.CheckAndUpdateCatalogs";
inline constexpr char ContentDeliveryNetworkDownloadOtherContents[] = "ContentDeliveryNetwork.DownloadOtherContents";
inline constexpr char ContentDeliveryNetworkLoadContents[] = "ContentDeliveryNetwork.LoadContents";
inline constexpr char ContentDeliveryNetworkDownloadNewAirline[] = "ContentDeliveryNetwork.DownloadNewAirline";
inline constexpr char ContentDeliveryNetworkDownloadTrucks[] = "ContentDeliveryNetwork.DownloadTrucks";
inline constexpr char ContentDeliveryNetworkDownloadAchievment[] = "ContentDeliveryNetwork.DownloadAchievment";
inline constexpr char ContentDeliveryNetworkDownloadSpriteAtlas[] = "ContentDeliveryNetwork.DownloadSpriteAtlas";
inline constexpr char ContentDeliveryNetworkAddNewAirlinePasses[] = "ContentDeliveryNetwork.AddNewAirlinePasses";
inline constexpr char ContentDeliveryNetworkLoadLiveries[] = "ContentDeliveryNetwork.LoadLiveries";
inline constexpr char ContentDeliveryNetworkLoadHDMaterials[] = "ContentDeliveryNetwork.LoadHDMaterials";
inline constexpr char ContentDeliveryNetworkAddNewBuildableSkins[] = "ContentDeliveryNetwork.AddNewBuildableSkins";
inline constexpr char ContentDeliveryNetworkAddNewEventMissions[] = "ContentDeliveryNetwork.AddNewEventMissions";
inline constexpr char ContentDeliveryNetworkAddNewContractObjectives[] =
    "ContentDeliveryNetwork.AddNewContractObjectives";
inline constexpr char ContentDeliveryNetworkAddRemoveCurrencies[] = "ContentDeliveryNetwork.AddRemoveCurrencies";
inline constexpr char ContentDeliveryNetworkAddDailyRewards[] = "ContentDeliveryNetwork.AddDailyRewards";
inline constexpr char ContentDeliveryNetworkLoadAirportData[] = "ContentDeliveryNetwork.LoadAirportData";
inline constexpr char ContentDeliveryNetworkLoadAirportScenes[] = "ContentDeliveryNetwork.LoadAirportScenes";
inline constexpr char ContentDeliveryNetworkLoadAchievements[] = "ContentDeliveryNetwork.LoadAchievements";
inline constexpr char ContentDeliveryNetworkLoadRecurringReward[] = "ContentDeliveryNetwork.LoadRecurringReward";
inline constexpr char ContentDeliveryNetworkLoadAirlineAndBuildables[] =
    "ContentDeliveryNetwork.LoadAirlineAndBuildables";
// The group keeps like-named steps apart: this one, "LoadSave.LoadBuildablesFromSave" and
// "ContentDeliveryNetwork.LoadAirlineAndBuildables" are three keys with three rows.
inline constexpr char GameAssetCacheLoadBuildables[] = "GameAssetCache.LoadBuildables";
inline constexpr char GameAssetCacheLoadTaxiwayBlocks[] = "GameAssetCache.LoadTaxiwayBlocks";
inline constexpr char GameAssetCacheLoadTrucks[] = "GameAssetCache.LoadTrucks";
inline constexpr char LoadSaveUpgradeSave[] = "LoadSave.UpgradeSave";
inline constexpr char LoadSavePatchSave[] = "LoadSave.PatchSave";
inline constexpr char LoadSaveRemoveOldData[] = "LoadSave.RemoveOldData";
inline constexpr char LoadSaveFunnel[] = "LoadSave.Funnel";
inline constexpr char LoadSaveDates[] = "LoadSave.Dates";
inline constexpr char LoadSavePlayerData[] = "LoadSave.PlayerData";
inline constexpr char LoadSavePlayerAirlinesData[] = "LoadSave.PlayerAirlinesData";
inline constexpr char LoadSaveLiveriesData[] = "LoadSave.LiveriesData";
inline constexpr char LoadSaveContractManager[] = "LoadSave.ContractManager";
inline constexpr char LoadSaveBuilderEngine[] = "LoadSave.BuilderEngine";
inline constexpr char LoadSaveGlobalUpgradesManager[] = "LoadSave.GlobalUpgradesManager";
// The group is "LoadSave", so the second "Load" belongs to the step's own name.
inline constexpr char LoadSaveLoadBuildablesFromSave[] = "LoadSave.LoadBuildablesFromSave";
inline constexpr char LoadSaveRestoreGameFromSave[] = "LoadSave.RestoreGameFromSave";
inline constexpr char LoadSaveMissionManager[] = "LoadSave.MissionManager";
inline constexpr char LoadSaveAchievementManager[] = "LoadSave.AchievementManager";
inline constexpr char LoadSaveLicenceScreenManager[] = "LoadSave.LicenceScreenManager";
inline constexpr char LoadSaveLiveryObjective[] = "LoadSave.LiveryObjective";
inline constexpr char LoadSaveStoreEventHistoryData[] = "LoadSave.StoreEventHistoryData";
inline constexpr char LoadSaveShopEventHistoryData[] = "LoadSave.ShopEventHistoryData";
inline constexpr char LoadSavePlayerOrderData[] = "LoadSave.PlayerOrderData";
inline constexpr char LoadSavePlayerContractData[] = "LoadSave.PlayerContractData";
inline constexpr char LoadSaveSkipTimeManager[] = "LoadSave.SkipTimeManager";
// Lookup compares the whole text, so "LoadSave.Player" never matches "LoadSave.PlayerData" or the
// other names that begin with it.
inline constexpr char LoadSavePlayer[] = "LoadSave.Player";
inline constexpr char LoadSaveFinalizeLoad[] = "LoadSave.FinalizeLoad";
inline constexpr char LoadSaveRecurringReward[] = "LoadSave.RecurringReward";
// These arrays convert to the string view that the profiler takes, without their closing null.
// Being inline, each is one object however many source files include the header.
inline constexpr char LightSimulationInitSimulation[] = "LightSimulation.InitSimulation";
inline constexpr char LightSimulationSimulateAircraft[] = "LightSimulation.SimulateAircraft";
inline constexpr char LightSimulationSimulateOnDeparturePassengers[] = "LightSimulation.SimulateOnDeparturePassengers";
inline constexpr char LightSimulationSimulateAlmostArrivingFlights[] = "LightSimulation.SimulateAlmostArrivingFlights";
inline constexpr char LightSimulationSimulateLuggageService[] = "LightSimulation.SimulateLuggageService";
inline constexpr char LightSimulationSimulateOnDeparturePassengersShopping[] =
    "LightSimulation.SimulateOnDeparturePassengersShopping";
inline constexpr char LightSimulationInitCurrentlyBoardingPassengers[] =
    "LightSimulation.InitCurrentlyBoardingPassengers";
inline constexpr char LightSimulationEarnFlightPaxMoney[] = "LightSimulation.EarnFlightPaxMoney";
inline constexpr char LightSimulationProcessFlightPerformance[] = "LightSimulation.ProcessFlightPerformance";
inline constexpr char LightSimulationEarnShopMoney[] = "LightSimulation.EarnShopMoney";
inline constexpr char LightSimulationSimulateOnArrivalPassengers[] = "LightSimulation.SimulateOnArrivalPassengers";
inline constexpr char LightSimulationPayEquipmentsDailyCostsAndGetRentEarnings[] =
    "LightSimulation.PayEquipmentsDailyCostsAndGetRentEarnings";
inline constexpr char LightSimulationRefillCateringBuildings[] = "LightSimulation.RefillCateringBuildings";
inline constexpr char LightSimulationEmptyCabinCleaningBuildings[] = "LightSimulation.EmptyCabinCleaningBuildings";
inline constexpr char LightSimulationSaveGame[] = "LightSimulation.SaveGame";
// From here on the names are bare groups with no step. They are ordinary keys, not totals:
// stopping "LoadSave" does not stop "LoadSave.Dates", and its time is its own, not the sum of the
// steps.
inline constexpr char SceneManager[] = "SceneManager";
inline constexpr char LoadingManager[] = "LoadingManager";
inline constexpr char UserSaveManager[] = "UserSaveManager";
inline constexpr char LoadSave[] = "LoadSave";
inline constexpr char Authentication[] = "Authentication";
inline constexpr char RemoteConfigManager[] = "RemoteConfigManager";
inline constexpr char ContentDeliveryNetwork[] = "ContentDeliveryNetwork";
inline constexpr char GameAssetCache[] = "GameAssetCache";
inline constexpr char LightSimulation[] = "LightSimulation";
// Short names like these are best used with their namespace in front, since a using directive
// could make them clash with a class of the same name.
inline constexpr char GameDataInitializer[] = "GameDataInitializer";

}  // namespace paxhaven::ProfilerSampleNames
