#include "airlines/liveries/buildable_skin.h"

#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/startup/airport.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_info.h"
#include "engine/art/sprite.h"
#include "engine/scene/scene_object.h"

namespace paxhaven {

REFLECT(BuildableSkin, _airlinePassReward, _unlockType, OPTIONAL(_purchasePrice), _viewTemplate,
        OPTIONAL(_buildableView), _miniature);

bool BuildableSkin::IsDefaultSkin() const {
    return std::ranges::count(Airport::Current()->DefaultBuildableSkins(), this, &Ref<BuildableSkin>::Get) > 0;
}

bool BuildableSkin::IsUnlocked() const {
    return PlayerInventory::Get().BuildableSkins->Contains(*this) || IsDefaultSkin();
}

bool BuildableSkin::IsAvailable() const {
    // TODO(live-events): an event's skin is available while its event runs, or with a playable, unlocked airline.
    // TODO(airlines): an airline's skin is available where the airline is; a reward of its pass, once it is unlocked.
    return IsUnlocked() || !(IsEventContent() || GetAirline() || _airlinePassReward);
}

void BuildableSkin::Unlock() const {
    PlayerInventory::Get().BuildableSkins->Add(*this);
}

}  // namespace paxhaven
