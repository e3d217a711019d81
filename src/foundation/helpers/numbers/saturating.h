#pragma once

#include <cstdint>
#include <limits>

namespace paxhaven {

/// Arithmetic that stops at the limits of 64 bits where it would wrap.
namespace Saturating {

inline constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

constexpr std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b < 0 ? kMin : kMax) : sum;
}

constexpr std::int64_t Subtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? kMax : kMin) : difference;
}

constexpr std::int64_t Abs(std::int64_t value) {
    return value < 0 ? Subtract(0, value) : value;
}

}  // namespace Saturating

}  // namespace paxhaven
