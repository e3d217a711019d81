#pragma once

#include <span>

#include "engine/reflect/reflected.h"
#include "save/migrations/migration.h"

/// Stored ids and placements brought in line with the content: values only, never the layout.
namespace paxhaven::FixMigrations {

PAXHAVEN_MIGRATION(SomeConfigIdsChangedMigration);
PAXHAVEN_MIGRATION(SeatPackagesToSkinMigration);
PAXHAVEN_MIGRATION(FixGameDesignerMistakeMigration);
PAXHAVEN_MIGRATION(FixBuildablesOutsideGridMigration);
PAXHAVEN_MIGRATION(FixGameDesignerMistake2Migration);
PAXHAVEN_MIGRATION(PoliceControlSASUpgradeMigration);

class FixDefaultBuildableIndexesMigration final : public IMigration {
public:
    struct EquipmentRow {
        REFLECTED(EquipmentRow);
        std::string Uid;
        int Index = 0;
    };

    void Execute(Database& database) override;
    static std::vector<EquipmentRow> FetchEquipments(const std::string& table);
    /// The smallest whole number from 1 up that the indexes lack.
    static int GetSmallestMissingIndex(std::span<const int> indexes);
};

class WorksitesReworkBeauvaisMigration final : public IMigration {
public:
    void Execute(Database& database) override;
    static void RenameWorksiteIfExists(Database& database, std::string_view oldId, std::string_view newId);
};

/// One placed scene object.
struct SerializableSceneObjectTable {
    float PositionX = 0, PositionY = 0, PositionZ = 0;
    float RotationX = 0, RotationY = 0, RotationZ = 0, RotationW = 1;
};

}  // namespace paxhaven::FixMigrations
