#include "foundation/device/app_version.h"

#include "engine/core/strings.h"
#include "engine/io/version.h"
#include "engine/locale/parse.h"

namespace paxhaven::Utils {
namespace {

std::optional<int> VersionDigits() {
    return ParseInt(ReplaceAll(Version::OfGame().ToString(), ".", ""));
}

}  // namespace

int ApplicationVersionAsInteger() {
    return VersionDigits().value_or(0);
}

bool IsValidAppVersion(int appVersion) {
    return VersionDigits() >= appVersion;
}

}  // namespace paxhaven::Utils
