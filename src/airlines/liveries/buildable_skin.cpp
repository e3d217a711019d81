/*
 * Answers whether the player has, may use or may obtain a buildable skin, and grants one. Having
 * it means that it is in the player's inventory or among the current airport's default skins, and
 * both the offer conversion and IsAvailable build on that test. No answer is kept here, so each
 * holds for the airport and events of the moment.
 */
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

namespace BuildableSkinExtensions {

// The unlock type alone does not decide: a skin marked free that is also a pass reward is not
// free.
bool IsFree(const BuildableSkin& skin) {
    return skin.IsFreeOrDefault() && !skin.IsAirlinePassReward();
}

// Compares addresses, so a skin counts only if it is the very object that the airport lists.
bool IsDefaultSkin(const BuildableSkin& skin) {
    return std::ranges::count(Airport::Current()->DefaultBuildableSkins(), &skin, &Ref<BuildableSkin>::Get) > 0;
}

bool IsUnlocked(const BuildableSkin& skin) {
    return PlayerInventory::Get().BuildableSkins->Contains(skin) || IsDefaultSkin(skin);
}

// Without a GameEngine the offer stays as it is, and neither the inventory nor the current airport
// is asked.
ShopOfferContent BuildableSkinToCurrencyOfferIfNeeded(const BuildableSkin& skin, const ShopOfferContent& offerContent) {
    if (!GameEngine::Instance() || !IsUnlocked(skin)) return offerContent;
    return ShopOfferContentExtensions::ToCurrencyContent(offerContent,
                                                         ShopSettings::Instance().BuildableSkinDefaultConversion());
}

bool IsAvailable(const BuildableSkin& skin) {
    if (IsUnlocked(skin)) return true;
    const Ref<Airline>& airline = skin.GetAirline();
    // Asking an airline that this airport does not have whether it is unlocked is an error, so that comes last.
    const auto isPartner = [&] {
        return airline && AirlineExtensions::IsAvailableInCurrentAirport(*airline) &&
               AirlineExtensions::IsUnlockedInCurrentAirport(*airline);
    };
    // Outside its event, an event's skin is only for a partner that the event brought.
    if (skin.IsEventContent() && !(skin.Event() && skin.Event()->IsInProgress()) &&
        !(airline && LiveOpsUtils::IsPlayable(*airline) && isPartner()))
        return false;
    if (airline && !AirlineExtensions::IsAvailableInCurrentAirport(*airline)) return false;
    // A pass reward without an airline ends as unavailable here, since isPartner needs one.
    return !skin.IsAirlinePassReward() || isPartner();
}

void Unlock(const BuildableSkin& skin) {
    PlayerInventory::Get().BuildableSkins->Add(skin);
}

}  // namespace BuildableSkinExtensions

}  // namespace paxhaven
