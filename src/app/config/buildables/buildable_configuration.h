/*
 * Describes what the player can place and the lists that offer it to an airport. A configuration
 * mostly hands out stored content, and works out a few answers from its category, view info,
 * template and levelling data. One list type pairs configurations with a position and rotation for
 * the airport's start; the others hold bare configurations that may be built. Its flags are only
 * reported, so the code that places, sells or moves a buildable has to ask for them.
 */
#pragma once

#include "app/config/buildables/buildable_category.h"
#include "app/config/server_updatable_config.h"
#include "economy/wallet/currency_operation_info.h"
#include "foundation/assets/asset_reference_cached.h"
#include "foundation/reactive/variables/reactive_event.h"

namespace paxhaven {

class Buildable;
class Sprite;
class Airline;
class AoEInfo;
class Blueprint;
class BuildableLeveling;
class BuildableLevelingData;
class BuildableViewInfo;
class LiveEventData;

// A configuration holds a list of these, so several can apply to one buildable.
ENUM(PlacementExtraCondition, NextToWalls, FaceAreaEntry, FaceAreaExit, StickToWallsWithOrientation, StickToTaxiway);

/// Something that the player can place, as the builder sees it.
class BuildableConfiguration final : public ServerUpdatableConfig {
    REFLECTED(BuildableConfiguration, ServerUpdatableConfig);

public:
    // Starts at 1, so a zeroed value matches none of the names. Hidden here is separate from the
    // Hidden flag below, and neither getter looks at the other.
    NESTED_ENUM(BuilderDisplayMode, AirlinePassRank = 1, Featured, Hidden);

    const Ref<Airline>& GetAirline() const { return _airline; }
    // Hands out the reference without loading it; GetBuildable is what loads the template.
    const AssetReferenceCached<SceneObject>& TemplateReference() const { return _templateReference; }
    const Ref<BuildableViewInfo>& ViewInfo() const { return _viewInfo; }
    /// A translation key.
    const std::string& Description() const { return description; }
    /// In real seconds; 0 builds at once.
    int ConstructionTime() const { return constructionTime; }
    int WorkersNeeded() const { return workersNeeded; }
    int XpReward() const { return xpReward; }
    BuildableCategory Category() const { return buildableCategory; }
    BuildableSubCategory SubCategory() const { return buildableSubCategory; }
    BuilderDisplayMode DisplayMode() const { return _displayMode; }
    bool HideMoreInfoButton() const { return _hideMoreInfoButton; }
    bool Hidden() const { return _hidden; }
    // The share lies between 0 and 1, which CheckContent enforces.
    float SellPercentage() const { return sellPercentage; }
    bool HasCurrencyEquivalence() const { return _hasCurrencyEquivalence; }
    bool PurchasableBeforeAirline() const { return _purchasableBeforeAirline; }
    // When true, CheckContent makes sure that GetBlueprint has something to return.
    bool NeedsBlueprint() const { return _needsBlueprint; }
    /// These two are in tiles.
    int Width() const { return width; }
    int Depth() const { return depth; }
    bool AddToBothGrids() const { return _addToBothGrids; }
    /// The tag of the areas in which it may stand.
    const std::string& AreaTag() const { return areaTag; }
    const std::vector<PlacementExtraCondition>& PlacementExtraConditions() const { return extraConditionsList; }
    // Ask this before using AreaOfEffectInfo or BaseAreaOfEffectRadius.
    bool HasAoe() const { return hasAoe; }
    const Ref<AoEInfo>& AreaOfEffectInfo() const { return areaOfEffectInfo; }
    /// Those whose area of effect depends on this one.
    const std::vector<std::string>& DependentBuildableIds() const { return _dependentBuildableIds; }
    // This flag and those that follow are independent values: none is derived from another, and no
    // method of this class acts on them.
    bool Uneditable() const { return uneditable; }
    bool CantSell() const { return cantSell; }
    bool CantSellLast() const { return cantSellLast; }
    bool CantCloseLast() const { return cantCloseLast; }
    bool CloseToMove() const { return closeToMove; }
    bool CloseToSell() const { return closeToSell; }
    /// Game minutes from one collection to the next.
    double TapGameplayCooldown() const { return _tapGameplayCooldown; }
    bool IsEventContent() const { return _isEventContent; }
    // May be empty even for event content, because CheckContent does not tie the two together.
    const Ref<LiveEventData>& Event() const { return _event; }
    // May be empty, so test it before use.
    const Ref<ReactiveEvent<>>& PopupOpenEvent() const { return _popupOpenEvent; }

    std::string BuildableName() const;
    // False does not mean exterior, since the category None is neither.
    bool IsInterior() const { return EnumHelper::IsInteriorCategory(buildableCategory); }
    // The content stores the opposite, so a configuration that says nothing about it can be
    // rotated.
    bool CanRotate() const { return !preventRotation; }
    // The radius at level 0, before any levelling.
    int BaseAreaOfEffectRadius() const;
    const FinancialOperationConfig& Price() const { return _price; }
    /// Ask HasCurrencyEquivalence first.
    const CurrencyOperationInfo& CurrencyEquivalence() const { return _currencyEquivalence; }
    /// These two may be empty.
    const Ref<BuildableLevelingData>& LevelingData() const { return _levelingData; }
    const Ref<Blueprint>& GetBlueprint() const { return _blueprint; }
    /// From its own levelling data, else from GameData's table.
    const Ptr<BuildableLeveling>& GetBuildableLeveling() const;
    /// The component of its prefab. Empty, with a logged error, when that is missing.
    Ref<Buildable> GetBuildable() const;
    // Goes through the view info, which picks the picture by the current airport, so the result
    // can differ from one airport to another.
    Ref<Sprite> DefaultMiniature() const;

private:
    // Private here, so it is reached through the base class and not called on a configuration
    // directly.
    void CheckContent(ContentCheck& check) const override;

    Ref<Airline> _airline;
    AssetReferenceCached<SceneObject> _templateReference;
    Ref<BuildableViewInfo> _viewInfo;
    std::string description;
    int constructionTime = 0;
    int workersNeeded = 0;
    int xpReward = 0;
    // The empty braces give the value 0, which is None for the category and the subcategory alike.
    BuildableCategory buildableCategory{};
    BuildableSubCategory buildableSubCategory{};
    // Named explicitly because empty braces would give 0, which is no member of this enumeration.
    BuilderDisplayMode _displayMode = BuilderDisplayMode::AirlinePassRank;
    bool _hideMoreInfoButton = false;
    bool _hidden = false;
    float sellPercentage = 0;
    bool _hasCurrencyEquivalence = false;
    bool _purchasableBeforeAirline = false;
    bool _needsBlueprint = false;
    // A buildable that sets no size takes up two by two tiles.
    int width = 2;
    int depth = 2;
    bool _addToBothGrids = false;
    std::string areaTag;
    std::vector<PlacementExtraCondition> extraConditionsList;
    bool hasAoe = false;
    Ref<AoEInfo> areaOfEffectInfo;
    std::vector<std::string> _dependentBuildableIds;
    bool uneditable = false;
    bool preventRotation = false;
    bool cantSell = false;
    bool cantSellLast = false;
    bool cantCloseLast = false;
    bool closeToMove = false;
    bool closeToSell = false;
    double _tapGameplayCooldown = 0;
    bool _isEventContent = false;
    Ref<LiveEventData> _event;
    Ref<ReactiveEvent<>> _popupOpenEvent;
    FinancialOperationConfig _price;
    // Held by value and so always present; whether it was filled in shows in its Currency, which
    // CheckContent tests.
    CurrencyOperationInfo _currencyEquivalence;
    Ref<BuildableLevelingData> _levelingData;
    Ref<Blueprint> _blueprint;
    // Mutable so that the const getter can fill it on first use. Go through GetBuildableLeveling,
    // since it is empty until then.
    mutable Ptr<BuildableLeveling> _buildableLeveling;
};

namespace BuildableConfigurationExtensions {
bool IsWorksite(const BuildableConfiguration& configuration);
}

// A plain value inside a list, not an asset: it has no id of its own and is found by that of its
// configuration. The same configuration can appear several times at different places.
class DefaultBuildable {
    REFLECTED(DefaultBuildable);

public:
    const Ref<BuildableConfiguration>& Configuration() const { return _buildableConfiguration; }
    Vector3 DefaultPosition() const { return _defaultPosition; }
    /// Euler angles.
    Vector3 DefaultRotation() const { return _defaultRotation; }

private:
    // Must be set, because the lookup by id reads it without a test.
    Ref<BuildableConfiguration> _buildableConfiguration;
    Vector3 _defaultPosition;
    Vector3 _defaultRotation;
};

/// What an airport starts with.
class DefaultBuildableList final : public ServerUpdatableConfig {
    REFLECTED(DefaultBuildableList, ServerUpdatableConfig);

public:
    const std::vector<DefaultBuildable>& Items() const { return _items; }

private:
    std::vector<DefaultBuildable> _items;
};

/// What may be built in an airport.
class CompositeBuildableConfigurationList final : public Asset {
    REFLECTED(CompositeBuildableConfigurationList, Asset);

public:
    // Builds a new list at each call, the local entries first, so keep the result when going over
    // it repeatedly.
    std::vector<Ref<BuildableConfiguration>> Items() const;

private:
    // Either list may be empty or hold empty references; Items removes those from what it returns.
    std::vector<Ref<BuildableConfiguration>> _items;
    std::vector<Ref<BuildableConfiguration>> _remoteItems;
};

// Unlike the composite list, it returns its one stored list by reference and unfiltered, so empty
// entries, if there are some, reach the caller.
class CDNBuildableConfigurationList final : public Asset {
    REFLECTED(CDNBuildableConfigurationList, Asset);

public:
    const std::vector<Ref<BuildableConfiguration>>& Items() const { return _items; }

private:
    std::vector<Ref<BuildableConfiguration>> _items;
};

}  // namespace paxhaven
