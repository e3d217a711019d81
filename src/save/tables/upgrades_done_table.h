#pragma once

#include "save/gateway/save_table.h"
#include "save/migrations/migration_id.h"

namespace paxhaven {

struct UpgradesDone {
    std::vector<MigrationId> Migrations;
    /// A newer game has written this save.
    bool HasUnknown = false;
};

/// The save's version: the names of the migrations that it has had.
class UpgradesDoneTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateUpgradesDoneTable();
    bool UpgradesDoneTableExists() const;
    void AddUpgradeDone(MigrationId migrationId);
    UpgradesDone GetDatabaseUpgradesDone() const;
    /// Records what the version number of a save from before this table stands for.
    void UpdateUpgradesDoneTableWithVersionSystem();
};

}  // namespace paxhaven
