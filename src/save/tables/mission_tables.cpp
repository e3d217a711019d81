/*
 * Saves achievement steps and the missions in progress or completed. A listener rewrites
 * achievement rows when an achievement advances or a step is collected, while mission rows change
 * when the methods are called. Event missions are kept under the fixed EventAirportId and the
 * others under an airport of their own, and the conditions at the top apply that split to updates,
 * deletes and reads. Completing a mission takes two calls, since AddCompletedMission leaves the
 * active row in place.
 */
#include "save/tables/mission_tables.h"

#include "progression/achievements/achievement.h"
#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

constexpr char kAchievements[] = "achievements";
constexpr char kActive[] = "active_mission";
constexpr char kCompleted[] = "completed_mission";

sql::Where OfEvents() {
    return InAirport(MissionRow::EventAirportId);
}

// With airport 3 open, rows of airport 3 and of events match. SQL binds AND tighter than OR, so a
// further condition would need this one in parentheses.
sql::Where OfEventsOrCurrentAirport() {
    return sql::Where("airport_id = ? OR airport_id = ?", CurrentAirportId(), MissionRow::EventAirportId);
}

// The objective_id alone is not unique, as the same mission can be saved for several airports.
// IsEventMission chooses the airport, so a wrong flag looks among the wrong rows.
sql::Where Is(const MissionKey& mission) {
    return (mission.IsEventMission ? OfEvents() : InCurrentAirport()).And("objective_id = ?", mission.MissionId);
}

}  // namespace

void AchievementTable::CreateAchievementTable() {
    auto table = Database::CreateTable(kAchievements, {{"id", kText, kNotNull},
                                                       {"objective", kInteger, kNotNull},
                                                       {"progress", kInteger, kNotNull},
                                                       {"collected", kText, kNotNull},
                                                       {"completion_date", kText}});
    Db().Write(table.PrimaryKey({"id", "objective"}));
}

void AchievementTable::UpdateAchievement(const std::vector<AchievementStepRow>& steps) {
    RequestOrQueue(InsertRows(kAchievements, steps).OrReplace(), OnceGameIsReady());
}

// OnCollect hands over a step and OnUpdate an achievement, so the step is mapped to its
// achievement before the two streams merge. Collecting one step thus saves all that Save returns
// for the achievement.
void AchievementTable::RegisterAchievementListeners() {
    Listeners().Add(
        Achievement::OnUpdate()
            .Merge(AchievementStep::OnCollect().Select([](AchievementStep* step) { return &step->GetAchievement(); }))
            .Subscribe([this](Achievement* achievement) { UpdateAchievement(achievement->Save()); }));
}

std::vector<AchievementStepRow> AchievementTable::FetchAchievements() {
    return Db().Read<AchievementStepRow>(SelectRows<AchievementStepRow>(kAchievements));
}

void MissionTables::CreateActiveMissionTable() {
    auto table = Database::CreateTable(kActive, {{"objective_id", kText, kNotNull},
                                                 {"start_datetime", kInteger, kNotNull},
                                                 {"progress", kReal},
                                                 {"reward_collected", kText},
                                                 {"completed", kText},
                                                 {"start_datetime_irl", kInteger},
                                                 {"airport_id", kText}});
    Db().Write(table.PrimaryKey({"objective_id", "airport_id"}));
}

void MissionTables::CreateCompletedMissionTable() {
    auto table = Database::CreateTable(kCompleted, {{"objective_id", kText, kNotNull}, {"airport_id", kText}});
    Db().Write(table.PrimaryKey({"objective_id", "airport_id"}));
}

void MissionTables::UpdateMissions(const std::vector<MissionRow>& missions) {
    RequestOrQueue(InsertRows(kActive, missions).OrReplace());
}

// Writes three columns and leaves the start times alone, unlike UpdateMissions, which replaces
// whole rows. A mission with no active row is not added.
void MissionTables::UpdateActiveMissionProgress(const MissionRow& mission) {
    Request(Database::Update(kActive)
                .Set("progress", mission.Progress)
                .Set("reward_collected", mission.RewardCollected)
                .Set("completed", mission.Completed)
                .Where(Is(mission.Key())),
            OnceGameIsReady());
}

void MissionTables::RemoveActiveMissions(const std::vector<MissionKey>& missions) {
    Remove(kActive, missions);
}

std::vector<MissionRow> MissionTables::FetchActiveMissions() {
    return Db().Read<MissionRow>(SelectRows<MissionRow>(kActive).Where(OfEventsOrCurrentAirport()));
}

std::vector<MissionRow> MissionTables::FetchActiveEventMissions() {
    return Db().Read<MissionRow>(SelectRows<MissionRow>(kActive).Where(OfEvents()));
}

// Uses the airport held in the row, not the current one. Recording the same mission twice leaves
// one row.
void MissionTables::AddCompletedMission(const MissionRow& mission) {
    RequestOrQueue(Database::Replace(kCompleted)
                       .Columns({"objective_id", "airport_id"})
                       .AddValues({mission.ObjectiveId, mission.AirportId}));
}

void MissionTables::RemoveCompletedMissions(const std::vector<MissionKey>& missions) {
    Remove(kCompleted, missions);
}

// An objective completed both for an event and in the current airport appears twice.
std::vector<std::string> MissionTables::FetchCompletedMissions() {
    return Db().Read<std::string>(
        Database::Select({"objective_id"}).From(kCompleted).Where(OfEventsOrCurrentAirport()));
}

std::vector<std::string> MissionTables::FetchCompletedEventMissions() {
    return Db().Read<std::string>(Database::Select({"objective_id"}).From(kCompleted).Where(OfEvents()));
}

// One statement per mission, because event missions and the others need different airports. An
// empty list sends nothing.
void MissionTables::Remove(const char* table, const std::vector<MissionKey>& missions) {
    for (const MissionKey& mission : missions) RequestOrQueue(Database::Delete(table).Where(Is(mission)));
}

}  // namespace paxhaven
