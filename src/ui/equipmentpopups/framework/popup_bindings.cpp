/*
 * Ties labels, gauges and cost displays to functions that read the current value, and makes the
 * texts they show. Show, Fill and ShowDailyCost all come down to a per-frame comparison whose
 * subscription is handed to Keep, so a single Clear ends them together.
 */
#include "ui/equipmentpopups/framework/popup_bindings.h"

#include <tuple>

#include "airport/buildables/equipment.h"
#include "airport/builder/maintenance/equipment_displays.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/math.h"
#include "engine/reactive/timers.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "simulation/equipment/engine_equipment.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

void PopupBindings::Show(const Ref<Text>& label, Function<std::string()> read) {
    Keep(ObserveEveryValueChanged(std::move(read)).Subscribe([label](const std::string& text) {
        label->SetText(text);
    }));
}

void PopupBindings::Fill(const Ref<Image>& gauge, Function<float()> part, Function<float()> whole) {
    // The test keeps a whole of 0 from being divided by. A part of 30 in a whole of 120 gives
    // 0.25, and 150 in 120 is held at 1.
    const auto share = [part, whole] { return whole() > 0 ? Numbers::Clamp01(part() / whole()) : 0; };
    Watch(share, [gauge, share] { gauge->SetFillAmount(share()); });
}

void PopupBindings::ShowDailyCost(const Ref<EquipmentCostDisplay>& display, const Ref<Equipment>& equipment) {
    Watch(
        [equipment] {
            // What the shown cost is watched by. The display reads the equipment itself, so
            // anything else it came to depend on would have to join this tuple to be noticed.
            return std::tuple(equipment->IsClosed(), equipment->Twin().DailyCost(),
                              PlayerLevelManager::Instance()->ShouldApplyDailyCost());
        },
        [display, equipment] { display->DisplayCostPerDay(*equipment); });
}

std::string PopupTexts::Localize(std::string key, const LocalizedString::Parameters& placeholders) {
    return LocalizedString::FromKey(std::move(key)).Replace(placeholders);
}

std::string PopupTexts::IconTag(int icon) {
    return TextIconSheetExtensions::ToSpriteTag(icon);
}

// 2.5 becomes 2 and 3.5 becomes 4.
std::string PopupTexts::Whole(double value) {
    return Numbers::FormatNumberWithSeparator(ToInt64(RoundHalfToEven(value)));
}

std::string_view PopupTexts::StockColour(bool needsCare) {
    return needsCare ? "#FF0000" : "#FFFFFF";
}

// The colour tag closes after the amount, so the capacity and the icon keep the label's own
// colour.
std::string PopupTexts::StockText(double amount, double capacity, bool needsCare, int icon) {
    return fmt::format("<color={}>{}</color> / {} {}", StockColour(needsCare), Whole(amount), Whole(capacity),
                       IconTag(icon));
}

}  // namespace paxhaven
