/*
 * Reduces the game's version to its digits and compares it as one number.
 */
#include "foundation/device/app_version.h"

#include "engine/io/version.h"
#include "engine/locale/parse.h"

namespace paxhaven::Utils {
namespace {

std::optional<int> VersionDigits() {
    std::string digits = Version::OfGame().ToString();
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return ParseInt(digits);
}

}  // namespace

int ApplicationVersionAsInteger() {
    return VersionDigits().value_or(0);
}

// An empty optional sorts below every int, so a version that does not parse fails even against 0.
bool IsValidAppVersion(int appVersion) {
    return VersionDigits() >= appVersion;
}

}  // namespace paxhaven::Utils
