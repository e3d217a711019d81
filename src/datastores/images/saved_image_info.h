#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/date_time.h"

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

/// When an image was last asked for. The time is kept as the text that its table holds, which the clean-up compares.
struct LastLoadingInfo {
    LastLoadingInfo(std::string key, std::string lastLoading) : Key(std::move(key)), Stored(std::move(lastLoading)) {}
    LastLoadingInfo(std::string key, DateTime lastLoading);

    /// In universal time; nothing when the stored text is no date.
    std::optional<DateTime> LastLoading() const;

    std::string Key;
    std::string Stored;
};

/// When an image was last downloaded, kept as LastLoadingInfo keeps its time.
class LastUpdateInfo {
public:
    LastUpdateInfo(std::string key, std::string lastUpdate) : _key(std::move(key)), _stored(std::move(lastUpdate)) {}
    LastUpdateInfo(std::string key, DateTime lastUpdate);

    /// In universal time; nothing when the stored text is no date.
    std::optional<DateTime> LastUpdate() const;
    const std::string& Stored() const { return _stored; }

private:
    friend struct LastUpdateInfoAccessors;

    std::string _key;
    std::string _stored;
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
