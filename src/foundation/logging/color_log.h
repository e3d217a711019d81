#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace paxhaven {

/// Coloured info lines that belong to no category.
struct LogUtils {
    static void LogColor(std::string_view text, std::string_view hexColor);
    static void LogColor(std::string_view text, Color color) { LogColor(text, color.ToHex()); }
};

struct ColorLog {
    static void LogRed(std::string_view text) { LogUtils::LogColor(text, "CC2222"); }
    static void LogBlue(std::string_view text) { LogUtils::LogColor(text, "0000FF"); }
};

}  // namespace paxhaven
