#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "datastores/images/saved_image_info.h"
#include "datastores/sql/logs.h"
#include "engine/core/date_time.h"

namespace paxhaven {

class Database;

/// The image cache's bookkeeping: where each image is, when it was downloaded and when it was last asked for.
class ImageDatabase {
public:
    static constexpr int DatabaseUserVersion = 1;

    /// Starts afresh when the file is damaged or of another version.
    explicit ImageDatabase(const std::filesystem::path& path);
    ~ImageDatabase();

    /// Whether the file was made by this opening.
    bool IsNew() const;
    void SetLoggingLevel(LoggingLevel level);

    /// Records an image as downloaded now.
    void Replace(const SavedImageInfo& info);
    void UpdateLastLoading(const std::string& key);
    void Delete(const std::string& key);

    std::optional<SavedImageInfo> LoadInfo(const std::string& key);
    std::vector<SavedImageInfo> GetNotLoadedSince(DateTime date);
    /// False for an image that was never downloaded.
    bool ShouldUpdateImage(const std::string& key, DateTime lastModified);

private:
    void CreateTables();

    std::unique_ptr<Database> _database;
};

}  // namespace paxhaven
