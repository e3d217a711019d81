/*
 * Holds fixed colours as compile-time constants, with channels from 0 to 1. Where a channel is
 * written as n / 255.0F, the float divisor matters: 228 / 255 in integers would be 0.
 */
#pragma once

#include "engine/core/math.h"

namespace paxhaven {

/// The colours that code picks by a state.
struct Colors {
    static constexpr Color TimeSlotEam{0.19F, 0.3F, 0.49F, 1};
    static constexpr Color TimeSlotAm{0, 0.63F, 0.72F, 1};
    static constexpr Color TimeSlotAn{0.96F, 0.61F, 0.09F, 1};
    static constexpr Color TimeSlotPm{0.94F, 0.31F, 0, 1};
    static constexpr Color TimeSlotAll{0.61F, 0.31F, 0.84F, 1};
    // The green is about 0.8941, close to the 0.894 of SelectedColor and YellowText but not equal
    // to it, so comparing them for equality fails.
    static constexpr Color MissionYellow{1, 228 / 255.0F, 0, 1};
    static constexpr Color PositiveValue{60 / 255.0F, 1, 45 / 255.0F, 1};
    // Repeats the channels of TimeSlotAn; changing one leaves the other as it is.
    static constexpr Color NeutralValue{0.96F, 0.61F, 0.09F, 1};
    static constexpr Color NegativeValue{1, 12 / 255.0F, 12 / 255.0F, 1};
    static constexpr Color BlueText{176 / 255.0F, 177 / 255.0F, 230 / 255.0F, 1};
    static constexpr Color BlueBackground{35 / 255.0F, 40 / 255.0F, 60 / 255.0F, 1};
    static constexpr Color OkGreen{44 / 255.0F, 196 / 255.0F, 30 / 255.0F, 1};
    static constexpr Color WarningOrange{1, 0.66F, 0, 1};
    // The channels of OkGreen at an alpha of about 0.29.
    static constexpr Color PlanningRampOk{44 / 255.0F, 196 / 255.0F, 30 / 255.0F, 75 / 255.0F};
    static constexpr Color PlanningRampNotOk{223 / 255.0F, 0, 1 / 255.0F, 75 / 255.0F};
    // The alpha is about 0.69, against 0.29 for the other two ramp colours.
    static constexpr Color PlanningRampNotCompatible{94 / 255.0F, 94 / 255.0F, 94 / 255.0F, 175 / 255.0F};
    static constexpr Color StatusMedium{224 / 255.0F, 212 / 255.0F, 15 / 255.0F, 1};
    static constexpr Color YellowColor{1, 0.8313F, 0, 1};
    static constexpr Color SelectedColor{1, 0.894F, 0, 1};
    static constexpr Color YellowText{1, 0.894F, 0, 1};
    static constexpr Color DarkBlueText{0.105F, 0.105F, 0.215F, 1};

    static constexpr float GreyedOutAlpha = 0.3F;
};

}  // namespace paxhaven
