/*
 * Turns a stored save into the finished text, fill ratio and button action that the conflict popup
 * shows. The values are set once in the constructor, and the selectors each name one string field
 * of the interfaces that the view model implements.
 */
#include "ui/progression/conflict_save/save_view_model.h"

#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "services/signin/conflict_save_model.h"
#include "ui/framework/binding/selector.h"

namespace paxhaven {

SELECTOR(StringSelector, IPlayerInformation, PlayerLevel);
SELECTOR(StringSelector, IAirlineToken, AirlineTokenAmount);
SELECTOR(StringSelector, IAirportToken, AirportTokenAmount);
SELECTOR(StringSelector, IConstructToken, ConstructTokenAmount);
SELECTOR(StringSelector, IHardCurrency, HardCurrencyAmount);

SaveViewModel::SaveViewModel(const SaveModel& save) {
    Title = save.Title;
    // A twelve-hour clock with the day first: 4 March 2024 at 15:05 reads "04/03/2024 - 03:05 PM".
    Text = ToInvariantText(save.SaveDate, "dd/MM/yyyy - hh:mm tt");
    PlayerLevel = ToInvariantText(save.PlayerLevel);
    PlayerCurrentLevelExperience = ToText(save.PlayerExperience, "n0");
    PlayerNextLevelExperience = ToText(save.PlayerExperienceNext, "n0");
    PlayerProgressRatioExperience = save.PlayerExperienceProgressRatio;
    // The save needs an entry for each of these four currencies, even at zero, since at() does not
    // supply a missing one.
    AirlineTokenAmount = ToInvariantText(save.CurrencyAmount.at(CurrencyType::AirlineToken));
    AirportTokenAmount = ToInvariantText(save.CurrencyAmount.at(CurrencyType::AirportToken));
    ConstructTokenAmount = ToInvariantText(save.CurrencyAmount.at(CurrencyType::ConstructToken));
    HardCurrencyAmount = ToInvariantText(save.CurrencyAmount.at(CurrencyType::HardCurrency));
    ButtonAction = save.SelectSave;
}

}  // namespace paxhaven
