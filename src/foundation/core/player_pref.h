#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace paxhaven {

/// Flags and dates among the engine's Preferences.
namespace PlayerPrefsUtils {

/// A flag is stored as the integer 1 or 0.
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);
/// A date is stored to the second and comes back without its kind. Throws FormatError for a text that is no date.
std::optional<DateTime> GetDateTime(std::string_view key);
void SetDateTime(std::string_view key, DateTime value);

}  // namespace PlayerPrefsUtils

/// A preference's key and default, for a std::string, int, float, bool or DateTime. It holds no value itself.
///
///     const PlayerPref<bool> showGrid{"planning_show_grid", true};
template <class T>
struct PlayerPref {
    std::string Key;
    T DefaultValue{};

    T Value() const;
    void SetValue(const T& value) const;
    /// Deletes the key, so that Value gives the default again.
    void Clear() const;
};

using PlayerPrefString = PlayerPref<std::string>;
using PlayerPrefInt = PlayerPref<int>;
using PlayerPrefFloat = PlayerPref<float>;
using PlayerPrefBool = PlayerPref<bool>;
using PlayerPrefDateTime = PlayerPref<DateTime>;

}  // namespace paxhaven
