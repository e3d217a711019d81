/*
 * Reads and writes three SQLite tables: the saved images, and for each image key the time of its
 * last loading and last update. Both time tables refer to the image table by key and are meant to
 * lose their rows with the image. That makes the image row the first to write and the only one to
 * delete. Times are stored and compared as text.
 */
#include "datastores/images/image_accessors.h"

#include "datastores/sql/database.h"
#include "datastores/sql/formatting.h"

namespace paxhaven {

namespace {

constexpr const char* kImages = "saved_image_data";
constexpr const char* kLastLoading = "saved_image_last_loading";
constexpr const char* kLastUpdate = "saved_image_last_update";

// Keys and URLs come from outside and are matched against each other, so they are stored and read verbatim.
constexpr auto Exact = &SqlValue::Exact;

// ReadImages takes the columns by position, so their order here must match the fields of
// SavedImageInfo.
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

// Builds either time table; they differ only in the names of the table and its time column. The
// cascade removes an image's time together with its row, where SQLite enforces foreign keys.
void CreateTimeTable(Database& database, const char* table, const char* column) {
    using enum TypeAffinity;
    database.Write(
        Database::CreateTable(table, {{"Key", Text, sql::kPrimaryKey | sql::kNotNull}, {column, Text, sql::kNotNull}})
            .IfNotExists()
            .AddForeignKey(
                sql::ForeignKey("Key", kImages, "Key").OnDelete(sql::ForeignKey::OnDeleteUpdateAction::Cascade)));
}

void WriteTime(Database& database, const char* table, const char* column, const std::string& key,
               const std::string& stored) {
    // The time is passed without Exact, as are the dates in the queries below. Both sides of a
    // comparison need the same form.
    database.Write(Database::Replace(table).Columns({"Key", column}).AddValues({Exact(key), stored}));
}

}  // namespace

void SavedImageInfoAccessors::CreateTable(Database& database) {
    using enum TypeAffinity;
    // Besides the key, the URL and the local path are unique, so no two images share a file.
    database.Write(Database::CreateTable(kImages, {{"Key", Text, sql::kPrimaryKey | sql::kNotNull},
                                                   {"Url", Text, sql::kNotNull | sql::kUnique},
                                                   {"LocalPath", Text, sql::kNotNull | sql::kUnique}})
                       .IfNotExists());
}

// SQLite replaces by deleting each row that conflicts, here by key, URL or local path, and then
// inserting. With foreign keys enforced, that deletion also cascades to the times, so write those
// after this call.
void SavedImageInfoAccessors::Replace(Database& database, const SavedImageInfo& info) {
    database.Write(Database::Replace(kImages)
                       .Columns({"Key", "Url", "LocalPath"})
                       .AddValues({Exact(info.Key), Exact(info.Url), Exact(info.LocalPath)}));
}

std::optional<SavedImageInfo> SavedImageInfoAccessors::LoadInfo(Database& database, const std::string& key) {
    const auto images = ReadImages(database, SelectImages().Where("Key = ?", Exact(key)));
    // The key is the primary key, so there is at most one row.
    return images.empty() ? std::nullopt : std::optional(images.front());
}

void SavedImageInfoAccessors::Delete(Database& database, const std::string& key) {
    database.Write(Database::Delete(kImages).Where("Key = ?", Exact(key)));
}

void LastLoadingInfoAccessors::CreateTable(Database& database) {
    CreateTimeTable(database, kLastLoading, "LastLoading");
}

void LastLoadingInfoAccessors::Update(Database& database, const std::string& key) {
    // The row object turns the current UTC time into the text that is stored.
    const LastLoadingInfo row(key, WallClock::UtcNow());
    WriteTime(database, kLastLoading, "LastLoading", row.Key, row.Stored);
}

std::vector<SavedImageInfo> LastLoadingInfoAccessors::GetNotLoadedSince(Database& database, DateTime date) {
    // The inner join leaves out images without a recorded loading, so one that was saved but not
    // yet marked as loaded is not returned. An image loaded exactly at the date is left out too.
    return ReadImages(database,
                      SelectImages().InnerJoin(kLastLoading, "Key").Where("LastLoading < ?", sql::ToSqlString(date)));
}

void LastUpdateInfoAccessors::CreateTable(Database& database) {
    CreateTimeTable(database, kLastUpdate, "LastUpdate");
}

void LastUpdateInfoAccessors::Replace(Database& database, const std::string& key) {
    const LastUpdateInfo row(key, WallClock::UtcNow());
    WriteTime(database, kLastUpdate, "LastUpdate", row._key, row.Stored());
}

bool LastUpdateInfoAccessors::ShouldUpdateImage(Database& database, const std::string& key, DateTime lastModified) {
    // Text is compared character by character, so the stored format must sort in the order of
    // time. With an update stored at 10:00, a change at 12:00 the same day finds the row, and one
    // at 10:00 does not.
    const sql::Select outdated = Database::Select({"Key"})
                                     .From(kLastUpdate)
                                     .Where("Key = ? AND LastUpdate < ?", Exact(key), sql::ToSqlString(lastModified));
    // Only the existence of a row matters. A key without a recorded update finds none and gives
    // false.
    return database.ReadOne<std::string>(outdated).has_value();
}

}  // namespace paxhaven
