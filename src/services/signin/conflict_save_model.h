#pragma once

#include "economy/wallet/currency_type.h"
#include "engine/core/date_time.h"
#include "engine/core/function.h"
#include "engine/core/ordered_map.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

class DatabaseUserSave;

/// What the player needs to know of a save to choose it.
struct SaveModel {
    SaveModel(std::string titleKey, DateTime date, DatabaseUserSave& save, Action select);

    LocalizedString Title;
    DateTime SaveDate;
    int PlayerLevel = 0;
    /// Both count from the start of that level.
    int PlayerExperience = 0, PlayerExperienceNext = 0;
    float PlayerExperienceProgressRatio = 0;
    OrderedMap<CurrencyType, double> CurrencyAmount;
    Action SelectSave;
};

/// A cloud save that is newer than the local one, beside that. It keeps neither database.
struct ConflictSaveModel {
    ConflictSaveModel(DatabaseUserSave& backendSave, DateTime backendDate, DatabaseUserSave& localSave,
                      DateTime localDate);

    SaveModel BackendSave, LocalSave;
};

namespace SaveConflictManager {
void OnChooseLocalSave();
void OnChooseBackendSave();
}  // namespace SaveConflictManager

}  // namespace paxhaven
