#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datastores/images/saved_image_info.h"

namespace paxhaven {

class Database;

/// The statements of the image cache's three tables, one set for each kind of row. Keys are those of ToStorageKey,
/// matched as they are.
struct SavedImageInfoAccessors {
    static void CreateTable(Database& database);
    /// Also drops the image's two other rows, which the caller writes again.
    static void Replace(Database& database, const SavedImageInfo& info);
    static std::optional<SavedImageInfo> LoadInfo(Database& database, const std::string& key);
    /// With its two other rows.
    static void Delete(Database& database, const std::string& key);
};

struct LastLoadingInfoAccessors {
    static void CreateTable(Database& database);
    /// Stamps the image as asked for now.
    static void Update(Database& database, const std::string& key);
    /// The images last asked for before `date`, the stamps of that very second excepted. One that was downloaded but
    /// never asked for has no stamp, and is not among them.
    static std::vector<SavedImageInfo> GetNotLoadedSince(Database& database, DateTime date);
};

struct LastUpdateInfoAccessors {
    static void CreateTable(Database& database);
    /// Stamps the image as downloaded now.
    static void Replace(Database& database, const std::string& key);
    /// Whether it was last downloaded before `lastModified`: false for an image that never was.
    static bool ShouldUpdateImage(Database& database, const std::string& key, DateTime lastModified);
};

}  // namespace paxhaven
