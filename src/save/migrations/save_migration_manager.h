#pragma once

#include <functional>
#include <vector>

#include "save/migrations/migration.h"
#include "save/migrations/migration_id.h"

namespace paxhaven {

class DatabaseUserSave;

namespace SaveMigrationManager {

using Step = std::function<void(DatabaseUserSave&, MigrationId)>;

/// In running order.
std::vector<MigrationId> AllMigrations();
/// For a new file, which has the latest layout.
void SetAllMigrationsDone(DatabaseUserSave& save);
bool HasStep(MigrationId migrationId);
/// Runs the migrations of the id. Throws std::out_of_range for an id that it has no step for.
void DoUpgrade(DatabaseUserSave& save, MigrationId migrationId);
/// Throws SaveRefusedError when a migration that the save lacks has no step in this game.
void ExpectStepsFor(const std::vector<MigrationId>& done);
/// Applies each missing migration together with its record, in one transaction, with foreign keys off for the
/// run. The first to fail is undone whole and ends the run by throwing; the next start begins with it.
void PerformMissingMigrations(DatabaseUserSave& save, const std::vector<MigrationId>& done,
                              const Step& step = DoUpgrade);

}  // namespace SaveMigrationManager

}  // namespace paxhaven
