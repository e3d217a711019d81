/*
 * Carries a mission from its making to its collection and keeps its saved row up to date. A new
 * mission begins at its starting progress, while a saved one is made the same way and then
 * overwritten from its row, after which it listens if it is still incomplete. Each progress change
 * checks for completion, which ends the listeners but leaves the separate completion report alive.
 * Changes go straight to the save tables, except during a simulation replay, when they gather in
 * the pending result.
 */
#include "progression/missions/mission.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "engine/art/sprite.h"
#include "engine/reflect/contexts.h"
#include "engine/reflect/reflect.h"
#include "progression/missions/mission_manager.h"
#include "save/tables/mission_tables.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"
#include "ui/feedback/redirections/redirection_action.h"

namespace paxhaven {

REFLECT(MissionCondition);
REFLECT(MissionData, OPTIONAL(_icon), OPTIONAL(_frame), _type, _conditions, _levelRange, _isRetroactive, _rewards,
        OPTIONAL(_redirectionAction));

bool MissionData::AreConditionsFulfilled() const {
    return std::ranges::all_of(_conditions, [](const Ref<MissionCondition>& each) { return each->IsFulfilled(); });
}

// Making comes first because Restore compares the row with the starting progress that the new
// mission already holds.
Ptr<Mission> MissionData::CreateRuntimeObject(const MissionRow& row) const {
    const Ptr<Mission> mission = CreateRuntimeObject();
    mission->Restore(row);
    return mission;
}

void MissionData::CheckContent(ContentCheck& check) const {
    check.Require(!Id().empty(), "a mission has the id under which the save keeps it");
    // GetCompletion divides by this value.
    check.Require(Variable() > 0, "a mission's goal is above 0");
    // Both ends are included, so 5 to 5 is a valid range, while 0 to 10 and 8 to 3 are refused.
    check.Require(MinLevel() >= 1 && MinLevel() <= MaxLevel(), "a mission's levels run from 1 upwards, lowest first");
}

Mission::~Mission() {
    Disposables.Dispose();
}

void Mission::Initialize(const Ref<const ObjectiveData>& data, float progress) {
    // The base sets up progress and completion first, as the stream below observes them.
    ObjectiveTracker::Initialize(data, progress);
    // A turn that a load makes is not news: only those after the game state is loaded are reported.
    _completion = GameInitializationStatus::ObserveGameStateLoaded()
                      .ContinueWith(IsCompleted().Skip(1))
                      .Where([](bool completed) { return completed; })
                      .Subscribe([this] { OnObjectiveCompleted(); });
}

int Mission::AirportDatabaseId() const {
    // The event case does not touch the current airport, so it needs none in play; the other types
    // do.
    return Data().Type() == MissionType::Event ? MissionRow::EventAirportId : Airport::Current()->DatabaseId();
}

void Mission::SetProgress(float progress) {
    ObjectiveTracker::SetProgress(progress);
    // Tested after the base has updated completion, so the change that reaches the goal also ends
    // the listeners.
    if (!NeedToListen()) UnregisterListeners();
}

void Mission::Dispose() {
    Disposables.Dispose();
    // UnregisterListeners leaves this one alone so that completion can still be reported; here the
    // report is cut off too.
    _completion.Dispose();
}

// Does not test completion or earlier collection itself: each call pays.
void Mission::Collect() {
    Data().Rewards().Collect();
    SetCollected();
}

void Mission::SetCollected() {
    IsCollected.SetValue(true);
    SaveProgressChange();
}

MissionRow Mission::Save() const {
    MissionRow row;
    row.ObjectiveId = Data().Id();
    row.Progress = Progress().Value();
    row.Completed = IsCompleted().Value();
    row.RewardCollected = IsCollected.Value();
    row.StartDateTime = StartTime;
    row.StartDateTimeIRL = StartTimeIRL;
    row.AirportId = AirportDatabaseId();
    return row;
}

void Mission::Restore(const MissionRow& row) {
    // Set before listening starts, since CountsPresentItems reads it and would otherwise let
    // things already in the saved progress count again.
    _restored = true;
    IsCollected.SetValue(row.RewardCollected);
    StartTime = row.StartDateTime;
    StartTimeIRL = row.StartDateTimeIRL;
    MissionRow restored = row;
    // What exists now may have grown past what was saved: a retroactive mission never loses it.
    if (Data().IsRetroactive() && Progress().Value() > restored.Progress) restored.Progress = Progress().Value();
    RestoreProgress(restored);
    // Comes last because the answer depends on the restored progress.
    if (NeedToListen()) RegisterListeners();
}

int Mission::GetWeight() const {
    // Asked first because a collected mission is normally complete as well and would otherwise
    // sort to the front. In ascending order the weights run -1, 0, 1.
    if (IsCollected.Value()) return 1;
    return IsCompleted().Value() ? -1 : 0;
}

void Mission::OnObjectiveCompleted() {
    MissionManager::TriggerMissionCompletedEvent(Data(), StartTime, StartTimeIRL);
}

void Mission::SaveProgressChange() {
    if (SimulationResult* result = LightSimulation::PendingResult()) {
        // The replay moves some missions once for each passenger: only the last state is written at its end.
        auto& pending = result->MissionsToUpdate;
        // One row is kept for each mission id: a mission that moves 40 times in a replay leaves a
        // single row, replaced whole each time.
        const auto same =
            std::ranges::find_if(pending, [this](const MissionRow& row) { return row.Key().MissionId == Data().Id(); });
        if (same == pending.end()) return pending.push_back(Save());
        *same = Save();
        return;
    }
    Saved<MissionTables>().UpdateActiveMissionProgress(Save());
}

}  // namespace paxhaven
