#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/locale/culture.h"

// The numeric half of format.h, which describes the formats.

namespace paxhaven::detail {

std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(float value, std::string_view format, const Culture& culture);
std::string FormatNumber(double value, std::string_view format, const Culture& culture);

}  // namespace paxhaven::detail
