/*
 * Writes info lines wrapped in a colour tag, and skips the formatting when that level is off.
 */
#include "foundation/logging/color_log.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace paxhaven {

void LogUtils::LogColor(std::string_view text, std::string_view hexColor) {
    // The # is added here, so `hexColor` comes without it.
    if (Log::IsEnabled(LogType::Log)) Log::Info(fmt::format("<color=#{}>{}</color>", hexColor, text));
}

}  // namespace paxhaven
