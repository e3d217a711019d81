/*
 * Writes and reads the progress of the login calendars: one row of counters, a table of
 * advertisement days for each of two calendars, and a Christmas table with a row per day. The
 * advertisement days are cached per calendar on first use, and each later change goes to the cache
 * as well as to the database. The Christmas rows have no cache, so each fetch queries the table
 * again.
 */
#include "save/tables/daily_reward_table.h"

#include "save/gateway/database_utils.h"

namespace paxhaven {

using enum TypeAffinity;

REFLECT(DailyRewardAdWatchedRow, COLUMN(Day, "day"));
REFLECT(ChristmasCalendarRewardRow, COLUMN(Day, "day"), COLUMN(Opened, "opened"));

namespace {
constexpr char kChristmasCalendar[] = "christmas_calendar";
}

void DailyRewardTable::CreateAndInitDailyRewardsTable() {
    CreateWith({{.Column = kLastRewardTime, .Nullable = true},
                {kWelcome},
                {kMonthly},
                {kStreak},
                {kChristmasSetup, -1},
                {kEvent}});
}

void DailyRewardAdsTable::CreateAndInitDailyRewardAdsTable() {
    CreateDailyRewardAdsMonthlyTable();
    CreateDailyRewardAdsEventTable();
}

void DailyRewardAdsTable::DailyRewardsAdsNewMonth() {
    // A cache that was never filled needs no clearing, as its first read comes after the delete. A
    // filled one is emptied in place, so references that AdDaysWatchedMonthly handed out stay
    // valid.
    if (_monthly.Days) _monthly.Days->Clear();
    Request(Database::Delete(_monthly.TableName), RefreshEngineDate::No);
}

void DailyRewardAdsTable::Create(const Calendar& calendar) {
    Db().Write(Database::CreateTable(calendar.TableName, {{"day", Integer, sql::kNotNull}}));
}

ReactiveCollection<int>& DailyRewardAdsTable::Days(Calendar& calendar) {
    if (!calendar.Days) calendar.Days.emplace(Db().Read<int>(Database::Select({"day"}).From(calendar.TableName)));
    return *calendar.Days;
}

void DailyRewardAdsTable::Add(Calendar& calendar, int day) {
    // The cache comes before the insert. Were it first filled afterwards, it could already hold
    // the new day and then get it twice: 1, 2, 3, 3 instead of 1, 2, 3.
    Days(calendar).Add(day);
    Request(Database::InsertInto(calendar.TableName).Entity(DailyRewardAdWatchedRow{day}), RefreshEngineDate::No);
}

void ChristmasCalendarTable::CreateChristmasCalendarTable() {
    Db().Write(Database::CreateTable(kChristmasCalendar, {{"day", Integer, sql::kNotNull}, {"opened", Text}}));
}

void ChristmasCalendarTable::InitializeChristmasRewards(int dayCount) {
    std::vector<ChristmasCalendarRewardRow> rows;
    for (int day = 1; day <= dayCount; ++day) rows.push_back({day});
    // Without this delete a second call would add every day again. It also drops the opened flags.
    Request(Database::Delete(kChristmasCalendar), RefreshEngineDate::No);
    Request(Database::InsertInto(kChristmasCalendar).Entities(rows).IgnoreIfValuesAreNullOrEmpty(),
            RefreshEngineDate::No);
}

void ChristmasCalendarTable::AddMissingChristmasDays(int dayCount) {
    const std::vector<ChristmasCalendarRewardRow> saved = FetchChristmasCalendarRewardsFromSave();
    std::vector<ChristmasCalendarRewardRow> missing;
    for (int day = 1; day <= dayCount; ++day) {
        // With days 1 to 24 saved and a count of 26, this collects 25 and 26. Gaps are filled too,
        // and saved days above the count stay.
        if (std::ranges::find(saved, day, &ChristmasCalendarRewardRow::Day) == saved.end()) missing.push_back({day});
    }
    if (missing.empty()) return;
    Request(Database::InsertInto(kChristmasCalendar).Entities(missing).IgnoreIfValuesAreNullOrEmpty(),
            RefreshEngineDate::No);
}

void ChristmasCalendarTable::SetRewardOpened(int day) {
    Request(Database::Update(kChristmasCalendar).Set("opened", true).Where("day = ?", day));
}

std::vector<ChristmasCalendarRewardRow> ChristmasCalendarTable::FetchChristmasCalendarRewardsFromSave() const {
    return Db().Read<ChristmasCalendarRewardRow>(Database::Select().From(kChristmasCalendar));
}

}  // namespace paxhaven
