#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace paxhaven::tarmacia::gdview {

/// How the design scene writes the simulator's figures.
struct ResultFormats {
    /// Below this a figure counts as none, and its cell stays blank.
    static constexpr double EPSILON = 0.00001;
    static constexpr float RedThreshold = 1.0F, OrangeThreshold = 0.8F;

    /// Whole seconds, then minutes and the seconds left, neither padded: "2min5sec", or "2:5" when `compact`. A
    /// figure that is not a number, as an average over nobody is, gives "n/a".
    static std::string MinutesSeconds(double seconds, bool compact);
    /// Halves away from zero.
    static std::string Whole(double value);
    /// One decimal; "n/a" for a share of nobody.
    static std::string OneDecimal(double value);
    /// A saturation as a whole percentage: blank below `EPSILON`, "n/a" where it cannot be told, as for a queuing
    /// system that has no desk.
    static std::string Percentage(double saturation);
    static bool IsNull(double value) { return value < EPSILON; }
    /// Red beyond the desks' capacity, orange near it, and otherwise the colour it had.
    static std::optional<Color> SaturationColor(double saturation);
};

}  // namespace paxhaven::tarmacia::gdview
