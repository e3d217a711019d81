#include "app/config/aircraft/service.h"

#include "app/config/aircraft/aircraft_model.h"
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

int Service::GetServiceRequirement(const AircraftModel& model, [[maybe_unused]] int relationship) const {
    // TODO(airlines): fuel, catering, luggage and gifts, between the factors of the contract generation settings.
    if (Id() == ServiceIds::CabinCleaningServiceId) return model.GarbageCapacity();
    if (Id() == ServiceIds::InspectionServiceId) return model.AircraftType()->InspectionDataAmount();
    Log::Error("Could not find service " + Id());
    return 0;
}

std::string Service::GetRequirementText(const AircraftModel& model, int relationship) const {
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
