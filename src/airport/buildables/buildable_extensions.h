#pragma once

#include "app/config/aircraft/haul_type.h"
#include "app/config/buildables/buildable_category.h"
#include "economy/wallet/currency_operation_info.h"
#include "engine/core/ref.h"
#include "shop/model/shop_offer.h"

namespace paxhaven {

class BuildableConfiguration;
class Sprite;

/// What the player may do with a kind of buildable, here and now.
namespace BuildableExtensions {

bool IsAvailableAtCurrentLevel(const BuildableConfiguration& kind);
bool IsAvailableInCurrentAirport(const BuildableConfiguration& kind);
bool HasReachedConstructionLimit(const BuildableConfiguration& kind);
bool ExistInInventory(const BuildableConfiguration& kind);
bool HasAvailableSkins(const BuildableConfiguration& kind);
/// Whether its card says how many workers it takes.
bool ShowWorkersInBuilder(const BuildableConfiguration& kind);

bool HasBlueprint(const BuildableConfiguration& kind, std::string_view blueprintId);
/// The player has its blueprint, and has not activated it.
bool IsBlueprintReadyToUnlock(const BuildableConfiguration& kind);
bool IsBlueprintUnlocked(const BuildableConfiguration& kind);
void UnlockBlueprint(const BuildableConfiguration& kind);

/// It does not stand any more.
bool IsWorksiteUnlocked(const BuildableConfiguration& worksite);
/// What a worksite already cleared is worth: its own equivalence when it has a valid one, else the shop's default.
CurrencyOperationInfo WorksiteCurrencyEquivalence(const BuildableConfiguration& worksite);
/// Its worth in currency when the worksite no longer stands in the airport in play; the content itself otherwise.
ShopOfferContent WorksiteToCurrencyOfferIfNeeded(const BuildableConfiguration& worksite,
                                                 const ShopOfferContent& content);

}  // namespace BuildableExtensions

namespace BuildableHelpers {

Ref<Sprite> GetIcon(BuildableCategory category);
Ref<Sprite> GetIcon(BuildableSubCategory subCategory);
int GetRampCount(HaulType haul);

}  // namespace BuildableHelpers

}  // namespace paxhaven
