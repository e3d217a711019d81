#pragma once

#include <string>
#include <string_view>

#include "engine/locale/culture.h"

// The date and duration half of format.h, which describes the formats.

namespace paxhaven::detail {

/// The pattern that a one-letter date format stands for; any longer format is a pattern already.
std::string DatePatternOf(std::string_view format, const Culture& culture);
std::string FormatDate(DateTime date, std::string_view format, const Culture& culture);
std::string FormatDuration(TimeSpan span, std::string_view format);

}  // namespace paxhaven::detail
