/*
 * Implements what a buildable's configuration works out on demand: its translated name, its
 * prefab's component, its base radius and its levelling. Levelling is the one result kept between
 * calls; the rest is fetched anew each time. The content check enforces the pairs of flag and data
 * that the getters rely on. A composite list joins its two sources into one list without gaps.
 */
#include "app/config/buildables/buildable_configuration.h"

#include "airport/buildables/buildable.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/config/equipment/upgrade_info.h"
#include "app/content/game_data.h"
#include "economy/inventory/blueprint.h"
#include "economy/wallet/buildable_leveling.h"
#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "liveops/events/live_event_data.h"

namespace paxhaven {

// _buildableLeveling is not listed, since it is a cache filled at run time and not content.
REFLECT(BuildableConfiguration, OPTIONAL(_airline), _templateReference, _viewInfo, description, constructionTime,
        workersNeeded, xpReward, buildableCategory, buildableSubCategory, _displayMode, _hideMoreInfoButton, _hidden,
        sellPercentage, _hasCurrencyEquivalence, _purchasableBeforeAirline, _needsBlueprint, width, depth,
        _addToBothGrids, areaTag, extraConditionsList, hasAoe, OPTIONAL(areaOfEffectInfo), _dependentBuildableIds,
        uneditable, preventRotation, cantSell, cantSellLast, cantCloseLast, closeToMove, closeToSell,
        _tapGameplayCooldown, _isEventContent, OPTIONAL(_event), OPTIONAL(_popupOpenEvent), _price,
        OPTIONAL(_currencyEquivalence), OPTIONAL(_levelingData), OPTIONAL(_blueprint));
REFLECT(DefaultBuildable, _buildableConfiguration, _defaultPosition, _defaultRotation);
REFLECT(DefaultBuildableList, _items);
REFLECT(CompositeBuildableConfigurationList, OPTIONAL(_items), OPTIONAL(_remoteItems));
REFLECT(CDNBuildableConfigurationList, _items);

std::string BuildableConfiguration::BuildableName() const {
    return Translations::Translate(_viewInfo->NameKey());
}

Ref<Buildable> BuildableConfiguration::GetBuildable() const {
    const Ref<SceneObject> prefab = _templateReference.GetOrLoad();
    // A missing template is logged with the buildable's id and gives an empty result, so callers
    // must test what they get.
    if (!prefab) Log::Error("Could not find the template of buildable " + Id());
    return prefab ? prefab->GetComponent<Buildable>() : nullptr;
}

Ref<Sprite> BuildableConfiguration::DefaultMiniature() const {
    return _viewInfo->GetInitialMiniatureForCurrentAirport();
}

int BuildableConfiguration::BaseAreaOfEffectRadius() const {
    // Level 0 is the base level. Ask HasAoe first: the area of effect may be empty without that
    // flag, and nothing here tests it.
    return areaOfEffectInfo->LevelAt(0).AoERadius();
}

const Ptr<BuildableLeveling>& BuildableConfiguration::GetBuildableLeveling() const {
    // Built on the first call and then kept, so a later change to the levelling data does not
    // reach it. An empty result is not remembered, and the next call looks again. The cache is
    // written from a const method without a lock, so first calls must not run at once on several
    // threads.
    if (!_buildableLeveling) {
        _buildableLeveling = _levelingData ? Make<BuildableLeveling>(*_levelingData)
                                           : GameData::Get().BuildableLevelingTable.GetLeveling(Id());
    }
    return _buildableLeveling;
}

void BuildableConfiguration::CheckContent(ContentCheck& check) const {
    // Each check of this form reads as "if the flag is set, the data must be there". Data without
    // its flag passes.
    check.Require(!_needsBlueprint || _blueprint, "the blueprint is missing");
    check.Require(!_hasCurrencyEquivalence || _currencyEquivalence.Currency(), "the currency equivalence is missing");
    // A fraction and not a number of percent: 0.25 passes and 25 fails.
    check.Require(sellPercentage >= 0 && sellPercentage <= 1, "sellPercentage lies between 0 and 1");
    check.Require(!hasAoe || areaOfEffectInfo, "the area of effect is missing");
    check.Require(Translations::Find(description).has_value(), "the description has no text");
}

bool BuildableConfigurationExtensions::IsWorksite(const BuildableConfiguration& configuration) {
    const BuildableCategory category = configuration.Category();
    // Covers both worksite categories, although one counts as interior and the other as exterior.
    return category == BuildableCategory::Worksite || category == BuildableCategory::WorksiteExterior;
}

std::vector<Ref<BuildableConfiguration>> CompositeBuildableConfigurationList::Items() const {
    // Works on a copy, so the stored lists keep their empty entries and their order.
    std::vector<Ref<BuildableConfiguration>> items = _items;
    items.insert(items.end(), _remoteItems.begin(), _remoteItems.end());
    // Comes after the join so that one pass clears both sources. Three local entries, one of them
    // empty, and two remote ones give four. An entry present in both sources stays twice.
    std::erase(items, nullptr);
    return items;
}

}  // namespace paxhaven
