/*
 * Maps two enums to names through switches without a default, so a value that matches no returning
 * case falls through to the error log. The two differ in who translates: vehicle names leave as
 * keys for the caller to look up, while area names are translated on each call.
 */
#include "foundation/helpers/text/display_names.h"

#include "app/config/equipment/vehicle_type.h"
#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "simulation/passengers/area.h"

namespace paxhaven {

std::string Utils::GetNameKey(VehicleType type) {
    switch (type) {
        case VehicleType::FuelTruck: return "BaseTranslation/FuelTruck";
        case VehicleType::CateringTruck: return "BaseTranslation/CateringTruck";
        // This key differs from the enumerator's name, so keys cannot be derived from the names.
        case VehicleType::InspectionCar: return "BaseTranslation/InspectionTruck";
        case VehicleType::PushBackTruck: return "BaseTranslation/PushBackTruck";
        case VehicleType::StairTruck: return "BaseTranslation/StairTruck";
        case VehicleType::LuggageCart: return "BaseTranslation/LuggageCart";
        case VehicleType::BeltLoader: return "BaseTranslation/BeltLoader";
        case VehicleType::ChristmasCart: return "BaseTranslation/ChristmasCart";
        case VehicleType::CabinCleaningTruck: return "BaseTranslation/CabinCleaningTruck";
        // None leaves the switch and shares the error path with values outside the enum.
        case VehicleType::None: break;
    }
    Log::Error("No truck name for this type!");
    return {};
}

std::string AreaMethods::GetLocalizedName(Area area) {
    switch (area) {
        case Area::CheckIn: return Translations::Translate("Config/Buildables/CheckInDesk");
        case Area::Security: return Translations::Translate("Config/Buildables/SecurityGate");
        // Gate takes the name of a zone, while the other areas use keys of buildables.
        case Area::Gate: return Translations::Translate("AreaZone/BoardingArea");
        case Area::Boarding: return Translations::Translate("Config/Buildables/BoardingDesk");
        case Area::PoliceControl: return Translations::Translate("Config/Buildables/PoliceControl");
    }
    Log::Error("Area not defined! " + ToString(area));
    return {};
}

}  // namespace paxhaven
