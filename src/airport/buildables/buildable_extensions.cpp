/*
 * Answers questions about a kind of buildable from its configuration, the player's level and
 * inventory, and the counts kept by the game engine. The functions hold no state, so an answer is
 * good only for the moment it is asked. Blueprint checks feed the builder card, and
 * UnlockBlueprint is the one function here that changes the inventory. The worksite functions
 * build on one another: a cleared worksite has its offer replaced by currency, at a rate taken
 * from its own configuration or from the shop settings. The helpers at the end load icons and
 * count ramps.
 */
#include "airport/buildables/buildable_extensions.h"

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/airside/ramp.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/startup/airport.h"
#include "economy/inventory/blueprint.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/buildable_leveling.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/player_level_manager.h"
#include "foundation/logging/logs.h"
#include "shop/shop_settings.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/shell/assets/sprite_loader.h"

namespace paxhaven {
namespace BuildableExtensions {

bool IsAvailableAtCurrentLevel(const BuildableConfiguration& kind) {
    // The unlock level itself is enough: a kind unlocked at 5 is available at level 5. A kind with
    // no levelling is logged and refused.
    if (const auto& leveling = kind.GetBuildableLeveling())
        return PlayerLevelManager::Instance()->CurrentLevel() >= leveling->UnlockLevel;
    Logs::Buildable.Error().Write("{} is missing BuildableLeveling!", kind.Id());
    return false;
}

bool IsAvailableInCurrentAirport(const BuildableConfiguration& kind) {
    return static_cast<bool>(FindById(Airport::Current()->AvailableBuildables()->Items(), kind.Id()));
}

bool HasReachedConstructionLimit(const BuildableConfiguration& kind) {
    // Without a levelling there is no limit to reach: IsAvailableAtCurrentLevel refuses it, and says so.
    const Ptr<BuildableLeveling>& leveling = kind.GetBuildableLeveling();
    // Reached at the limit, not past it: with a limit of 3, the third one built makes this true.
    // The null test must come first.
    return leveling && !leveling->Unlimited &&
           GameEngine::BuildableManager().GetBuildableCount(kind.Id()) >= leveling->GetCurrentBuildLimit();
}

bool ExistInInventory(const BuildableConfiguration& kind) {
    return PlayerInventory::Get().Buildables->Contains(kind);
}

bool HasAvailableSkins(const BuildableConfiguration& kind) {
    // A single available skin leaves nothing to choose, so it takes at least two.
    return std::ranges::count_if(kind.ViewInfo()->GetSkins(), [](const Ref<BuildableSkin>& skin) {
               return BuildableSkinExtensions::IsAvailable(*skin);
           }) > 1;
}

bool ShowWorkersInBuilder(const BuildableConfiguration& kind) {
    // The blueprint is asked about only if the kind needs one, since IsBlueprintUnlocked is false
    // for a kind that has none.
    return kind.WorkersNeeded() > 0 && IsAvailableAtCurrentLevel(kind) && !ExistInInventory(kind) &&
           (!kind.NeedsBlueprint() || IsBlueprintUnlocked(kind));
}

bool HasBlueprint(const BuildableConfiguration& kind, std::string_view blueprintId) {
    return kind.NeedsBlueprint() && kind.GetBlueprint() && kind.GetBlueprint()->Id() == blueprintId;
}

bool IsBlueprintReadyToUnlock(const BuildableConfiguration& kind) {
    const Ref<Blueprint>& blueprint = kind.GetBlueprint();
    // Unlocked and activated are separate states: this is true only between the two, and
    // IsBlueprintUnlocked only looks at the second.
    return kind.NeedsBlueprint() && blueprint && blueprint->IsUnlocked() && !blueprint->IsActivated();
}

bool IsBlueprintUnlocked(const BuildableConfiguration& kind) {
    return kind.GetBlueprint() && kind.GetBlueprint()->IsActivated();
}

void UnlockBlueprint(const BuildableConfiguration& kind) {
    // A kind that needs no blueprint is left alone silently; one that needs it and has none is
    // logged as an error.
    if (!kind.NeedsBlueprint()) return;
    if (!kind.GetBlueprint()) return Logs::Buildable.Error().Write("{} has no blueprint to unlock!", kind.Id());
    BlueprintInventory& blueprints = *PlayerInventory::Get().Blueprints;
    blueprints.Add(*kind.GetBlueprint());
    blueprints.SetActivated(*kind.GetBlueprint(), true);
}

bool IsWorksiteUnlocked(const BuildableConfiguration& worksite) {
    // Goes by the count alone: zero of this kind in the engine is read as cleared.
    return GameEngine::BuildableManager().GetBuildableCount(worksite.Id()) == 0;
}

CurrencyOperationInfo WorksiteCurrencyEquivalence(const BuildableConfiguration& worksite) {
    const CurrencyOperationInfo& fallback = ShopSettings::Instance().WorksiteDefaultConversion();
    // Having no equivalence is normal and falls back silently. One that is present but has no
    // currency, or a value of 0 or less, is logged first.
    if (!worksite.HasCurrencyEquivalence()) return fallback;
    const CurrencyOperationInfo& own = worksite.CurrencyEquivalence();
    if (own.Currency() && own.Value() > 0) return own;
    // The fallback's currency may be null too, so its id is read only after a check.
    Logs::Shop.Error().Write("Worksite {0} has no valid currency equivalence! Returning {1} {2}", worksite.Id(),
                             fallback.Value(), fallback.Currency() ? fallback.Currency()->Id() : std::string());
    return fallback;
}

ShopOfferContent WorksiteToCurrencyOfferIfNeeded(const BuildableConfiguration& worksite,
                                                 const ShopOfferContent& content) {
    // The engine is tested first because IsWorksiteUnlocked counts through it. With no engine
    // running, the offer keeps its content.
    if (!GameEngine::Instance() || !IsWorksiteUnlocked(worksite)) return content;
    return ShopOfferContentExtensions::ToCurrencyContent(content, WorksiteCurrencyEquivalence(worksite));
}

}  // namespace BuildableExtensions

Ref<Sprite> BuildableHelpers::GetIcon(BuildableCategory category) {
    // The sprite's name is built from the category's text, so the two must stay in step: renaming
    // one alone loses the icon.
    return SpriteLoader::LoadFromSheet(fmt::format("SP_Icon_Category_{}", ToString(category)),
                                       SpriteLoader::SheetNames::Icons);
}

Ref<Sprite> BuildableHelpers::GetIcon(BuildableSubCategory subCategory) {
    return SpriteLoader::LoadFromSheet(fmt::format("SP_Icon_Filter_{}", ToString(subCategory)),
                                       SpriteLoader::SheetNames::Icons);
}

int BuildableHelpers::GetRampCount(HaulType haul) {
    return static_cast<int>(std::ranges::count_if(GameEngine::BuildableManager().All<Ramp>(),
                                                  [=](const Ref<Ramp>& ramp) { return ramp->RampHaul() == haul; }));
}

}  // namespace paxhaven
