#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace paxhaven {

/// What a movement of money was. The save holds the names.
ENUM(FinancialOperationId, Undefined = -1, BusinessAngelBank, ContractSigningBonus, AircraftCharges, PaxCharges,
     FuelServiceRevenues, CateringServiceRevenues, ShopSales, GeneralAviation, Dismantling, Operations, Repairs,
     RunwayCosts, TaxiwayCosts, ShortHaulRampCosts, MediumHaulRampCosts, LongHaulRampCosts, GeneralAviationRampCosts,
     ShopCosts, CheckInDeskCosts, SecurityGateCosts, PoliceControlCosts, BoardingDeskCosts, DecorationPurchase,
     FuelServiceExpenses, CateringServiceExpenses, ContractBreak, ATCCosts, FuelOrder, MissionReward,
     DailyMissionReward, BigDailyReward, LevelReward, AdministrativeBuildingExpenses, AirlineUnlock, PackShopPurchase,
     SoftCurrencyShopPurchase, HardCurrencyShopPurchase, BuildablePurchase, SpeedUp, Upgrade, ContractSlotUnlock,
     PerfectContractReward, ShopRent, Expansion, VehicleDepotCosts, VehiclePurchase, VehicleSale,
     InspectionServiceExpenses, InspectionServiceRevenues, WorkersShopPurchase, BuildableSkinPurchase,
     TokensShopPurchase, ContractShopRefresh, GeneralAviationParking, VehicleDepotSlotPurchase, PlaneHangarExpenses,
     CalendarDailyReward, AirlinePassReward, FunnelReward, AchievementReward, LuggageServiceExpenses = 61,
     LuggageServiceRevenues, BaggageCarouselCosts, ChristmasServiceExpenses, ChristmasServiceRevenues,
     DurevAdUzudiReward, LiveryObjectiveReward, AirportUnlock, CabinCleaningServiceExpenses,
     CabinCleaningServiceRevenues, GarbageCleanOrder, SkipTimeShopPurchase, RecurringReward, AutoPlanning,
     WorksiteShopPurchase);

/// Where the finance screens count it. The save holds the names.
ENUM(FinancialOperationCategory, Default, TerminalShops, TerminalEquipments, AirportApron, VehicleDepot, FuelService,
     CateringService, InspectionService, ShortHaul, MediumHaul, LongHaul, Pushback, StairTruck, BuildableDailyCost,
     Maintenance, Management, SpeedUpBuildable, SpeedUpSkipTime, SpeedUpFuelOrder, SpeedUpGarbageCleanEmptying,
     LuggageService, SkipLiveryObjective, ChristmasService, CabinCleaningService, AutoPlanning);

namespace FinancialOperationMethods {
std::string_view IdToTitleKey(FinancialOperationId id);
/// The type under which analytics count the operation.
std::string_view GetEventType(FinancialOperationId id, FinancialOperationCategory category);
}  // namespace FinancialOperationMethods

namespace FinancialOperationCategoryExtensions {
/// A sprite tag for a text; empty for a category that has no picture. Throws std::out_of_range for AutoPlanning and
/// for a value outside the enumeration.
std::string GetSpriteAtlas(FinancialOperationCategory category);
}  // namespace FinancialOperationCategoryExtensions

}  // namespace paxhaven
