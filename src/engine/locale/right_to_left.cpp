/*
 * Puts a right-to-left mark before each line that is neither empty nor marked already, so a second
 * pass adds nothing.
 */
#include "engine/locale/right_to_left.h"

#include "engine/core/strings.h"

namespace paxhaven {

std::string FixRightToLeft(std::string_view text) {
    constexpr std::string_view kRightToLeftMark = "\u200F";
    return Join(Split(text, '\n'), "\n", [&](const std::string& line) {
        return line.empty() || line.starts_with(kRightToLeftMark) ? line : std::string(kRightToLeftMark) + line;
    });
}

}  // namespace paxhaven
