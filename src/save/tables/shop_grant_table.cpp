/*
 * Remembers which item instances were granted, as a set of ids where the presence of a row is the
 * whole answer.
 */
#include "save/tables/shop_grant_table.h"

#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

constexpr char kTable[] = "shop_grant";

}  // namespace

void ShopGrantTable::CreateShopGrantTable() {
    Db().Write(Database::CreateTable(kTable, {{"instance_id", kText, kPrimaryKey | kUnique | kNotNull}}));
}

bool ShopGrantTable::WasGranted(const std::string& instanceId) const {
    return !Db().Read<std::string>(Database::Select({"instance_id"}).From(kTable).Where("instance_id = ?", instanceId))
                .empty();
}

// Recording an id twice still leaves one row, because the replace meets the primary key.
void ShopGrantTable::RecordGranted(const std::string& instanceId) {
    Request(Database::Replace(kTable).Columns({"instance_id"}).AddValues({instanceId}), RefreshEngineDate::No);
}

// Sends one delete per id; an id without a row is simply passed over, and an empty list sends
// nothing.
void ShopGrantTable::Forget(const std::vector<std::string>& instanceIds) {
    for (const std::string& instanceId : instanceIds) {
        Request(Database::Delete(kTable).Where("instance_id = ?", instanceId), RefreshEngineDate::No);
    }
}

}  // namespace paxhaven
