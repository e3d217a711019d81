/*
 * Fills the target into the texts of a goal, and keeps a tracker's progress, its completed flag
 * and the save in step.
 */
#include "progression/objectives/objective.h"

#include "app/startup/game_initialization_status.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "save/rows/objective_rows.h"

namespace paxhaven {

REFLECT(ObjectiveData, _titleKey, _descriptionKey, _variable);

std::string ObjectiveData::LocalizedTitleKey() const {
    return ReplaceAll(Translations::Find(_titleKey).value_or(""), "#VARIABLE", std::to_string(RoundToInt(Variable())));
}

std::string ObjectiveData::LocalizedDescriptionKey(const std::string&) const {
    return ReplaceAll(Translations::Find(_descriptionKey).value_or(""), "#VARIABLE",
                      ToText(RoundToInt(Variable()), "n0"));
}

void ObjectiveTracker::Initialize(const Ref<const ObjectiveData>& data, float progress) {
    _data = data;
    _progress.SetValue(progress);
    Refresh();
    // Skip(1) drops the value that the property gives on subscription, so what was just loaded is
    // not written back. The subscription uses `this`, so _saving holds it and ends it with the
    // tracker.
    _saving = GameInitializationStatus::ObserveGameStateLoaded().ContinueWith(_progress.Skip(1)).Subscribe([this] {
        Refresh();
        SaveProgressChange();
    });
}

std::string ObjectiveTracker::ProgressToString() const {
    return ToText(RoundToInt(std::min(_progress.Value(), _data->Variable())), "n0");
}

void ObjectiveTracker::SetProgress(float progress) {
    _progress.SetValue(progress);
    // Needed until the game state is loaded, as the subscription made in Initialize does not
    // refresh before then.
    Refresh();
}

void ObjectiveTracker::RestoreProgress(const ObjectiveRow& row) {
    _progress.SetValue(row.Progress);
    FetchRelatedData();
    // Comes last, so that completion takes in what FetchRelatedData has reloaded.
    Refresh();
}

}  // namespace paxhaven
