#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace paxhaven {

/// For each character, whether a line may start with it.
std::vector<bool> FindLineBreaks(std::span<const char32_t> text);

/// For each character, how deeply it is nested in changes of direction. Odd levels run from right to left.
std::vector<std::uint8_t> FindBidiLevels(std::span<const char32_t> text);

/// The indices of one line's levels, from left to right.
std::vector<int> VisualOrder(std::span<const std::uint8_t> levels);

}  // namespace paxhaven
