/*
 * Turns simulator figures into short display strings and cell tints, holding no state between
 * calls.
 */
#include "simulation/queues/result_formats.h"

#include <cmath>

#include <fmt/format.h>

namespace paxhaven::tarmacia::gdview {

namespace {

constexpr char kNone[] = "n/a";

}  // namespace

std::string ResultFormats::MinutesSeconds(double seconds, bool compact) {
    if (!std::isfinite(seconds)) return kNone;
    // Rounding comes before the split, so 119.6 becomes 120 and reads "2min0sec", not "1min60sec".
    const auto whole = static_cast<long long>(std::round(seconds));
    const long long minutes = whole / 60, rest = whole % 60;
    return compact ? fmt::format("{}:{}", minutes, rest) : fmt::format("{}min{}sec", minutes, rest);
}

std::string ResultFormats::Whole(double value) {
    if (!std::isfinite(value)) return kNone;
    return fmt::format("{}", static_cast<long long>(std::round(value)));
}

std::string ResultFormats::OneDecimal(double value) {
    if (!std::isfinite(value)) return kNone;
    // Rounded by hand first so that halves move away from zero: 0.25 becomes 2.5, then 3, then
    // "0.3".
    return fmt::format("{:.1f}", std::round(value * 10) / 10);
}

std::string ResultFormats::Percentage(double saturation) {
    if (std::isnan(saturation)) return kNone;
    return IsNull(saturation) ? std::string() : Whole(100 * saturation) + "%";
}

// The thresholds are exclusive, so exactly 1.0 is still orange; NaN fails both tests and gets no
// colour.
std::optional<Color> ResultFormats::SaturationColor(double saturation) {
    if (saturation > RedThreshold) return Color{1, 0, 0, 0.7F};
    if (saturation > OrangeThreshold) return Color{1, 0.5F, 0, 0.7F};
    return std::nullopt;
}

}  // namespace paxhaven::tarmacia::gdview
