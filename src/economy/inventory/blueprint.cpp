/*
 * Answers questions about a blueprint without keeping player state in it: ownership and activation
 * are looked up in the one PlayerInventory, while the name and the miniature come from its view
 * info, which must be set.
 */
#include "economy/inventory/blueprint.h"

#include "app/config/buildables/buildable_view_info.h"
#include "economy/inventory/player_inventory.h"
#include "engine/locale/translations.h"

namespace paxhaven {

REFLECT(Blueprint, _viewInfo);
REFLECT(GameBlueprints, _blueprints);

std::string Blueprint::BuildableName() const {
    return Translations::Translate(_viewInfo->NameKey());
}

bool Blueprint::IsUnlocked() const {
    return PlayerInventory::Get().Blueprints->Contains(*this);
}

bool Blueprint::IsActivated() const {
    return PlayerInventory::Get().Blueprints->IsActivated(*this);
}

Ref<Sprite> Blueprint::GetMiniatureForCurrentAirport() const {
    return _viewInfo->GetInitialMiniatureForCurrentAirport();
}

}  // namespace paxhaven
