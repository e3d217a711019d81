/*
 * Brings saves begun under the first tutorial over to the second. FunnelV2Migration is the branch
 * point: advanced or paying players have the old funnels and missions, and the new action funnels,
 * marked as completed, while the others are asked in a popup whether to start again. Refusing
 * leads to the same two completion steps, so both routes end alike. The completion steps first
 * fetch what is already completed and add only what is missing. The last two migrations stand
 * apart, one making the skipped funnels table and the other completing a single funnel.
 */
#include "save/migrations/funnel_migrations.h"

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/game_master.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "progression/tutorial/funnel_config.h"
#include "save/gateway/save_table.h"
#include "save/tables/funnel_tables.h"
#include "save/tables/progress_table.h"
#include "services/backend/backend_manager.h"
#include "ui/feedback/popups/generic_popup_models.h"

namespace paxhaven::FunnelMigrations {

REFLECT(FTUEGroup, _funnelIds, _mainMissionIds, _secondaryMissionIds);

namespace {

/// The mandatory funnel that came after the second tutorial.
constexpr char kMandatoryFunnel[] = "v2_funnel_tutorial_01_build_sh_ramp";

// Dereferences the collection's instance unchecked, so it must exist by the time this is called;
// ResetSavePopupFTUEV2Migration::Execute tests for it first.
const auto& Popup() {
    return GenericPopupScriptablesCollection::Instance()->ChoicePopup();
}

// Writes all the ids in one insert, marked completed. It does not look for ids already in the
// table, so callers filter those out beforehand. The early return avoids an INSERT without any
// values.
void AddCompletedFunnels(Database& database, const std::vector<std::string>& funnelIds) {
    if (funnelIds.empty()) return;
    auto insert = Database::InsertInto("funnel").Columns({"funnel_id", "completed"});
    for (const std::string& id : funnelIds) insert.AddValues({id, true});
    database.Write(insert);
}

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void FunnelV2Migration::Execute(Database& database) {
    const int level = Saved<PlayerProgressTable>().GetPlayerLevel();
    // Without a backend manager the player counts as not paying, and the level alone decides.
    const bool payer = BackendManager::Instance() && BackendManager::Instance()->IsPlayerOnSegment("Payers");
    // Level 4 and up skips the popup; a player at level 3 or below gets it unless they are in the
    // paying segment.
    if (level > 3 || payer) {
        CompleteFunnelAndMissionsV1Migration().Execute(database);
        CompleteActionFunnelV2Migration().Execute(database);
    } else {
        ResetSavePopupFTUEV2Migration().Execute(database);
    }
}

void CompleteFunnelAndMissionsV1Migration::Execute(Database& database) {
    const auto groups = Assets::LoadAllOfType<FTUEGroup>();
    // Picks the first group whose asset name contains this text anywhere, so renaming the asset
    // would break the link. With no match the migration ends without changing the save.
    const auto group = std::ranges::find_if(groups, [](const Ref<FTUEGroup>& candidate) {
        return candidate->Name().find("1.03.0700") != std::string::npos;
    });
    if (group == groups.end()) return;
    CompleteFunnels(database, **group);
    CompleteMissions(database, **group);
}

// Adds the group's funnels that the save does not yet list as completed: with a, b, c in the group
// and b completed, a and c are written.
void CompleteFunnelAndMissionsV1Migration::CompleteFunnels(Database& database, const FTUEGroup& group) {
    const std::vector<std::string> completed = Saved<FunnelTables>().FetchCompletedFunnelsFromSave();
    std::vector<std::string> missing;
    for (const std::string& id : group.FunnelIds())
        if (!Contains(completed, id)) missing.push_back(id);
    AddCompletedFunnels(database, missing);
}

// Does for missions what CompleteFunnels does for funnels, treating main and secondary missions
// alike, since completed_mission stores only the id.
void CompleteFunnelAndMissionsV1Migration::CompleteMissions(Database& database, const FTUEGroup& group) {
    const auto completed = database.Read<std::string>("SELECT objective_id FROM completed_mission");
    std::vector<std::string> missing;
    // Loops over the addresses of the two lists, so neither vector is copied.
    for (const auto* list : {&group.MainMissionIds(), &group.SecondaryMissionIds()})
        for (const std::string& id : *list)
            if (!Contains(completed, id)) missing.push_back(id);
    AddCompletedMissions(database, missing);
}

// Uses a replace where the funnels use an insert. Empty ids are dropped here, and as there is no
// early return for an empty list, the statement itself is told to ignore missing values.
void CompleteFunnelAndMissionsV1Migration::AddCompletedMissions(Database& database,
                                                                const std::vector<std::string>& missionIds) {
    auto replace = Database::Replace("completed_mission").Columns({"objective_id"}).IgnoreIfValuesAreNullOrEmpty();
    for (const std::string& id : missionIds)
        if (!id.empty()) replace.AddValues({id});
    database.Write(replace);
}

// Completes only funnels of type Action for the two airports; funnels of other types stay open for
// the player. An airport or funnel id that the game data does not know is passed over.
void CompleteActionFunnelV2Migration::Execute(Database& database) {
    const std::vector<std::string> completed = Saved<FunnelTables>().FetchCompletedFunnelsFromSave();
    std::vector<std::string> missing;
    for (const char* airportId : {"faro_airport", "beauvais_airport"}) {
        const Ref<AirportData> airport = GameData::GetAirport(airportId);
        if (!airport) continue;
        for (const std::string& id : airport->FunnelIds()) {
            const Ref<FTUEFunnelInfo> funnel = GameData::GetFunnel(id);
            // The check against missing keeps a funnel listed by both airports from being inserted
            // twice.
            if (funnel && funnel->FunnelType == FunnelType::Action && !Contains(completed, id) &&
                !Contains(missing, id))
                missing.push_back(id);
        }
    }
    AddCompletedFunnels(database, missing);
}

// Only fills in the popup and returns; the save changes later, when the player answers. If the
// popup collection does not exist, no question is asked and nothing is completed.
void ResetSavePopupFTUEV2Migration::Execute(Database& database) {
    if (!GenericPopupScriptablesCollection::Instance()) return;
    // The callback runs after Execute has returned and keeps only this address, so the Database
    // object must live until the player has answered.
    Database* const file = &database;
    const Action refuse = [file] { OnClickRefuseDeleteSave(*file); };
    // The refuse action is handed over twice, so both of those ways out of the popup complete the
    // funnels and close it.
    Popup()->SetValue(Make<GenericChoicePopupModel>(
        Translations::Translate("Menus/ResetSavePopup/ResetSave"),
        Translations::Translate("Menus/ResetSavePopup/ResetSaveWarning"),
        Translations::Translate("Menus/ResetSavePopup/ResetSaveConfirmation"), [] { OnClickConfirmDeleteSave(); },
        Translations::Translate("Menus/ResetSavePopup/ResetSaveRefuse"), refuse, refuse, true));
}

void ResetSavePopupFTUEV2Migration::OnClickConfirmDeleteSave() {
    GameMaster::Instance()->ResetSave();
    Popup()->Close();
}

// Runs the same two steps, in the same order, that FunnelV2Migration takes for advanced players,
// so a kept save does not go through the tutorial funnels it has outgrown.
void ResetSavePopupFTUEV2Migration::OnClickRefuseDeleteSave(Database& database) {
    CompleteFunnelAndMissionsV1Migration().Execute(database);
    CompleteActionFunnelV2Migration().Execute(database);
    Popup()->Close();
}

// Creates the table through FunnelTables rather than the parameter. An exception is logged and
// goes no further, so the caller sees a normal return.
void CreateSkippedFunnelsTableMigration::Execute(Database&) {
    try {
        Saved<FunnelTables>().CreateSkippedFunnelsTable();
    } catch (const std::exception& error) {
        Log::Error(std::string("Skipped Funnels Table creation: ") + error.what());
    }
}

// Marks the mandatory funnel as completed unless it already is, so players who were past the
// tutorial are not sent back to it.
void NewMandatoryFunnelPostFTUEV2::Execute(Database&) {
    FunnelTables& funnels = Saved<FunnelTables>();
    if (Contains(funnels.FetchCompletedFunnelsFromSave(), kMandatoryFunnel)) return;
    funnels.AddFunnelToTable(kMandatoryFunnel, true, RefreshEngineDate::No);
}

}  // namespace paxhaven::FunnelMigrations
