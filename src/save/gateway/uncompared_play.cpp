/*
 * Keeps one date in the preferences, as text in Unix milliseconds; an entry that is missing or
 * does not parse counts as no date, so Begin writes over it and Forget leaves it alone.
 */
#include "save/gateway/uncompared_play.h"

#include "engine/io/preferences.h"
#include "engine/locale/parse.h"

namespace paxhaven::UncomparedPlay {

constexpr const char* kKey = "SaveDateBeforeUncomparedPlay";

void Begin(DateTime fileDate) {
    if (DateBefore()) return;
    Preferences::SetString(kKey, std::to_string(fileDate.ToUnixMilliseconds()));
    Preferences::Save();
}

std::optional<DateTime> DateBefore() {
    const auto milliseconds = ParseInt64(Preferences::GetString(kKey));
    return milliseconds ? std::optional(DateTime::FromUnixMilliseconds(*milliseconds)) : std::nullopt;
}

void Forget() {
    if (DateBefore()) Preferences::DeleteKey(kKey);
}

}  // namespace paxhaven::UncomparedPlay
