#pragma once

#include "airlines/liveries/skin.h"
#include "economy/wallet/currency_operation_info.h"
#include "foundation/assets/asset_reference_cached.h"
#include "shop/model/shop_offer.h"

namespace paxhaven {

class BuildableViewInfo;
class SceneObject;
class Sprite;

ENUM(BuildableSkinUnlockType, None = -1, Free, GameCurrency = 10, IAP = 20);

/// One look of a kind of buildable.
class BuildableSkin final : public Skin {
    REFLECTED(BuildableSkin, Skin);

public:
    /// Only an airport's default skins and the downloaded ones need it.
    const Ref<BuildableViewInfo>& GetBuildableView() const { return _buildableView; }
    /// A prefab with a BuildableView.
    const AssetReferenceCached<SceneObject>& ViewTemplate() const { return _viewTemplate; }
    const Ref<Sprite>& Miniature() const { return _miniature; }
    const CurrencyOperationInfo& PurchasePrice() const { return _purchasePrice; }
    bool IsAirlinePassReward() const { return _airlinePassReward; }
    bool IsCurrencyUnlocked() const { return _unlockType == BuildableSkinUnlockType::GameCurrency; }
    bool IsIAPUnlocked() const { return _unlockType == BuildableSkinUnlockType::IAP; }
    bool IsFreeOrDefault() const { return _unlockType == BuildableSkinUnlockType::Free; }
    bool IsFree() const { return IsFreeOrDefault() && !_airlinePassReward; }

    /// Of the current airport.
    bool IsDefaultSkin() const;
    bool IsUnlocked() const;
    /// Whether the player may use or obtain it now.
    bool IsAvailable() const;
    void Unlock() const;
    /// In an offer, a skin that the player has gives the shop's default worth in currency instead.
    ShopOfferContent BuildableSkinToCurrencyOfferIfNeeded(const ShopOfferContent& offerContent) const;

private:
    bool _airlinePassReward = false;
    BuildableSkinUnlockType _unlockType = BuildableSkinUnlockType::None;
    CurrencyOperationInfo _purchasePrice;
    AssetReferenceCached<SceneObject> _viewTemplate;
    Ref<BuildableViewInfo> _buildableView;
    Ref<Sprite> _miniature;
};

}  // namespace paxhaven
