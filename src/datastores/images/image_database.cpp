#include "datastores/images/image_database.h"

#include "datastores/sql/database.h"
#include "datastores/sql/formatting.h"

namespace paxhaven {

namespace {

constexpr const char* kImages = "saved_image_data";
constexpr const char* kLastLoading = "saved_image_last_loading";
constexpr const char* kLastUpdate = "saved_image_last_update";

// Keys and URLs come from outside and are matched against each other, so they are stored and read verbatim.
constexpr auto Exact = &SqlValue::Exact;

sql::Select SelectImages() {
    return Database::Select({"Key", "Url", "LocalPath"}).From(kImages);
}

std::vector<SavedImageInfo> ReadImages(Database& database, const sql::Select& select) {
    std::vector<SavedImageInfo> images;
    database.ForEachRow(select, [&images](const SQLiteDataReader& row) {
        images.push_back({sql::AsText(row, 0), sql::AsText(row, 1), sql::AsText(row, 2)});
    });
    return images;
}

sql::Query CreateTimeTable(const char* table, const char* column) {
    using enum TypeAffinity;
    return Database::CreateTable(table,
                                 {{"Key", Text, sql::kPrimaryKey | sql::kNotNull}, {column, Text, sql::kNotNull}})
        .IfNotExists()
        .AddForeignKey(sql::ForeignKey("Key", kImages, "Key").OnDelete(sql::ForeignKey::OnDeleteUpdateAction::Cascade));
}

sql::Query StampWithNow(const char* table, const char* column, const std::string& key) {
    return Database::Replace(table)
        .Columns({"Key", column})
        .AddValues({Exact(key), sql::ToSqlString(WallClock::UtcNow())});
}

}  // namespace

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
    using enum TypeAffinity;
    _database->InTransaction([this] {
        _database->Write(Database::CreateTable(kImages, {{"Key", Text, sql::kPrimaryKey | sql::kNotNull},
                                                         {"Url", Text, sql::kNotNull | sql::kUnique},
                                                         {"LocalPath", Text, sql::kNotNull | sql::kUnique}})
                             .IfNotExists());
        _database->Write(CreateTimeTable(kLastLoading, "LastLoading"));
        _database->Write(CreateTimeTable(kLastUpdate, "LastUpdate"));
    });
}

bool ImageDatabase::IsNew() const {
    return _database->CreatedWhenOpened();
}

void ImageDatabase::SetLoggingLevel(LoggingLevel level) {
    _database->SetLoggingLevel(level);
}

void ImageDatabase::Replace(const SavedImageInfo& info) {
    _database->Write(Database::Replace(kImages)
                         .Columns({"Key", "Url", "LocalPath"})
                         .AddValues({Exact(info.Key), Exact(info.Url), Exact(info.LocalPath)}));
    _database->Write(StampWithNow(kLastUpdate, "LastUpdate", info.Key));
}

void ImageDatabase::UpdateLastLoading(const std::string& key) {
    _database->Write(StampWithNow(kLastLoading, "LastLoading", key));
}

void ImageDatabase::Delete(const std::string& key) {
    _database->Write(Database::Delete(kImages).Where("Key = ?", Exact(key)));
}

std::optional<SavedImageInfo> ImageDatabase::LoadInfo(const std::string& key) {
    const auto images = ReadImages(*_database, SelectImages().Where("Key = ?", Exact(key)));
    return images.empty() ? std::nullopt : std::optional(images.front());
}

std::vector<SavedImageInfo> ImageDatabase::GetNotLoadedSince(DateTime date) {
    return ReadImages(*_database,
                      SelectImages().InnerJoin(kLastLoading, "Key").Where("LastLoading < ?", sql::ToSqlString(date)));
}

bool ImageDatabase::ShouldUpdateImage(const std::string& key, DateTime lastModified) {
    const sql::Select outdated = Database::Select({"Key"})
                                     .From(kLastUpdate)
                                     .Where("Key = ? AND LastUpdate < ?", Exact(key), sql::ToSqlString(lastModified));
    return _database->ReadOne<std::string>(outdated).has_value();
}

}  // namespace paxhaven
