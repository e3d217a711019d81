/*
 * Sums up two competing saves for the player and carries out the choice between them. Each
 * SaveModel reads its figures from the database once, in the constructor, and holds as SelectSave
 * the function that settles the conflict in its favour. Both choices end in
 * UserSaveManager::OnSaveConflictResolved, the cloud one by way of a download.
 */
#include "services/signin/conflict_save_model.h"

#include "economy/wallet/player_level_manager.h"
#include "save/gateway/database_user_save.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/currency_table.h"
#include "save/tables/progress_table.h"
#include "services/backend/backend_manager.h"

namespace paxhaven {

SaveModel::SaveModel(std::string titleKey, DateTime date, DatabaseUserSave& save, Action select)
    : Title(std::move(titleKey), std::nullopt), SaveDate(date), SelectSave(std::move(select)) {
    const PlayerProgressRow progress = save.Table<PlayerProgressTable>().FetchPlayerProgress();
    const PlayerLevelSettings& levels = *PlayerLevelManager::Instance()->Settings();
    // Experience is stored as a running total and shown within the level. If the level starts at
    // 1000 and the next at 1500, a total of 1200 gives 200 of 500. The ratio is taken as stored,
    // not worked out from these two.
    const std::int64_t start = levels.GetXpFromLevel(progress.Level);
    PlayerLevel = progress.Level;
    PlayerExperience = static_cast<int>(progress.Experience - start);
    PlayerExperienceNext = static_cast<int>(levels.GetXpFromLevel(progress.Level + 1) - start);
    PlayerExperienceProgressRatio = progress.LevelProgressRation;

    auto amounts = save.Table<CurrencyTable>().GetCurrencies();
    using enum CurrencyType;
    for (const auto& [type, id] : {std::pair{AirportToken, "airport_token"},
                                   {HardCurrency, "hard_currency"},
                                   {AirlineToken, "airline_token"},
                                   {ConstructToken, "construct_token"}}) {
        CurrencyAmount[type] = static_cast<double>(amounts[id]);
    }
}

ConflictSaveModel::ConflictSaveModel(DatabaseUserSave& backendSave, DateTime backendDate, DatabaseUserSave& localSave,
                                     DateTime localDate)
    : BackendSave("Menus/ConflictSavePopup/Cloud", backendDate, backendSave, &SaveConflictManager::OnChooseBackendSave),
      LocalSave("Menus/ConflictSavePopup/Local", localDate, localSave, &SaveConflictManager::OnChooseLocalSave) {}

void SaveConflictManager::OnChooseLocalSave() {
    UserSaveManager::OnSaveConflictResolved();
}

void SaveConflictManager::OnChooseBackendSave() {
    // The conflict is not resolved here: the function goes along as the download's callback.
    BackendManager::DownloadAndReplaceSaveWithBackendSave(&UserSaveManager::OnSaveConflictResolved,
                                                          BackendSaveType::Normal);
}

}  // namespace paxhaven
