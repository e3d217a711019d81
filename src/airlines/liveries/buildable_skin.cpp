#include "airlines/liveries/buildable_skin.h"

#include "airlines/partnerships/airline_extensions.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/startup/airport.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_info.h"
#include "engine/art/sprite.h"
#include "engine/scene/scene_object.h"
#include "liveops/events/live_event_data.h"
#include "liveops/events/live_event_manager.h"
#include "shop/shop_settings.h"
#include "simulation/core/game_engine.h"

namespace paxhaven {

REFLECT(BuildableSkin, _airlinePassReward, _unlockType, OPTIONAL(_purchasePrice), _viewTemplate,
        OPTIONAL(_buildableView), _miniature);

bool BuildableSkin::IsDefaultSkin() const {
    return std::ranges::count(Airport::Current()->DefaultBuildableSkins(), this, &Ref<BuildableSkin>::Get) > 0;
}

bool BuildableSkin::IsUnlocked() const {
    return PlayerInventory::Get().BuildableSkins->Contains(*this) || IsDefaultSkin();
}

ShopOfferContent BuildableSkin::BuildableSkinToCurrencyOfferIfNeeded(const ShopOfferContent& offerContent) const {
    if (!GameEngine::Instance() || !IsUnlocked()) return offerContent;
    return ShopOfferContentExtensions::ToCurrencyContent(offerContent,
                                                         ShopSettings::Instance().BuildableSkinDefaultConversion());
}

bool BuildableSkin::IsAvailable() const {
    if (IsUnlocked()) return true;
    const Ref<Airline>& airline = GetAirline();
    // Asking an airline that this airport does not have whether it is unlocked is an error, so that comes last.
    const auto isPartner = [&] {
        return airline && AirlineExtensions::IsAvailableInCurrentAirport(*airline) &&
               AirlineExtensions::IsUnlockedInCurrentAirport(*airline);
    };
    // Outside its event, an event's skin is only for a partner that the event brought.
    if (IsEventContent() && !(Event() && Event()->IsInProgress()) &&
        !(airline && LiveOpsUtils::IsPlayable(*airline) && isPartner()))
        return false;
    if (airline && !AirlineExtensions::IsAvailableInCurrentAirport(*airline)) return false;
    return !_airlinePassReward || isPartner();
}

void BuildableSkin::Unlock() const {
    PlayerInventory::Get().BuildableSkins->Add(*this);
}

}  // namespace paxhaven
