/*
 * Turns dotted text into whole numbers and back, and reads the game's own version through the same
 * parser.
 */
#include "engine/io/version.h"

#include "engine/core/strings.h"
#include "engine/locale/parse.h"

namespace paxhaven {

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    for (const std::string& piece : Split(text, '.')) {
        const std::optional<int> part = ParseInt(piece);
        if (!part || *part < 0) return {};
        version._parts.push_back(*part);
    }
    if (version._parts.size() < 2 || version._parts.size() > 4) return {};
    return version;
}

Version Version::OfGame() {
    // Throws std::bad_optional_access if the build's text does not parse.
    return Parse(PAXHAVEN_VERSION).value();
}

std::string Version::ToString() const {
    return Join(_parts, ".", [](int part) { return std::to_string(part); });
}

}  // namespace paxhaven
