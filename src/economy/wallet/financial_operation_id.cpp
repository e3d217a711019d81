/*
 * Turns the id and category of a movement of money into the texts that stand for it: a title key,
 * an analytics event type and a sprite tag. The title and the event type come from one table
 * searched by id, and an id without a row gets a shared default pair. The category changes the
 * event type only when the id is SpeedUp. The sprite tag depends on the category alone and goes
 * through a switch of its own, which can throw where the table search falls back to defaults. No
 * state changes between calls, so they may come in any order.
 */
#include "economy/wallet/financial_operation_id.h"

#include <stdexcept>

namespace paxhaven {

namespace {

// One row of the table. Both texts start out as the general pair, so a row built from nothing but
// an id is already a complete answer.
struct OperationTexts {
    FinancialOperationId id;
    std::string_view titleKey = "FinancialOperations/Operations";
    std::string_view eventType = "operations";
};

// Searches from the top, so the order of the rows is free, and if an id stood there twice the
// first row would win. Ids may share a title and still be counted apart: MissionReward and
// DailyMissionReward have the same title key, but their event types are missions and
// daily_missions.
OperationTexts TextsOf(FinancialOperationId id) {
    using enum FinancialOperationId;
    // The texts are given by position, so a row that needs only its own event type must still
    // write out the title before it. PerfectContractReward repeats the default title for that
    // reason. An id needs a row only if at least one of its texts differs from the defaults.
    static constexpr OperationTexts kTexts[] = {
        {BusinessAngelBank, "FinancialOperations/BusinessAngelBank", "business_angel"},
        {ContractSigningBonus, "FinancialOperations/ContractSigningBonus", "contract_signing"},
        {AircraftCharges, "BaseTranslation/AircraftCharges", "take-off_charge"},
        {PaxCharges, "FinancialOperations/PaxCharges", "pax_charge"},
        {FuelServiceRevenues, "FinancialOperations/FuelService", "service"},
        {CateringServiceRevenues, "FinancialOperations/CateringService", "service"},
        {ShopSales, "FinancialOperations/ShopRevenues", "duty_free"},
        {GeneralAviation, "BaseTranslation/GeneralAviation", "take-off_charge"},
        {Dismantling, "FinancialOperations/Dismantling", "dismantle"},
        {Repairs, "FinancialOperations/Repairs", "reparation"},
        {RunwayCosts, "Config/Buildables/Runway", "daily_costs"},
        {TaxiwayCosts, "Config/Buildables/Taxiway", "daily_costs"},
        {ShortHaulRampCosts, "Config/Buildables/RampSH", "daily_costs"},
        {MediumHaulRampCosts, "Config/Buildables/RampMH", "daily_costs"},
        {LongHaulRampCosts, "Config/Buildables/RampLH", "daily_costs"},
        {GeneralAviationRampCosts, "Config/Buildables/GeneralAviationRamp", "daily_costs"},
        {ShopCosts, "FinancialOperations/ShopCosts", "daily_costs"},
        {CheckInDeskCosts, "Config/Buildables/CheckInDesk", "daily_costs"},
        {SecurityGateCosts, "Config/Buildables/SecurityGate", "daily_costs"},
        {PoliceControlCosts, "Config/Buildables/PoliceControl", "daily_costs"},
        {BoardingDeskCosts, "Config/Buildables/BoardingDesk", "daily_costs"},
        {DecorationPurchase, "FinancialOperations/DecorationPurchase", "element_from_builder"},
        {FuelServiceExpenses, "FinancialOperations/FuelService", "service"},
        {CateringServiceExpenses, "FinancialOperations/CateringService", "service"},
        {ContractBreak, "FinancialOperations/ContractBreak", "contract_break"},
        {ATCCosts, "Config/Buildables/ATC", "daily_costs"},
        {FuelOrder, "FinancialOperations/FuelOrder", "service_order"},
        {MissionReward, "FinancialOperations/MissionReward", "missions"},
        {DailyMissionReward, "FinancialOperations/MissionReward", "daily_missions"},
        {BigDailyReward, "FinancialOperations/MissionReward", "big_reward_daily"},
        {LevelReward, "FinancialOperations/LevelReward", "level_reward"},
        {AdministrativeBuildingExpenses, "Config/Buildables/AdministrativeBuilding", "daily_costs"},
        {AirlineUnlock, "FinancialOperations/AirlineUnlock", "unlock_partnership"},
        {PackShopPurchase, "FinancialOperations/PackShopPurchase", "in-app_purchase"},
        {SoftCurrencyShopPurchase, "FinancialOperations/SoftCurrencyShopPurchase", "in-app_purchase"},
        {HardCurrencyShopPurchase, "FinancialOperations/HardCurrencyShopPurchase", "in-app_purchase"},
        {BuildablePurchase, "FinancialOperations/BuildablePurchase", "element_from_builder"},
        {SpeedUp, "FinancialOperations/SpeedUp", "speed_up_others"},
        {Upgrade, "FinancialOperations/Upgrade", "upgrade"},
        {ContractSlotUnlock, "FinancialOperations/ContractSlotUnlock", "contract_slot_unlock"},
        {PerfectContractReward, "FinancialOperations/Operations", "perfect_contract_reward"},
        {ShopRent, "FinancialOperations/ShopRents", "duty_free"},
        {Expansion, "FinancialOperations/Upgrade", "operations"},
        {VehicleDepotCosts, "FinancialOperations/Operations", "service"},
        {VehiclePurchase, "FinancialOperations/Operations", "service"},
        {VehicleSale, "FinancialOperations/Operations", "service"},
        {InspectionServiceExpenses, "FinancialOperations/InspectionService", "service"},
        {InspectionServiceRevenues, "FinancialOperations/InspectionService", "service"},
        {ContractShopRefresh, "FinancialOperations/Operations", "speed_up_contract_refresh"},
        {GeneralAviationParking, "BaseTranslation/GeneralAviation", "operations"},
        {PlaneHangarExpenses, "Config/Buildables/PlaneHangar", "daily_costs"},
        {AchievementReward, "FinancialOperations/Operations", "achievements"},
        {LuggageServiceExpenses, "FinancialOperations/Operations", "service"},
        {LuggageServiceRevenues, "FinancialOperations/Operations", "service"},
        {CabinCleaningServiceExpenses, "FinancialOperations/CabinCleaningService", "service"},
        {CabinCleaningServiceRevenues, "FinancialOperations/CabinCleaningService", "service"},
        {AutoPlanning, "FinancialOperations/Operations", "auto-planning"},
    };
    const auto found = std::ranges::find(kTexts, id, &OperationTexts::id);
    // Operations and WorkersShopPurchase, for example, have no row and come out with the default
    // title and the event type operations. A new id that is left out of the table does the same,
    // without any error.
    return found == std::end(kTexts) ? OperationTexts{id} : *found;
}

// Keeps two cases apart: std::nullopt is an ordinary answer, which becomes an empty text, while
// the exception marks a category for which a picture must not be asked.
std::optional<int> SpriteOf(FinancialOperationCategory category) {
    using enum FinancialOperationCategory;
    // There is no default case, so a category added to the enumeration without a case here would
    // leave the switch and throw, instead of quietly showing no picture.
    switch (category) {
        case TerminalShops:
        case BuildableDailyCost:
        case SpeedUpBuildable: return 37;
        case VehicleDepot:
        case Pushback:
        case StairTruck: return 18;
        case FuelService:
        case SpeedUpFuelOrder: return 3;
        case CateringService: return 8;
        case InspectionService: return 7;
        case ShortHaul:
        case MediumHaul:
        case LongHaul: return 16;
        case Maintenance: return 17;
        case SpeedUpGarbageCleanEmptying:
        case CabinCleaningService: return 59;
        case LuggageService: return 38;
        case ChristmasService: return 41;
        case Default:
        case TerminalEquipments:
        case AirportApron:
        case Management:
        case SpeedUpSkipTime:
        case SkipLiveryObjective: return std::nullopt;
        // Auto-planning has no picture of its own, and no vehicle or offer is ever counted under it.
        case AutoPlanning: break;
    }
    throw std::out_of_range("category");
}

}  // namespace

std::string_view FinancialOperationMethods::IdToTitleKey(FinancialOperationId id) {
    // The row is a temporary copy, but the view stays valid after it is gone, because it points at
    // a string literal and not into the row.
    return TextsOf(id).titleKey;
}

std::string_view FinancialOperationMethods::GetEventType(FinancialOperationId id, FinancialOperationCategory category) {
    // With SpeedUpFuelOrder this gives speed_up_fuel_order; with Default it leaves the switch, and
    // the table gives speed_up_others. FuelOrder does not enter here, so it stays service_order
    // even under SpeedUpFuelOrder.
    if (id == FinancialOperationId::SpeedUp) {
        switch (category) {
            case FinancialOperationCategory::SpeedUpBuildable: return "speed_up_buildable";
            case FinancialOperationCategory::SpeedUpSkipTime: return "speed_up_skip_time";
            case FinancialOperationCategory::SpeedUpFuelOrder: return "speed_up_fuel_order";
            case FinancialOperationCategory::SpeedUpGarbageCleanEmptying: return "speed_up_garbage_clean_order";
            default: break;
        }
    }
    return TextsOf(id).eventType;
}

std::string FinancialOperationCategoryExtensions::GetSpriteAtlas(FinancialOperationCategory category) {
    // FuelService yields 3, so its tag reads sprite=3 tint=1, while Management yields no number
    // and an empty text. An exception from SpriteOf is not caught and reaches the caller.
    const std::optional<int> sprite = SpriteOf(category);
    return sprite ? fmt::format("<sprite={} tint=1>", *sprite) : "";
}

}  // namespace paxhaven
