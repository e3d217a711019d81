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
    bool operator==(const IPlayerInformation&) const = default;
};

struct IAirlineToken {
    std::string AirlineTokenAmount;
    bool operator==(const IAirlineToken&) const = default;
};

struct IAirportToken {
    std::string AirportTokenAmount;
    bool operator==(const IAirportToken&) const = default;
};

struct IConstructToken {
    std::string ConstructTokenAmount;
    bool operator==(const IConstructToken&) const = default;
};

struct IHardCurrency {
    std::string HardCurrencyAmount;
    bool operator==(const IHardCurrency&) const = default;
};

/// One of the two saves that the player chooses between. Its text is its date. Two of the same save are equal.
struct SaveViewModel final : ViewModel,
                             IText,
                             ITitle,
                             IPlayerInformation,
                             IAirlineToken,
                             IAirportToken,
                             IConstructToken,
                             IHardCurrency,
                             IButtonAction {
    VIEW_MODEL(SaveViewModel);
    explicit SaveViewModel(const SaveModel& save);
};

}  // namespace paxhaven
