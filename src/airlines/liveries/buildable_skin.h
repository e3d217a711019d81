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

private:
    bool _airlinePassReward = false;
    BuildableSkinUnlockType _unlockType = BuildableSkinUnlockType::None;
    CurrencyOperationInfo _purchasePrice;
    AssetReferenceCached<SceneObject> _viewTemplate;
    Ref<BuildableViewInfo> _buildableView;
    Ref<Sprite> _miniature;
};

/// What the player may do with a buildable skin.
namespace BuildableSkinExtensions {

bool IsFree(const BuildableSkin& skin);
bool IsUnlocked(const BuildableSkin& skin);
/// Of the current airport.
bool IsDefaultSkin(const BuildableSkin& skin);
/// Whether the player may use or obtain it now.
bool IsAvailable(const BuildableSkin& skin);
void Unlock(const BuildableSkin& skin);
/// In an offer, a skin that the player has gives the shop's default worth in currency instead.
ShopOfferContent BuildableSkinToCurrencyOfferIfNeeded(const BuildableSkin& skin, const ShopOfferContent& offerContent);

}  // namespace BuildableSkinExtensions

}  // namespace paxhaven
