#pragma once

#include "save/migrations/migration.h"

/// Data that older releases wrote wrongly or left out.
namespace paxhaven::RepairMigrations {

/// An equipment as the wear upgrades need it.
struct WearEquipment {
    std::string Uid;
    std::int64_t ActivationDate = 0;
    std::string RampType;
};

class AddWearResistanceUpgradeMigration final : public IMigration {
public:
    void Execute(Database& database) override;
};

class FixWearResistanceUpgradeMigration final : public IMigration {
public:
    void Execute(Database& database) override;
};

class FixWearResistanceUpgradeBisMigration final : public IMigration {
public:
    void Execute(Database& database) override;
};

PAXHAVEN_MIGRATION(WorldwideTotemFixMigration);
PAXHAVEN_MIGRATION(DeleteDuplicateDecorationsMigration);
PAXHAVEN_MIGRATION(TerminalExpansionMoveBuildables);
PAXHAVEN_MIGRATION(KiwiTotemSkinIdMigration);
PAXHAVEN_MIGRATION(AddAircraftLiveriesIntoDirectory);
PAXHAVEN_MIGRATION(ResetLanguageMigration);
PAXHAVEN_MIGRATION(FixDanceFloorMigration);
PAXHAVEN_MIGRATION(FashionsFix);
PAXHAVEN_MIGRATION(DeleteChristmasFactoryFromInventory);

/// Equal within a millionth of the larger, as positions written in single precision are.
bool ApproximatelyEqual(float a, float b);

}  // namespace paxhaven::RepairMigrations
