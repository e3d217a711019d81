/*
 * Describes a vehicle reward by its type: title and icon both come from the vehicle type of the
 * config that the content's id leads to, so two vehicles of one type look alike. Without a config,
 * both are empty.
 */
#include "shop/displays/vehicle_reward_content_display.h"

#include "app/config/equipment/vehicle_info.h"
#include "app/content/game_data.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/text/display_names.h"
#include "foundation/logging/logs.h"

namespace paxhaven {

// The id is tried as a vehicle first and as a template only if that finds nothing. The error line
// is written only when both fail, and again on each call.
Ref<VehicleInfo> VehicleRewardContentDisplay::GetVehicleConfig(const RewardContentBase& content) {
    Ref<VehicleInfo> vehicle = GameData::GetVehicleInfo(content.Id);
    if (!vehicle) vehicle = GameData::GetVehicleInfoFromTemplate(content.Id);
    if (!vehicle) Logs::Shop.Error().Write("Vehicle config with name " + content.Id + " was not found.");
    return vehicle;
}

std::optional<std::string> VehicleRewardContentDisplay::GetTitle(const RewardContentBase& content, int) const {
    const Ref<VehicleInfo> vehicle = GetVehicleConfig(content);
    if (!vehicle) return std::nullopt;
    return Translations::Translate(Utils::GetNameKey(vehicle->GetVehicleType()));
}

Ref<Sprite> VehicleRewardContentDisplay::GetCategoryTypeIcon(const RewardContentBase& content) const {
    const Ref<VehicleInfo> vehicle = GetVehicleConfig(content);
    return vehicle ? VehicleTypeExtensions::GetVehicleSprite(vehicle->GetVehicleType()) : nullptr;
}

// Needs no config, so even an unknown id gets this text.
std::optional<LocalizedString> VehicleRewardContentDisplay::GetTooltipDescription(const RewardContentBase&) const {
    return LocalizedString::FromKey("BaseTranslation/GenericVehicle/Description");
}

}  // namespace paxhaven
