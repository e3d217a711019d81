/*
 * Stores the shop's time skips by id, in a table apart from the counters that the base class
 * keeps. A changed row is written whole, and each fetch reads the file again, as these rows are
 * not cached.
 */
#include "save/tables/skip_time_table.h"

#include "save/gateway/database_utils.h"

namespace paxhaven {

using enum TypeAffinity;

REFLECT(SkipTimeShopRow, COLUMN(Id, "id"), COLUMN(Duration, "duration"), COLUMN(Remaining, "remaining"),
        COLUMN(Order, "order"));

namespace {
constexpr char kShop[] = "skip_time_shop";
}

void SkipTimeTable::CreateSkipTimeShopTable() {
    Db().Write(Database::CreateTable(kShop, {
                                                {"id", Text, sql::kPrimaryKey | sql::kNotNull},
                                                {"duration", Integer, sql::kNotNull},
                                                {"remaining", Integer, sql::kNotNull},
                                                {"order", Integer, sql::kNotNull},
                                            }));
}

void SkipTimeTable::AddOrUpdateSkipTimeShop(const SkipTimeShopRow& row) {
    if (row.Remaining < 1) {
        RequestOrQueue(Database::Delete(kShop).Where("id = ?", row.Id));
    } else {
        // Replace goes by the primary key: a new id is inserted and a known one is overwritten, so
        // the row must come with all its fields filled.
        RequestOrQueue(Database::Replace(kShop).Entity(row));
    }
}

std::vector<SkipTimeShopRow> SkipTimeTable::FetchSkipTimeShop() const {
    return Db().Read<SkipTimeShopRow>(Database::Select().From(kShop));
}

}  // namespace paxhaven
