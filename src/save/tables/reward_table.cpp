/*
 * Stores the contents of reward chests, the state of each recurring reward, and a streak row per
 * id. A chest is a group of rows that share an airport and a collection id, and it is rewritten as
 * a group. The two recurring tables have one row per id instead, so their updates replace that
 * single row by its primary key.
 */
#include "save/tables/reward_table.h"

#include "save/gateway/database_utils.h"

namespace paxhaven {

using enum TypeAffinity;
using namespace DatabaseUtils;

REFLECT(RewardRow, COLUMN(Type, "type"), COLUMN(CollectionId, "collection_id"), COLUMN(CurrencyId, "currency_id"),
        COLUMN(Amount, "amount"), COLUMN(Collected, "reward_collected"), COLUMN(AirportId, "airport_id"));
REFLECT(RecurringRewardRow, COLUMN(Id, "id"), COLUMN(ClaimedRewards, "claimed_rewards"),
        COLUMN(LastClaimedDate, "last_claimed_timestamp"), COLUMN(RewardIndex, "reward_index"),
        COLUMN(TotalRewards, "total_rewards"));
REFLECT(ShopRecurringRewardGlobalRow, COLUMN(Id, "id"), COLUMN(Streak, "streak"),
        COLUMN(LastClaimedTimestamp, "last_claimed_timestamp"));

namespace {

constexpr char kReward[] = "reward";
constexpr char kRecurring[] = "recurring_reward";
constexpr char kRecurringGlobal[] = "shop_recurring_reward_global";

// The same collection id in two airports names two separate chests, so both conditions are needed
// to read or delete one without touching the other.
sql::Where InChest(const std::string& collectionId, int airportId) {
    return InAirport(airportId).And("collection_id = ?", collectionId);
}

}  // namespace

// Has no primary key, because one chest may hold several rows with the same collection id and
// airport.
void RewardTable::CreateRewardTable() {
    Db().Write(Database::CreateTable(kReward, {
                                                  {"collection_id", Text, sql::kNotNull},
                                                  {"reward_collected", Text},
                                                  {"type", Text},
                                                  {"amount", Integer},
                                                  {"currency_id", Text},
                                                  {"airport_id", Integer},
                                              }));
}

// The rows are written with the collection id and airport that they carry themselves; the
// arguments only choose what is deleted. They should agree, or the new rows land in another chest.
// With no unique key in the table, the replace removes nothing, so the delete has to come first in
// the chain.
void RewardTable::UpdateRewards(const std::string& collectionId, int airportId, const std::vector<RewardRow>& rows) {
    // One request, so that the chest is never seen half rewritten.
    std::string chain = sql::Query(Database::Delete(kReward).Where(InChest(collectionId, airportId))).Text();
    // An empty list makes the insert ignorable, and the chain is then the delete alone, which
    // leaves the chest empty.
    if (const sql::Query insert(Database::Replace(kReward).Entities(rows).IgnoreIfValuesAreNullOrEmpty());
        !insert.Ignore())
        chain += ";\n" + insert.Text();
    Request(chain);
}

// The query sets no order, so callers should not depend on the position of a reward in the list.
std::vector<RewardRow> RewardTable::FetchRewards(const std::string& collectionId, int airportId) const {
    return Db().Read<RewardRow>(Database::Select().From(kReward).Where(InChest(collectionId, airportId)));
}

void RewardTable::CreateRecurringRewardTable() {
    Db().Write(Database::CreateTable(kRecurring, {
                                                     {"id", Text, sql::kPrimaryKey | sql::kNotNull},
                                                     {"claimed_rewards", Integer, sql::kNotNull},
                                                     {"total_rewards", Integer, sql::kNotNull},
                                                     {"reward_index", Integer, sql::kNotNull},
                                                     {"last_claimed_timestamp", Numeric, sql::kNotNull},
                                                 }));
}

std::vector<RecurringRewardRow> RewardTable::FetchRecurringRewards() const {
    return Db().Read<RecurringRewardRow>(Database::Select().From(kRecurring));
}

// A plain insert, so the primary key rejects an id that is already there instead of overwriting
// its progress.
void RewardTable::AddNewRecurringReward(const RecurringRewardRow& row) {
    Request(Database::InsertInto(kRecurring).Entity(row), RefreshEngineDate::No);
}

// Replaces the row as a whole and adds it when the id is new. Start from the fetched row: a field
// left at its default, such as ClaimedRewards at 0, overwrites the stored value.
void RewardTable::UpdateRecurringReward(const RecurringRewardRow& row) {
    Request(Database::Replace(kRecurring).Entity(row), RefreshEngineDate::No);
}

void RewardTable::CreateRecurringRewardGlobalTable() {
    Db().Write(Database::CreateTable(kRecurringGlobal, {
                                                           {"id", Text, sql::kPrimaryKey | sql::kNotNull},
                                                           {"streak", Integer, sql::kNotNull},
                                                           {"last_claimed_timestamp", Numeric, sql::kNotNull},
                                                       }));
}

std::optional<ShopRecurringRewardGlobalRow> RewardTable::FetchRecurringGlobalRow(const std::string& id) const {
    return Db().ReadOne<ShopRecurringRewardGlobalRow>(Database::Select().From(kRecurringGlobal).Where("id = ?", id));
}

// Creates the row for an id that has none, so no separate init is needed. Streak and timestamp are
// written together and both must be filled in.
void RewardTable::UpdateRecurringRewardStreak(const ShopRecurringRewardGlobalRow& row) {
    Request(Database::Replace(kRecurringGlobal).Entity(row), RefreshEngineDate::No);
}

}  // namespace paxhaven
