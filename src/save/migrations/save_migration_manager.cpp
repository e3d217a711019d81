#include "save/migrations/save_migration_manager.h"

#include "datastores/sql/database.h"
#include "save/gateway/save_problem.h"
#include "save/tables/upgrades_done_table.h"

namespace paxhaven::SaveMigrationManager {

namespace {

/// These switch foreign keys or vacuum, which cannot be done inside a transaction.
bool OpensItsOwnTransaction(MigrationId id) {
    return id == MigrationId::DeleteDestinationColumns || id == MigrationId::RemoveForeignKeys;
}

}  // namespace

std::vector<MigrationId> AllMigrations() {
    return EnumValues<MigrationId>();
}

void SetAllMigrationsDone(DatabaseUserSave& save) {
    for (const MigrationId id : AllMigrations()) save.Table<UpgradesDoneTable>().AddUpgradeDone(id);
}

bool HasStep(MigrationId migrationId) {
    switch (migrationId) {
        case MigrationId::InventoryTable:
        case MigrationId::AddUnlockConditionInExistingAirline: return true;
        // TODO(migrations): the step of every other id.
        default: return false;
    }
}

void DoUpgrade(DatabaseUserSave&, MigrationId migrationId) {
    // The two ids with a step change nothing.
    if (!HasStep(migrationId)) throw std::out_of_range("migrationId has no step: " + ToString(migrationId));
}

void ExpectStepsFor(const std::vector<MigrationId>& done) {
    for (const MigrationId id : AllMigrations()) {
        if (std::ranges::find(done, id) != done.end() || HasStep(id)) continue;
        throw SaveRefusedError(SaveProblem::FromOlderGame,
                               "The save is from an older version: this one cannot run its migration " + ToString(id));
    }
}

void PerformMissingMigrations(DatabaseUserSave& save, const std::vector<MigrationId>& done, const Step& step) {
    for (const MigrationId id : AllMigrations()) {
        if (std::ranges::find(done, id) != done.end()) continue;
        const bool outside = OpensItsOwnTransaction(id);
        if (outside) step(save, id);
        save.GetDatabase().InTransaction([&] {
            if (!outside) step(save, id);
            save.Table<UpgradesDoneTable>().AddUpgradeDone(id);
        });
    }
}

}  // namespace paxhaven::SaveMigrationManager
