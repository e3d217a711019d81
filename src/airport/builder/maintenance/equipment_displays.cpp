/*
 * Puts a building's money figures and rating on its labels. Daily and repair costs go through
 * ShowCost, which fills a translated template and updates the start note; revenues go straight to
 * the same label and leave that note as it was. A rating becomes a letter and a colour, which Show
 * gives to the letter and its border alike. Nothing here subscribes to a change, so a figure
 * stands until a caller asks for it again.
 */
#include "airport/builder/maintenance/equipment_displays.h"

#include "airport/buildables/equipment.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/text_builders.h"
#include "save/tables/ranking.h"
#include "simulation/equipment/engine_pax_services.h"

namespace paxhaven {

REFLECT(EquipmentCostDisplay, _equipmentCost, OPTIONAL(_startNote));
REFLECT(EquipmentPerformanceDisplay, _performance, _performanceBorder, _performanceGradient, _transparentColor);

void EquipmentCostDisplay::DisplayCostPerDay(const Equipment& equipment) {
    ShowCost(equipment.IsClosed() ? 0 : equipment.Twin().DailyCost());
}

void EquipmentCostDisplay::DisplayRepairCostPerDay(const Equipment& equipment) {
    ShowCost(equipment.Twin().RepairDailyCost());
}

void EquipmentCostDisplay::DisplayRevenues(const EngineShop& shop) {
    // A closed shop shows zero, even if it has already earned cash today.
    const std::int64_t dollars = shop.Closed.Value() ? 0 : shop.RentEarnings() + shop.DailyCashEarned.Value();
    _equipmentCost->SetText(Utils::DisplayDollarValue(dollars));
}

void EquipmentCostDisplay::ShowCost(int dollars) {
    _equipmentCost->SetText(ReplaceAll(Translations::Translate("Menus/PopupInfos/Elements/CostPerDayValue"), "#COST",
                                       Utils::DisplayDollarValue(dollars)));
    if (!_startNote) return;
    // Below the level from which the evening takes the daily costs, the figure alone would promise a charge that
    // never comes.
    const PlayerLevelManager& levels = *PlayerLevelManager::Instance();
    _startNote->GetSceneObject().SetActive(!levels.ShouldApplyDailyCost());
    _startNote->SetText(ReplaceAll(Translations::Translate("Menus/PopupInfos/Elements/CostFromLevel"), "#LEVEL",
                                   std::to_string(levels.Settings()->MinLevelForDailyCost())));
}

void EquipmentPerformanceDisplay::SetInfo(const Equipment& equipment) {
    if (!equipment.HasPerformanceRating()) return SetNoPerformance();
    const Ranking rating = equipment.GetPerformanceRating();
    // The worst rating, E, gives 1 - 1 = 0, the start of the gradient, and a rating of value 0
    // gives 1, its end. Without the casts the integer division would yield 0 for all values below
    // E.
    Show(RankingExtensions::Convert(rating),
         _performanceGradient.Evaluate(1 - static_cast<float>(rating) / static_cast<float>(Ranking::E)));
}

void EquipmentPerformanceDisplay::Show(const std::string& letter, Color color) {
    _performance->SetText(letter);
    _performance->SetColor(color);
    _performanceBorder->SetColor(color);
}

}  // namespace paxhaven
