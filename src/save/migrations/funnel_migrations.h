#pragma once

#include "engine/assets/asset.h"
#include "save/migrations/migration.h"

/// The second generation of tutorial funnels, placed in saves that began before it.
namespace paxhaven::FunnelMigrations {

/// The funnels and missions of the first tutorial, kept among the migrations' resources.
class FTUEGroup final : public Asset {
    REFLECTED(FTUEGroup, Asset);

public:
    const std::vector<std::string>& FunnelIds() const { return _funnelIds; }
    const std::vector<std::string>& MainMissionIds() const { return _mainMissionIds; }
    const std::vector<std::string>& SecondaryMissionIds() const { return _secondaryMissionIds; }

private:
    std::vector<std::string> _funnelIds, _mainMissionIds, _secondaryMissionIds;
};

PAXHAVEN_MIGRATION(FunnelV2Migration);

class CompleteFunnelAndMissionsV1Migration final : public IMigration {
public:
    void Execute(Database& database) override;
    static void CompleteFunnels(Database& database, const FTUEGroup& group);
    static void CompleteMissions(Database& database, const FTUEGroup& group);
    static void AddCompletedMissions(Database& database, const std::vector<std::string>& missionIds);
};

PAXHAVEN_MIGRATION(CompleteActionFunnelV2Migration);

/// Offers a new game to a player who has not gone far in the old tutorial. The answer comes later, on the same file.
class ResetSavePopupFTUEV2Migration final : public IMigration {
public:
    void Execute(Database& database) override;
    static void OnClickConfirmDeleteSave();
    static void OnClickRefuseDeleteSave(Database& database);
};

PAXHAVEN_MIGRATION(CreateSkippedFunnelsTableMigration);
PAXHAVEN_MIGRATION(NewMandatoryFunnelPostFTUEV2);

}  // namespace paxhaven::FunnelMigrations
