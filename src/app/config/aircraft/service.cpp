/*
 * Works out how much of a service one flight asks for and puts that figure into a translated text.
 * GetServiceRequirement chooses a formula by service id and feeds it the figures of the aircraft
 * model, in part scaled by how far the relationship with the airline has come. The unit prices are
 * not stored in the services: they are read at each call from the settings of the order delivery
 * manager.
 */
#include "app/config/aircraft/service.h"

#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "app/config/config_images.h"
#include "app/config/equipment/upgrade_info.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "foundation/constants/service_ids.h"
#include "simulation/orders/order_delivery_manager.h"

namespace paxhaven {

REFLECT(Service, _associatedIcon, _nameKey, _warningKey);
REFLECT(FuelService);
REFLECT(CateringService, _capacity, _productionInfo, _startingMeals, _storageCostMultiplier);
REFLECT(InspectionService);
REFLECT(LuggageService);
REFLECT(ChristmasServiceElvish, _capacity, _startingGifts, _storageCostMultiplier);
REFLECT(ChristmasServiceSanta);
REFLECT(CabinCleaningService, _capacity, _productionInfo, _storageCostMultiplier);
REFLECT(FuelServiceGlobalInfo, _refuelPricePerFuelUnit, _fuelIncreaseOnOrder, _orderDurationInSeconds);
REFLECT(CabinCleaningServiceGlobalInfo, _pricePerGarbageUnit, _orderDurationInSeconds);

Ref<Sprite> Service::GetIcon() const {
    return UiIconNamed(_associatedIcon);
}

std::string Service::GetServiceName() const {
    return Translations::Translate(_nameKey);
}

std::string Service::GetWarning() const {
    return Translations::Translate(_warningKey);
}

int Service::GetServiceRequirement(const AircraftModel& model, int relationship) const {
    const ContractGenerationConfig& config = ContractGeneration::Config();
    const HaulType haul = model.GetHaulType();
    // The position of the relationship between 0 and the maximum: 50 out of 200 gives 0.25. Fuel,
    // meals, luggage and gifts use it.
    const float t = InverseLerp(0, static_cast<float>(PlayerAirlineManager::RelationshipInfo().MaxRelationship()),
                                static_cast<float>(relationship));
    if (Id() == ServiceIds::FuelServiceId) return RoundToInt(config.RefuelFactors(haul).Of(model.FuelCapacity(), t));
    if (Id() == ServiceIds::CateringServiceId)
        return RoundToInt(config.MealsPerPax(t) * static_cast<float>(model.Pax()));
    if (Id() == ServiceIds::LuggageServiceId) return RoundToInt(config.LuggageFactors(haul).Of(model.Pax(), t));
    // Both Christmas services ask for the same number of gifts.
    if (Id() == ServiceIds::ChristmasServiceElvishId || Id() == ServiceIds::ChristmasServiceSantaId)
        return RoundToInt(config.GiftFactors(haul).Of(model.Pax(), t));
    // Cleaning and inspection depend on the aircraft alone, so the relationship changes nothing
    // here.
    if (Id() == ServiceIds::CabinCleaningServiceId) return model.GarbageCapacity();
    if (Id() == ServiceIds::InspectionServiceId) return model.AircraftType()->InspectionDataAmount();
    // Reached by a service whose id has no branch above. It then counts as needing nothing, and
    // the log is the only sign of it.
    Log::Error("Could not find service " + Id());
    return 0;
}

std::string Service::GetRequirementText(const AircraftModel& model, int relationship) const {
    // The icon goes in first, as a sprite tag that carries the atlas key, 3 for fuel. The #VALUE
    // mark stays in the text until the next step.
    const std::string text = ReplaceAll(Translations::Translate("Config/Services/Requirement"), "#SPRITE",
                                        fmt::format("<sprite={} tint=1>", IconAtlasKey()));
    return ReplaceAll(text, "#VALUE", ToText(GetServiceRequirement(model, relationship), "n0"));
}

int FuelService::FuelPricePerDrop() {
    return OrderDeliveryManager::Instance()->FuelSettings().RefuelPricePerFuelUnit();
}

int CabinCleaningService::GarbageCleanPricePerUnit() {
    return OrderDeliveryManager::Instance()->CabinCleaningSettings().PricePerGarbageUnit();
}

}  // namespace paxhaven
