/*
 * Keeps the player's day counters, the time of the last connection and the last airport as integer
 * rows of one key-value table. CreateAndInitStatisticsTable seeds every key; after that the
 * getters read a row by its key and the setters go through ReplaceParameter. No date is compared
 * here, so the caller decides whether a connection extends the streak or restarts it.
 */
#include "save/tables/player_statistics_table.h"

#include "foundation/helpers/time/times.h"

namespace paxhaven {

namespace {

constexpr char kConsecutiveDays[] = "daily_consecutive_connection";
constexpr char kConnectionDays[] = "daily_connection";
constexpr char kLastAirportVisited[] = "last_airport_visited";

}  // namespace

void PlayerStatisticsTable::CreateAndInitStatisticsTable() {
    CreateWith({{kConsecutiveDays, 1},
                {kConnectionDays, 1},
                {kLastConnectionTime, Times::GetCurrentIrlTimestamp()},
                {kLastAirportVisited, 1}});
}

std::optional<int> PlayerStatisticsTable::GetLastAirportVisited() const {
    const auto row = GetKeyValueRowById(kLastAirportVisited);
    return row ? std::optional(static_cast<int>(row->Value)) : std::nullopt;
}

void PlayerStatisticsTable::SetLastAirportVisited(int airportId) {
    ReplaceParameter(kLastAirportVisited, airportId, RefreshEngineDate::No);
}

int PlayerStatisticsTable::RestoreConsecutiveDays() const {
    return static_cast<int>(ValueOrZero(kConsecutiveDays));
}

int PlayerStatisticsTable::RestoreConnectionDays() const {
    return static_cast<int>(ValueOrZero(kConnectionDays));
}

std::int64_t PlayerStatisticsTable::RestoreLastConnectionTime() const {
    return ValueOrZero(kLastConnectionTime);
}

// Reads, then writes back one more: a stored 4 becomes 5, and a missing row, read as 0, becomes 1.
void PlayerStatisticsTable::AddConsecutiveDay() {
    ReplaceParameter(kConsecutiveDays, RestoreConsecutiveDays() + 1);
}

void PlayerStatisticsTable::ResetConsecutiveDay() {
    ReplaceParameter(kConsecutiveDays, 1);
}

void PlayerStatisticsTable::AddConnectionDay() {
    ReplaceParameter(kConnectionDays, RestoreConnectionDays() + 1);
}

}  // namespace paxhaven
