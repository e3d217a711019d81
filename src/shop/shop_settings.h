#pragma once

#include <vector>

#include "app/config/settings/ui_settings.h"
#include "economy/wallet/currency_operation_info.h"
#include "engine/assets/assets.h"
#include "foundation/core/asset_singleton.h"
#include "foundation/reactive/variables/selected_item.h"
#include "shop/model/shop_offer.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

class AdUnit;
class LiveEventData;
class PlayerInventory;
class ScreenElement;
class ScreenStack;
class Sprite;

/// The shop's pictures of the kinds of content that have none of their own.
struct ShopAtlasIcons {
    REFLECTED(ShopAtlasIcons);

    Ref<Sprite> LiverySprite() const;
    Ref<Sprite> Worksite() const;
    Ref<Sprite> Worker() const;
    Ref<Sprite> Deliverer() const;
    Ref<Sprite> BigWorker() const;
    Ref<Sprite> BigDeliverer() const;
    Ref<Sprite> SkipTimeGeneric() const;
    Ref<Sprite> RecurringReward() const;

    // The icons of a buildable's figures in a tooltip, loaded at each use.
    AssetReference<Sprite> _paxSpeed, _paxSeat, _takeOffTraffic, _takeOffRevenue, _parkingRevenue, _paxIncome;
    AssetReference<Sprite> _rentRevenue, _parkingSlot, _carMax, _fuelCapacity, _fuelRange, _fuelDropIncome;
    AssetReference<Sprite> _fuelTruck, _cateringProduction, _cateringCapacity, _cateringTruck, _contractCapacity;
    AssetReference<Sprite> _contractRefreshTime, _contractSignLimit, _hygiene;

private:
    AssetReference<Sprite> _liverySprite, _worksite, _worker, _deliverer, _bigWorker, _bigDeliverer;
    AssetReference<Sprite> _skipTimeGeneric, _recurringReward;
};

/// The category that the shop shows. One instance, shared by the settings and every screen of the shop.
class SelectedShopCategory final : public SelectedItem<ShopOfferCategory> {
    REFLECTED(SelectedShopCategory, SelectedItem);
};

/// The offer whose popup shows, set by a tap on its card.
class SelectedShopOffer final : public SelectedItem<Ptr<ShopOffer>> {
    REFLECTED(SelectedShopOffer, SelectedItem);
};

/// Where the shop opens and what it lists, in an airport and on the globe.
class ShopSettings final : public AssetSingleton<ShopSettings> {
    REFLECTED(ShopSettings, AssetSingleton);

public:
    static const ShopAtlasIcons& Icons() { return Instance()._atlasIcons; }
    const Ref<ScreenStack>& GetScreenStack() const { return _screenStack; }
    const Ref<ScreenElement>& GetScreenElement() const { return _screenElement; }
    ScreenLayer GetScreenLayer() const { return _screenLayer; }
    /// Screens whose layer has no bit outside this close when the shop opens.
    ScreenLayer GetScreenLayerToClose() const { return _screenLayerToClose; }
    const Ref<SelectedShopCategory>& SelectedCategory() const { return _selectedCategory; }
    const std::vector<Ref<ShopCategoryInfo>>& Categories() const { return _categories; }
    const std::vector<Ref<ShopCategoryInfo>>& PlanetHubCategories() const { return _planetHubCategories; }
    /// The event category shows a made-up event.
    bool UseMockData() const { return _useMockData; }
    std::int64_t MockEventExpirationDate() const { return _mockEventExpirationDate; }
    /// The made-up event whose name the event category shows; none when the settings name none.
    Ref<LiveEventData> MockEvent() const;
    /// What an offer gives instead of a livery, a worksite or a skin that the player already has.
    const CurrencyOperationInfo& LiveryDefaultConversion() const { return _liveryDefaultConversion; }
    /// The part of a livery objective's skip price that an owned livery is worth.
    float LiveryPercentage() const { return _liveryPercentage; }
    const CurrencyOperationInfo& WorksiteDefaultConversion() const { return _worksiteDefaultConversion; }
    const CurrencyOperationInfo& BuildableSkinDefaultConversion() const { return _buildableSkinDefaultConversion; }
    /// The rewarded ad that an ad-priced offer plays.
    const Ref<AdUnit>& AdUnit() const { return _adUnit; }
    /// The inventory that the shop gives its items to.
    const Ref<PlayerInventory>& Inventory() const { return _inventory; }

private:
    Ref<ScreenStack> _screenStack;
    Ref<ScreenElement> _screenElement;
    ScreenLayer _screenLayer = ScreenLayer::Window;
    ScreenLayer _screenLayerToClose = ScreenLayer::Popup;
    Ref<SelectedShopCategory> _selectedCategory;
    std::vector<Ref<ShopCategoryInfo>> _categories;
    std::vector<Ref<ShopCategoryInfo>> _planetHubCategories;
    bool _useMockData = false;
    std::int64_t _mockEventExpirationDate = 0;
    AssetReference<LiveEventData> _mockEvent;
    /// The made-up event, loaded at its first read.
    mutable Ref<LiveEventData> _liveEventData;
    CurrencyOperationInfo _liveryDefaultConversion, _worksiteDefaultConversion, _buildableSkinDefaultConversion;
    float _liveryPercentage = 0;
    ShopAtlasIcons _atlasIcons;
    Ref<paxhaven::AdUnit> _adUnit;
    Ref<PlayerInventory> _inventory;
};

}  // namespace paxhaven
