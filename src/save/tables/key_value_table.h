/*
 * Gives derived tables a shared way to create, read and replace rows of one id and one number.
 */
#pragma once

#include "save/gateway/save_table.h"

namespace paxhaven {

struct KeyValueRow {
    REFLECTED(KeyValueRow);

    std::string Id;
    std::int64_t Value = 0;
};

/// The base of the tables that keep one number for each name.
class KeyValueTable : public SaveTable {
public:
    KeyValueTable(DatabaseUserSave& save, const char* tableName) : SaveTable(save), _tableName(tableName) {}

    std::optional<KeyValueRow> GetKeyValueRowById(const std::string& id) const;
    void AddParameter(const std::string& id, std::int64_t value);
    void ReplaceParameter(const std::string& id, std::int64_t value,
                          RefreshEngineDate refresh = RefreshEngineDate::Yes);

protected:
    void CreateWith(const std::vector<KeyValueRow>& startingRows);
    std::int64_t ValueOrZero(const std::string& id) const;

private:
    // Kept as a pointer, not copied, so the text must outlive the table object, as a string
    // literal does.
    const char* _tableName;
};

}  // namespace paxhaven
