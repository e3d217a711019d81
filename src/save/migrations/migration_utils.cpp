/*
 * Builds the small writes that migrations share and sends each one straight to the Database it is
 * given. The template id helpers narrow down to ReplaceTextElementInColumn, so a change there
 * reaches them too.
 */
#include "save/migrations/migration_utils.h"

#include "engine/core/log.h"

namespace paxhaven::MigrationUtils {

void AddColumn(Database& database, const std::string& table, const sql::Column& column) {
    database.Write(Database::AlterTable(table).AddColumn(column));
}

// Only exceptions derived from std::exception are caught; anything else still leaves the
// migration.
void LogFailure(std::string_view failure, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error(std::string(failure) + error.what());
    }
}

void ReplaceTextElementInColumn(Database& database, const std::string& table, const std::string& column,
                                std::string_view oldText, std::string_view newText) {
    // The whole cell must equal the old text, so a longer text that merely contains it stays as it
    // is.
    database.Write(
        Database::Update(table).Set(column, newText).Where(sql::ColumnName::EscapeName(column) + " = ?", oldText));
}

void ReplaceBuildableTemplateId(Database& database, const std::string& table, std::string_view oldId,
                                std::string_view newId) {
    ReplaceTextElementInColumn(database, table, "prefab_id", oldId, newId);
}

void ReplaceShopTemplateId(Database& database, std::string_view oldId, std::string_view newId) {
    ReplaceBuildableTemplateId(database, "shop", oldId, newId);
}

void DeleteDeprecatedMission(Database& database, std::string_view missionId) {
    database.Write(Database::Delete("active_mission").Where("objective_id = ?", missionId));
}

void StashBuildable(Database& database, const std::string& table, std::string_view buildableId,
                    const sql::Where& condition) {
    // The count covers each row that matches, even one already stashed, so the condition must
    // leave those out or they enter the inventory twice.
    const int stashed = database.Write(Database::Update(table).Set("stashed", true).Where(condition));
    if (stashed == 0) return;
    // With 3 rows stashed and a count of 2, the update gives 5; if it changes no row, the insert
    // below starts one at 3.
    if (database.Write({"UPDATE buildable_inventory SET count = count + ? WHERE id = ?", stashed, buildableId}) > 0)
        return;
    database.Write(
        Database::InsertInto("buildable_inventory").Columns({"id", "count"}).AddValues({buildableId, stashed}));
}

}  // namespace paxhaven::MigrationUtils
