#pragma once

namespace paxhaven::Utils {

/// The digits of the game's version run together: "1.23.4" gives 1234, and too many of them give 0.
/// Versions only compare rightly this way while each part keeps its width.
int ApplicationVersionAsInteger();
/// Whether that number is at least `appVersion`.
bool IsValidAppVersion(int appVersion);

}  // namespace paxhaven::Utils
