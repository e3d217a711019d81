#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// In running order. Saves hold the names, so none may change, not even a misspelt one.
ENUM(MigrationId, AirportLicenseTable, FlightWear, PlayerContractTableHiddenType, DailyCustomers, ShopUncollectedGains,
     BuildableIds, Worksites, TemporaryWorkers, MigrateCurrencyTable, VehicleDepotAndInspection, AirlinePass,
     StoreHistory, InventoryTable, InventorySystemUpdate, AddBuildableSkinInventory, AddBuildableSkinColumn,
     BuildablStashedStatus, AircraftUnlock, PaxSatisfaction, StairTrucks, MigrateSeatPackages, RunwayAsphalt,
     DervansMistake, FixDefaultBuildableIndexes, FixBuildablesOutsideGrid, DervansMistake2, PaxOverview,
     ProsperityAndOdysseiaAirlinePasses, ResetAirlinePassesGluckOutbackFastTravelJurassicPax, FavoriteAirline,
     FuelOrderAds, SkipTime, DailyRewards, SkipTimeAds, LevelBalancing, AddLiveEventTable, WorldwideAirlinePass,
     AircraftInventory, PlaneHangar, ChristmasCalendar, PlaneHangarForceCollectAirlinePassLiveries,
     CollectPreviousContracts, AddRampID, AddWearResistanceUpgrade, FixWearResistanceUpgrade,
     AddFinancialOperationCategoryColumn, FixWearResistanceUpgradeBis, DailyRewardAds, LuggageService, ResetRyoko,
     ResetOrient, AchievementTable, ResetZadezar, AddCancelReason, WorldwideTotemFix, DeleteDuplicateDecorations,
     PlayerStatistics, PlayerStoreAds, MigratePoliceControlSAS, DeleteDestinationColumns,
     TerminalExpansionMoveBuildables, AddVehicleInventory, AddLiveryFeature, ResetRederavede, ResetChristmas,
     LandingAirPath, KiwiTotemSkinId, ChristmasService, ResetChristmasRewards, RandomLivery, AddLiveriesIntoDirectory,
     AddObtainedTimeToActiveMissionTable, ShopV2, AddLicenceTable, ResetRederavede2024, FunnelV2, SkipFunnelFeature,
     ResetChristmasRewards2024, ResetChristmas2024, ShopV2HistoryAirportColumn, NewMandatoryFunnelPostFTUEV2,
     WorksitesReworkBeauvais, AddUnlockConditionInExistingAirline, AddRecurringRewardTable, ArabicLanguageAdded,
     KoreanItalianIndonesianAdded, MalayAdded, NewGamePlus, NewGamePlusPatch1,
     NewGamePlusPatch1DeleteContractsWithIncorrectRamp, NewGamePlusAddMissingRewards, NewGamePlusPatch2,
     AddAirportColumnToRewards, NewGamePlusPatch2StashFix, NewGamePlusPatch2VehicleInventoryByAirport,
     NewGamePlusPatch2DeleteFaroRampsOnBeauvaisAndAddMissingRewards, CabinCleaning, EventCalendar, FixDanceFloor,
     ResetRederavede2025, FashionsFix, RemoveChristmasFactoryFromInventory, ResetChristmas2025, AddAirlineEventTable,
     SkipTimeShop, AddConsumableTable, RemoveForeignKeys, SavesCleaning, AddShopGrantTable);

}  // namespace paxhaven
