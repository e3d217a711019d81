#pragma once

#include <filesystem>

namespace paxhaven {

/// The folder that holds the save, the caches, the preferences and the log. While this object lives the folder is
/// this process's alone, and the static functions give it to the rest of the game. It outlasts a restart of the game.
class [[nodiscard]] DataFolder {
public:
    /// Creates the folder if need be. `services` defaults to a folder inside it. Throws an IoError, fit to show to
    /// the player, when the folder cannot be written or another instance of the game is using it.
    explicit DataFolder(const std::filesystem::path& folder, const std::filesystem::path& services = {});
    /// Saves the preferences, and writes what waits (DeferredWrites).
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// The game's folder in the user's XDG data folder, in the home that the environment or else the system names.
    /// Throws an IoError when the user has no home.
    static std::filesystem::path Default();

    static bool IsOpen();
    /// Both are absolute, and throw std::logic_error when no data folder is open.
    static const std::filesystem::path& Path();
    /// Where the local services keep their state.
    static const std::filesystem::path& ServicesPath();

private:
    std::filesystem::path _path, _services;
    int _lockFile = -1;
    const DataFolder* _outer;
};

}  // namespace paxhaven
