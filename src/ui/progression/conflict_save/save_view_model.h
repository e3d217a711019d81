#pragma once

#include "foundation/reactive/models/view_model.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

struct SaveModel;

struct IPlayerInformation {
    std::string PlayerLevel;
    /// Both count from the start of the level.
    std::string PlayerCurrentLevelExperience, PlayerNextLevelExperience;
    float PlayerProgressRatioExperience = 0;
};

struct IAirlineToken {
    std::string AirlineTokenAmount;
};

struct IAirportToken {
    std::string AirportTokenAmount;
};

struct IConstructToken {
    std::string ConstructTokenAmount;
};

struct IHardCurrency {
    std::string HardCurrencyAmount;
};

/// One of the two saves that the player chooses between. Its text is its date.
struct SaveViewModel final : ViewModel,
                             IText,
                             ITitle,
                             IPlayerInformation,
                             IAirlineToken,
                             IAirportToken,
                             IConstructToken,
                             IHardCurrency,
                             IButtonAction {
    explicit SaveViewModel(const SaveModel& save);
};

}  // namespace paxhaven
