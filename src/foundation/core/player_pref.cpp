/*
 * Maps typed values onto the integer, float and string preferences. Flags travel as integers and
 * dates as text, and PlayerPref picks the matching call at compile time from its T.
 */
#include "foundation/core/player_pref.h"

#include "engine/io/preferences.h"
#include "engine/locale/format.h"
#include "engine/locale/parse.h"

namespace paxhaven {

bool PlayerPrefsUtils::GetBool(std::string_view key, bool defaultValue) {
    // Only 1 reads as true: a stored 2 gives false, even when the default is true.
    return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsUtils::SetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

std::optional<DateTime> PlayerPrefsUtils::GetDateTime(std::string_view key) {
    if (!Preferences::HasKey(key)) return {};
    const std::optional<DateTime> date = ParseDateTime(Preferences::GetString(key));
    if (!date) throw FormatError(fmt::format("The preference \"{}\" is not a date", key));
    return date;
}

void PlayerPrefsUtils::SetDateTime(std::string_view key, DateTime value) {
    Preferences::SetString(key, ToInvariantText(value));
}

// One branch remains for each supported T. For another type none would, and the function would end
// without returning a value.
template <class T>
T PlayerPref<T>::Value() const {
    if constexpr (std::same_as<T, std::string>) return Preferences::GetString(Key, DefaultValue);
    if constexpr (std::same_as<T, int>) return Preferences::GetInt(Key, DefaultValue);
    if constexpr (std::same_as<T, float>) return Preferences::GetFloat(Key, DefaultValue);
    if constexpr (std::same_as<T, bool>) return PlayerPrefsUtils::GetBool(Key, DefaultValue);
    // The default stands in only for a missing key; a stored text that is no date still throws.
    if constexpr (std::same_as<T, DateTime>) return PlayerPrefsUtils::GetDateTime(Key).value_or(DefaultValue);
}

template <class T>
void PlayerPref<T>::SetValue(const T& value) const {
    if constexpr (std::same_as<T, std::string>) Preferences::SetString(Key, value);
    if constexpr (std::same_as<T, int>) Preferences::SetInt(Key, value);
    if constexpr (std::same_as<T, float>) Preferences::SetFloat(Key, value);
    if constexpr (std::same_as<T, bool>) PlayerPrefsUtils::SetBool(Key, value);
    if constexpr (std::same_as<T, DateTime>) PlayerPrefsUtils::SetDateTime(Key, value);
}

template <class T>
void PlayerPref<T>::Clear() const {
    Preferences::DeleteKey(Key);
}

// The member bodies are defined in this file, so other files can link only against the types
// listed here. A new type needs a branch in Value and in SetValue, and a line here.
template struct PlayerPref<std::string>;
template struct PlayerPref<int>;
template struct PlayerPref<float>;
template struct PlayerPref<bool>;
template struct PlayerPref<DateTime>;

}  // namespace paxhaven
