#include "datastores/images/image_database.h"

#include "datastores/images/image_accessors.h"
#include "datastores/sql/database.h"

namespace paxhaven {

ImageDatabase::ImageDatabase(const std::filesystem::path& path)
    // A list of cached thumbnails stamps dozens of rows in one frame, and a new file is made in the first one.
    : _database(Database::OpenOrRebuild(path, DatabaseUserVersion, Database::Writes::PerFrame)) {
    if (_database->Version() != DatabaseUserVersion) {
        _database->Drop();
        _database = Database::Open(path, DatabaseUserVersion, Database::Writes::PerFrame);
    }
    // Also for an existing file, whose first start may have been cut short.
    CreateTables();
}

ImageDatabase::~ImageDatabase() = default;

void ImageDatabase::CreateTables() {
    _database->InTransaction([this] {
        SavedImageInfoAccessors::CreateTable(*_database);
        LastLoadingInfoAccessors::CreateTable(*_database);
        LastUpdateInfoAccessors::CreateTable(*_database);
    });
}

bool ImageDatabase::IsNew() const {
    return _database->CreatedWhenOpened();
}

void ImageDatabase::SetLoggingLevel(LoggingLevel level) {
    _database->SetLoggingLevel(level);
}

void ImageDatabase::Replace(const SavedImageInfo& info) {
    SavedImageInfoAccessors::Replace(*_database, info);
    LastUpdateInfoAccessors::Replace(*_database, info.Key);
}

void ImageDatabase::UpdateLastLoading(const std::string& key) {
    LastLoadingInfoAccessors::Update(*_database, key);
}

void ImageDatabase::Delete(const std::string& key) {
    SavedImageInfoAccessors::Delete(*_database, key);
}

std::optional<SavedImageInfo> ImageDatabase::LoadInfo(const std::string& key) {
    return SavedImageInfoAccessors::LoadInfo(*_database, key);
}

std::vector<SavedImageInfo> ImageDatabase::GetNotLoadedSince(DateTime date) {
    return LastLoadingInfoAccessors::GetNotLoadedSince(*_database, date);
}

bool ImageDatabase::ShouldUpdateImage(const std::string& key, DateTime lastModified) {
    return LastUpdateInfoAccessors::ShouldUpdateImage(*_database, key, lastModified);
}

}  // namespace paxhaven
