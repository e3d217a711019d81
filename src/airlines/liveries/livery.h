#pragma once

#include "airlines/liveries/skin.h"
#include "economy/wallet/currency_operation_info.h"
#include "engine/art/model.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_collection.h"
#include "foundation/assets/asset_reference_cached.h"
#include "shop/model/shop_offer.h"

namespace paxhaven {

class LiveryObjective;
class LiveryObjectiveData;
class AircraftModel;
class Sprite;

/// The player owns copies of the last two. A Universal one fits any airline.
ENUM(AircraftLiveryType, Default, Hangar, Specific, Universal);

class LiveryType final : public ServerUpdatableConfig {
    REFLECTED(LiveryType, ServerUpdatableConfig);

public:
    AircraftLiveryType GetAircraftLiveryType() const { return _aircraftLiveryType; }

private:
    AircraftLiveryType _aircraftLiveryType{};
};

/// The close-up paint of a livery, which the hangar shows. It is published apart, since only the hangar needs it.
class LiveryHDTexture final : public Asset {
    REFLECTED(LiveryHDTexture, Asset);

public:
    const ModelParameters& Paint() const { return _paint; }

private:
    ModelParameters _paint;
};

/// One airliner in one paint scheme.
class Livery final : public Skin {
    REFLECTED(Livery, Skin);

public:
    Ref<AircraftModel> GetAircraftModel() const;
    /// Empty when it has no airline.
    std::string AirlineId() const;
    /// What paints the model's recipe.
    const ModelParameters& Paint() const { return _paint; }
    /// Loaded only when the hangar shows it; it may be unset.
    const AssetReference<LiveryHDTexture>& HdAssetReferenceTexture() const { return _hdTextureReference; }
    /// From the side, and from the front quarter.
    Ref<Sprite> Sprite2D() const;
    Ref<Sprite> Sprite3D() const;
    std::string LiveryButtonUrl() const;
    AircraftLiveryType GetLiveryType() const { return _liveryType->GetAircraftLiveryType(); }
    bool IsDefault() const { return GetLiveryType() == AircraftLiveryType::Default; }
    bool IsUniversal() const { return GetLiveryType() == AircraftLiveryType::Universal; }

    /// Its model's name, then its own.
    std::string DisplayNameReward() const;
    /// Replaces "#LIVERY", "#AIRCRAFT" and, if it has an airline, "#AIRLINE".
    std::string FillIn(const std::string& text) const;
    /// Whether the player may use it in the current airport. Never for a hangar livery.
    bool IsUnlocked() const;
    /// A specific or universal livery in the player's livery inventory.
    bool IsUnlockedInInventory() const;
    /// An offer gives its worth in currency instead: the player has it, and it is no universal one.
    bool TransformToCurrency() const { return IsUnlockedInInventory() && !IsUniversal(); }
    /// Its worth: part of its first skippable objective's price in gems, else the shop's default.
    CurrencyOperationInfo LiveryCurrencyEquivalent() const;
    ShopOfferContent LiveryToCurrencyOfferContentIfNeeded(const ShopOfferContent& content) const;
    std::string ShopDisplayName() const { return DisplayNameReward(); }
    /// Its airline's small logo; the skins' icon for one of no airline.
    Ref<Sprite> ShopAirlineLogo() const;
    /// False for a livery of no airline.
    bool IsLiverySameAirline(const std::string& airlineId) const { return GetAirline() && AirlineId() == airlineId; }
    bool IsLiveryType(AircraftLiveryType type) const { return GetLiveryType() == type; }
    /// In the airline's list of the directory of that mode.
    bool IsAssignedInAirline(const std::string& airlineId, bool randomMode) const;

    /// The ways to earn it, and the player's progress in each.
    const std::vector<Ref<LiveryObjectiveData>>& LiveryObjectives() const { return _liveryObjectives; }
    ReactiveCollection<Ptr<LiveryObjective>> AvailableLiveryObjectives;

private:
    AssetReferenceCached<AircraftModel> _aircraftModelReference;
    ModelParameters _paint;
    AssetReference<LiveryHDTexture> _hdTextureReference;
    AssetReferenceCached<Sprite> _sprite2DReference, _sprite3DReference;
    std::string _liveryButtonUrl;
    Ref<LiveryType> _liveryType;
    std::vector<Ref<LiveryObjectiveData>> _liveryObjectives;
};

}  // namespace paxhaven
