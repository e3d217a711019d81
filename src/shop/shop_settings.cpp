/*
 * Registers the shop's settings types for reflection and turns the asset references they hold into
 * loaded objects. The icon getters load their sprite through SpriteLoader at each call, while
 * MockEvent keeps what it loaded in the settings object. Apart from that one cached event, nothing
 * here changes the settings.
 */
#include "shop/shop_settings.h"

#include "economy/inventory/player_inventory.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "liveops/events/live_event_data.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/assets/sprite_loader.h"

namespace paxhaven {

REFLECT(ShopAtlasIcons, _liverySprite, _worksite, _worker, _deliverer, _bigWorker, _bigDeliverer, _skipTimeGeneric,
        _recurringReward, _paxSpeed, _paxSeat, _takeOffTraffic, _takeOffRevenue, _parkingRevenue, _paxIncome,
        _rentRevenue, _parkingSlot, _carMax, _fuelCapacity, _fuelRange, _fuelDropIncome, _fuelTruck,
        _cateringProduction, _cateringCapacity, _cateringTruck, _contractCapacity, _contractRefreshTime,
        _contractSignLimit, _hygiene);
REFLECT(SelectedShopCategory);
REFLECT(SelectedShopOffer);
// The fields marked OPTIONAL start in the header with a value that works without data: Window,
// Popup, false, 0, an empty list or an unset reference. _liveEventData is not listed, since
// MockEvent fills it at run time.
REFLECT(ShopSettings, _screenStack, _screenElement, OPTIONAL(_screenLayer), OPTIONAL(_screenLayerToClose),
        _selectedCategory, _categories, OPTIONAL(_planetHubCategories), OPTIONAL(_useMockData),
        OPTIONAL(_mockEventExpirationDate), OPTIONAL(_mockEvent), _liveryDefaultConversion, OPTIONAL(_liveryPercentage),
        _worksiteDefaultConversion, _buildableSkinDefaultConversion, _atlasIcons, _adUnit, _inventory);

// Const, yet it fills the mutable _liveEventData. An unset _mockEvent leaves that empty, so the
// result is none and the next call checks again. UseMockData is not consulted here.
Ref<LiveEventData> ShopSettings::MockEvent() const {
    if (!_liveEventData && _mockEvent.IsSet()) _liveEventData = _mockEvent.Load();
    return _liveEventData;
}

Ref<Sprite> ShopAtlasIcons::LiverySprite() const {
    return SpriteLoader::LoadFromSheet(_liverySprite);
}
Ref<Sprite> ShopAtlasIcons::Worksite() const {
    return SpriteLoader::LoadFromSheet(_worksite);
}
Ref<Sprite> ShopAtlasIcons::Worker() const {
    return SpriteLoader::LoadFromSheet(_worker);
}
Ref<Sprite> ShopAtlasIcons::Deliverer() const {
    return SpriteLoader::LoadFromSheet(_deliverer);
}
Ref<Sprite> ShopAtlasIcons::BigWorker() const {
    return SpriteLoader::LoadFromSheet(_bigWorker);
}
Ref<Sprite> ShopAtlasIcons::BigDeliverer() const {
    return SpriteLoader::LoadFromSheet(_bigDeliverer);
}
Ref<Sprite> ShopAtlasIcons::SkipTimeGeneric() const {
    return SpriteLoader::LoadFromSheet(_skipTimeGeneric);
}
Ref<Sprite> ShopAtlasIcons::RecurringReward() const {
    return SpriteLoader::LoadFromSheet(_recurringReward);
}

}  // namespace paxhaven
