/*
 * Records which funnels were completed or skipped and which live and airline events are active,
 * with one row per id, and reads the ids back. Completed funnels and airline events are written
 * through RequestOrQueue, which can put a write off while a simulation runs, so a read soon after
 * may not show it yet. Skipped funnels and live events go through Request.
 */
#include "save/tables/funnel_tables.h"

#include "engine/core/log.h"
#include "engine/locale/format.h"
#include "save/rows/progress_rows.h"
#include "save/tables/statements.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

using namespace statements;

namespace {

constexpr char kFunnel[] = "funnel";
constexpr char kSkipped[] = "skipped_funnels";
constexpr char kLiveEvent[] = "live_event";
constexpr char kAirlineEvent[] = "airline_event";

sql::CreateTable EventTable(const char* table) {
    return Database::CreateTable(table, {{"id", kText, kPrimaryKey | kUnique | kNotNull}, {"active", kText}});
}

// An event stored as inactive keeps its row and is merely left out here.
sql::Select ActiveIds(const char* table) {
    return Database::Select({"id"}).From(table).Where(IsTrue("active"));
}

}  // namespace

void FunnelTables::CreateFunnelTable() {
    Db().Write(
        Database::CreateTable(kFunnel, {{"funnel_id", kText, kPrimaryKey | kUnique | kNotNull}, {"completed", kText}}));
}

// The message only reports the wait; RequestOrQueue is called either way. This is a plain insert
// on a primary key, so a funnel can be added once, and not first as open and later as completed.
void FunnelTables::AddFunnelToTable(const std::string& funnelId, bool completed, RefreshEngineDate refresh) {
    if (LightSimulation::PendingResult())
        Log::Info("Queueing completed funnel " + funnelId + " to write in DB when simulation has terminated running");
    RequestOrQueue(Database::InsertInto(kFunnel).Entity(FunnelRow{funnelId, completed}), refresh);
}

std::vector<std::string> FunnelTables::FetchCompletedFunnelsFromSave() {
    return Db().Read<std::string>(Database::Select({"funnel_id"}).From(kFunnel).Where(IsTrue("completed")));
}

void FunnelTables::CreateSkippedFunnelsTable() {
    Db().Write(Database::CreateTable(kSkipped, {{"skipped_funnel_id", kText, kPrimaryKey | kUnique | kNotNull},
                                                {"skipped_block_id", kText},
                                                {"skipped_block_after_duration", kText}}));
}

void FunnelTables::AddSkippedFunnelToTable(const std::string& funnelId, const std::string& blockId,
                                           TimeSpan spentInBlock, RefreshEngineDate refresh) {
    // The time is stored as text, for example 00:02:05 for two minutes and five seconds.
    const SkippedFunnelRow row{funnelId, blockId, ToInvariantText(spentInBlock, R"(hh\:mm\:ss)")};
    Request(Database::InsertInto(kSkipped).Entity(row), refresh);
}

std::vector<std::string> FunnelTables::FetchSkippedFunnelsFromSave() {
    return Db().Read<std::string>(Database::Select({"skipped_funnel_id"}).From(kSkipped));
}

void EventTables::CreateLiveEventTable() {
    Db().Write(EventTable(kLiveEvent));
}

// Replaces the row, so adding an id again with the other flag switches the event. With false the
// row stays, whereas RemoveActiveEvent deletes it.
void EventTables::AddActiveEvent(const std::string& eventId, bool active) {
    Request(Database::Replace(kLiveEvent).Entity(LiveEventRow{eventId, active}), RefreshEngineDate::No);
}

void EventTables::RemoveActiveEvent(const std::string& eventId) {
    Request(Database::Delete(kLiveEvent).Where("id = ?", eventId), RefreshEngineDate::No);
}

std::vector<std::string> EventTables::FetchActiveLiveEventIds() {
    return Db().Read<std::string>(ActiveIds(kLiveEvent));
}

void EventTables::CreateAirlineEventTable() {
    Db().Write(EventTable(kAirlineEvent));
}

void EventTables::AddActiveAirlineEvent(const std::string& eventId, bool active) {
    RequestOrQueue(Database::Replace(kAirlineEvent).Entity(AirlineEventRow{eventId, active}), RefreshEngineDate::No);
}

// Takes the same route as AddActiveAirlineEvent. If it ran at once while an add still waited in
// the queue, that add would bring the event back afterwards.
void EventTables::RemoveActiveAirlineEvent(const std::string& eventId) {
    RequestOrQueue(Database::Delete(kAirlineEvent).Where("id = ?", eventId), RefreshEngineDate::No);
}

std::vector<std::string> EventTables::FetchActiveAirlineEventIds() {
    return Db().Read<std::string>(ActiveIds(kAirlineEvent));
}

}  // namespace paxhaven
