/*
 * Formats, rounds and splits numbers, going through text for some results and through powers of
 * ten for others.
 */
#include "foundation/helpers/numbers/numbers.h"

#include "engine/core/math.h"
#include "engine/locale/format.h"
#include "engine/locale/parse.h"

namespace paxhaven {

std::string Numbers::FormatNumberWithSeparator(std::int64_t value) {
    return ToText(value, "n0");
}

std::string Numbers::ToPercentageDisplay(float fraction) {
    return Format("{0:F0} %", fraction * 100);
}

int Numbers::ReallyRoundToInt(float value) {
    const std::optional<int> rounded = ParseInt(ToInvariantText(value, "F0"));
    if (!rounded) throw std::overflow_error(fmt::format("{} does not fit an int", value));
    return *rounded;
}

std::int64_t LongExtensions::RoundUpToNiceNumber(std::int64_t value) {
    if (value < 1) return 0;
    const auto exact = static_cast<double>(value);
    const int digits = FloorToInt(std::log10(exact)) + 1;
    // The step is the place value of the last digit kept: 123456 has 6 digits and keeps 4, so the
    // step is 100 and 1234.56 rounds up to 1235 steps.
    const double step = std::pow(10, digits - std::min(digits / 2 + 1, 4));
    return ToInt64(step * std::ceil(exact / step));
}

std::int64_t MathUtils::Lerp(std::int64_t start, std::int64_t end, float percentage) {
    return ToInt64(static_cast<float>(start) + Clamp01(percentage) * static_cast<float>(end - start));
}

std::int64_t Utils::Median(std::span<const std::int64_t> values) {
    if (values.empty()) throw std::out_of_range("There is no median of no values");
    // With an odd count both indices name the same middle element; with four values they are 2 and
    // 1.
    return (values[values.size() / 2] + values[(values.size() - 1) / 2]) / 2;
}

ScientificNotation::ScientificNotation(double value) {
    // The logarithm of zero is minus infinity, so zero keeps the default members.
    if (value == 0) return;
    Exponent = FloorToInt(std::log10(std::abs(value)));
    Mantissa = value / std::pow(10, Exponent);
}

}  // namespace paxhaven
