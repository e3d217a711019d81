#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace paxhaven {

/// One image of the cache.
struct SavedImageInfo {
    std::string Key;
    std::string Url;
    std::string LocalPath;

    /// The last segment of the URL's path.
    std::string Name() const;

    bool operator==(const SavedImageInfo&) const = default;
};

/// There is no image to show: its URL is blank.
struct SavedImageInfoNullException : std::invalid_argument {
    SavedImageInfoNullException() : std::invalid_argument("Value cannot be null.") {}
};

/// The key and file name of a URL's image: a hash of the URL and the end of its path. Throws std::invalid_argument for
/// a URL that is not absolute.
std::string ToStorageKey(std::string_view url);

/// The file of a key's image: the image folder joined with the key. Nothing for a key that is no plain file name,
/// which no URL gives, so that a changed index names no file outside the folder.
std::optional<std::filesystem::path> ImageFileOf(const std::filesystem::path& folder, std::string_view key);

}  // namespace paxhaven
