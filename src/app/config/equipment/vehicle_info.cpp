/*
 * Answers what a ground vehicle costs each day, whether the current airport can use it, and which
 * building and icon go with it. The answers join the vehicle's configuration with live state: the
 * airport, its services, the running event and the upgrades bought. They can therefore change
 * during play and should be asked for again rather than stored.
 */
#include "app/config/equipment/vehicle_info.h"

#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/aircraft/service.h"
#include "app/config/airport_data.h"
#include "app/config/config_images.h"
#include "app/config/equipment/airside_infos.h"
#include "app/config/equipment/vehicle_upgrade.h"
#include "app/content/service_manager.h"
#include "app/startup/airport.h"
#include "engine/art/sprite.h"
#include "engine/render/material.h"
#include "liveops/events/live_event_data.h"
#include "simulation/upgrades/global_upgrade_manager.h"

namespace paxhaven {

REFLECT(VehicleInfo, _requiredAgentsCount, _template, _templateName, _thumbnailSprite, _isEventContent,
        OPTIONAL(_event), _buyPrice, _dailyRepairCost, _sellPercentage, _financialOperationCategory, _upgrades);
REFLECT(ServiceVehicleInfo, _service, _abortRefillXSecondsBeforeTaxiwayOut);
REFLECT(CartInfo, _abortServiceXSecondsAfterFlightStart);
REFLECT(FuelTruckInfo);
REFLECT(CateringTruckInfo);
REFLECT(InspectionCarInfo);
REFLECT(PushBackTruckInfo);
REFLECT(StairTruckInfo);
REFLECT(LuggageCartInfo);
REFLECT(BeltLoaderInfo);
REFLECT(ChristmasCartInfo);
REFLECT(CabinCleaningTruckInfo);
REFLECT(VehicleInfoListVariable, _items);
REFLECT(TruckLineRendererInfo, _material, _speed, _color);

namespace {

// Aircraft whose haul type is not yet available do not count. Needs a current airport; with no
// aircraft types the answer is false.
bool AnyAircraftNeedsStairs() {
    return std::ranges::any_of(Airport::Current()->GetAircraftTypeInfo(), [](const auto& entry) {
        return HaulTypeExtensions::IsAvailable(entry.second->GetHaulType()) && entry.second->NeedsStairTruck();
    });
}

}  // namespace

std::int64_t VehicleInfo::GetDailyRepairCost() const {
    // A configured 500 with 150 from the bought levels gives 650. The added part depends on the
    // vehicle type, so all infos of one type share it.
    return _dailyRepairCost +
           GlobalUpgradeManager::FindEngineVehicleUpgrade(GetVehicleType()).GetAdditionalDailyCosts();
}

bool VehicleInfoExtensions::IsAvailableInCurrentAirport(const VehicleInfo& vehicle) {
    // Push-back and stair trucks are no service vehicles; the cast gives null for them and the
    // service test is skipped.
    const auto* serving = dynamic_cast<const ServiceVehicleInfo*>(&vehicle);
    if (serving && !ServiceExtensions::IsAvailable(serving->GetService())) return false;
    // Stair trucks have no service to ask about, so the aircraft decide.
    if (vehicle.GetVehicleType() == VehicleType::StairTruck && !AnyAircraftNeedsStairs()) return false;
    // Event content without an event counts as unavailable. For other vehicles the event is not
    // looked at.
    return !vehicle.IsEventContent() || (vehicle.Event() && vehicle.Event()->IsInProgress());
}

std::optional<int> VehicleInfoExtensions::WorkplaceDailyCost(const VehicleInfo& vehicle) {
    const auto* serving = dynamic_cast<const ServiceVehicleInfo*>(&vehicle);
    // No value means that there is no such building, which callers must keep apart from a cost of
    // zero.
    if (!serving || !serving->GetService()) return std::nullopt;
    // Walks through the service equipment at each call and stops at the first building with the
    // same service.
    for (const Ref<ServiceEquipmentInfo>& building : Assets::LoadAllOfType<ServiceEquipmentInfo>())
        if (building->GetService() == serving->GetService()) return building->VehicleMaintenanceCost();
    return std::nullopt;
}

const char* VehicleTypeExtensions::WorkplaceNameKey(VehicleType type) {
    switch (type) {
        case VehicleType::FuelTruck: return "Config/Buildables/FuelStationTier1";
        case VehicleType::CateringTruck: return "Config/Buildables/CateringTier1";
        case VehicleType::InspectionCar: return "Config/Buildables/InspectionTier1";
        case VehicleType::CabinCleaningTruck: return "Config/Buildables/CabinCleaningTier1";
        case VehicleType::ChristmasCart: return "Config/Buildables/GiftFactory";
        // Covers None, push-back and stair trucks, luggage carts and belt loaders. Test for null
        // before making a string of it.
        default: return nullptr;
    }
}

Ref<Sprite> VehicleTypeExtensions::GetVehicleSprite(VehicleType type) {
    // Without a default case, compilers can warn when a new vehicle type has no icon here.
    switch (type) {
        case VehicleType::None: return nullptr;
        case VehicleType::FuelTruck: return UiIconNamed("SP_icon_FuelTruck1");
        case VehicleType::CateringTruck: return UiIconNamed("SP_icon_CateringTruck");
        case VehicleType::InspectionCar: return UiIconNamed("SP_Icon_InspectionCar");
        case VehicleType::PushBackTruck: return UiIconNamed("SP_Icon_VehicleDepot_Service");
        case VehicleType::StairTruck: return UiIconNamed("SP_Icon_StairTruck");
        case VehicleType::LuggageCart:
        case VehicleType::BeltLoader: return UiIconNamed("SP_Icon_Luggage");
        case VehicleType::ChristmasCart: return UiIconNamed("SP_Icon_Filter_ChristmasFactory");
        case VehicleType::CabinCleaningTruck: return UiIconNamed("SP_Icon_CleaningTruck");
    }
    // Reached only by a value outside the enum, such as a bad cast from an integer; None has
    // already returned null.
    throw std::out_of_range("vehicleType");
}

}  // namespace paxhaven
