#pragma once

#include <string>
#include <string_view>

namespace paxhaven {

/// Small device-local values, kept in "preferences.json" in the data folder (only in memory while none is open).
/// A key holds one value; reading it as another type gives the fallback. Main thread only.
///
/// Changes are saved at the end of the frame (those of a start may wait for its first playable frame: DeferredWrites).
/// A damaged file is set aside and the preferences start empty.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the changes now, with what waits to be written before them (DeferredWrites). A failure is logged, and
    /// the next change tries again.
    static void Save();
    /// Saves, then forgets the values, so that the next use reads the file.
    static void Unload();
};

}  // namespace paxhaven
