#pragma once

#include <functional>
#include <vector>

#include "save/migrations/migration_id.h"

namespace paxhaven {

class Database;
class DatabaseUserSave;

/// One change that an older save needs. It keeps no state.
class IMigration {
public:
    virtual ~IMigration() = default;
    virtual void Execute(Database& database) = 0;
};

namespace SaveMigrationManager {

using Step = std::function<void(DatabaseUserSave&, MigrationId)>;

/// In running order.
std::vector<MigrationId> AllMigrations();
/// For a new file, which has the latest layout.
void SetAllMigrationsDone(DatabaseUserSave& save);
bool HasStep(MigrationId migrationId);
/// Throws std::out_of_range for an id that it has no step for.
void DoUpgrade(DatabaseUserSave& save, MigrationId migrationId);
/// Throws SaveRefusedError when a migration that the save lacks has no step in this game.
void ExpectStepsFor(const std::vector<MigrationId>& done);
/// Applies each missing migration together with its record. The first to fail is undone and ends the run by
/// throwing; the next start begins with it.
void PerformMissingMigrations(DatabaseUserSave& save, const std::vector<MigrationId>& done,
                              const Step& step = DoUpgrade);

}  // namespace SaveMigrationManager

}  // namespace paxhaven
