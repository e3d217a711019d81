#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

namespace paxhaven {

namespace Numbers {

/// "1,234,567", in the current culture.
std::string FormatNumberWithSeparator(std::int64_t value);
/// 0.256 gives "26 %".
std::string ToPercentageDisplay(float fraction);
/// Rounds the number as it reads at 7 digits, halves away from zero: 2.4999998 gives 3.
/// Throws std::overflow_error when the result is no int.
int ReallyRoundToInt(float value);

template <std::floating_point Real>
constexpr Real Clamp01(Real value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}
/// Unlike std::clamp these accept crossed limits: the maximum wins for integers, the minimum for floats.
template <std::integral Integer>
constexpr std::int64_t Clamp(Integer value, std::int64_t min, std::int64_t max) {
    return value > max ? max : (value < min ? min : value);
}
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
/// -1 for a positive index into nothing.
constexpr int ClampIndex(int index, int count) {
    return index <= 0 ? 0 : (index < count ? index : count - 1);
}

/// From the range from1..to1 to the range from2..to2, without clamping.
template <std::floating_point Real>
constexpr Real Remap(Real value, Real from1, Real to1, Real from2, Real to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

template <class Number>
constexpr bool InRange(Number value, std::type_identity_t<Number> min, std::type_identity_t<Number> max,
                       bool minInclusive = true, bool maxInclusive = true) {
    return (minInclusive ? value >= min : value > min) && (maxInclusive ? value <= max : value < max);
}

}  // namespace Numbers

namespace FloatExtensions {

constexpr bool InRange(float value, float min, float max, bool inclusive = false) {
    return Numbers::InRange(value, min, max, inclusive, inclusive);
}
inline bool AlmostEqual(float lhs, float rhs, float tolerance = 0.001F) {
    return std::abs(lhs - rhs) < tolerance;
}

}  // namespace FloatExtensions

namespace IntExtensions {

constexpr bool InRange(int value, int min, int max, bool maxInclusive = true) {
    return Numbers::InRange(value, min, max, true, maxInclusive);
}

}  // namespace IntExtensions

namespace LongExtensions {

using Numbers::Clamp;
/// Rounds up to between one and four leading digits: 101 gives 110, 123456 gives 123500. Below 1 it gives 0.
std::int64_t RoundUpToNiceNumber(std::int64_t value);

}  // namespace LongExtensions

namespace MathUtils {

/// `percentage` is clamped to 0..1. Computed in single precision, then truncated.
std::int64_t Lerp(std::int64_t start, std::int64_t end, float percentage);

}  // namespace MathUtils

namespace Utils {

/// Of values that are sorted already, truncated. Throws std::out_of_range when there are none.
std::int64_t Median(std::span<const std::int64_t> values);

}  // namespace Utils

/// A number as Mantissa × 10^Exponent, with one digit before the point. Zero is all zeros.
struct ScientificNotation {
    explicit ScientificNotation(double value);
    static double GetMantissa(double value) { return ScientificNotation(value).Mantissa; }

    double Mantissa = 0;
    int Exponent = 0;
};

}  // namespace paxhaven
