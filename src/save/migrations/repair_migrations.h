#pragma once

#include "save/migrations/migration.h"

/// Data that older releases wrote wrongly or left out.
namespace paxhaven::RepairMigrations {

/// An equipment as the wear upgrades need it.
struct WearEquipment {
    std::string Uid;
    std::int64_t ActivationDate = 0;
    /// Ramps only: the name of their haul size.
    std::string RampType;
};

/// A wear upgrade of level 1 for an equipment, from its activation.
struct WearUpgrade {
    std::string Id;
    const WearEquipment* Equipment;
};

class AddWearResistanceUpgradeMigration final : public IMigration {
public:
    void Execute(Database& database) override;

private:
    static std::vector<WearEquipment> FetchEquipments(const std::string& table, bool excludeStashed);
    static void InsertUpgrades(const std::vector<WearUpgrade>& upgrades);
};

class FixWearResistanceUpgradeMigration final : public IMigration {
public:
    void Execute(Database& database) override;

private:
    static std::vector<WearEquipment> FetchEquipments(const std::string& table, Database& database,
                                                      bool excludeStashed);
    static void InsertUpgrades(const std::vector<WearUpgrade>& upgrades);
    /// Unless the save holds the upgrade for any equipment already.
    static void AddResistanceUpgrade(const WearEquipment& ramp, std::vector<WearUpgrade>& upgrades,
                                     const std::string& upgradeId);
};

class FixWearResistanceUpgradeBisMigration final : public IMigration {
public:
    void Execute(Database& database) override;

private:
    static std::vector<WearEquipment> FetchEquipments(const std::string& table, Database& database,
                                                      bool excludeStashed);
    static void InsertUpgrades(const std::vector<WearUpgrade>& upgrades);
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
