#pragma once

#include "app/startup/game_initialization_status.h"
#include "save/gateway/database_user_save.h"
#include "save/gateway/database_utils.h"

namespace paxhaven {

/// Short forms for the `.cpp` files of this folder.
namespace statements {

using namespace DatabaseUtils;
using sql::kNotNull, sql::kPrimaryKey, sql::kUnique;

inline constexpr TypeAffinity kText = TypeAffinity::Text;
inline constexpr TypeAffinity kInteger = TypeAffinity::Integer;
inline constexpr TypeAffinity kReal = TypeAffinity::Real;

template <class Row>
sql::Select SelectRows(std::string_view table) {
    return Database::Select<Row>(table).From(table);
}

inline sql::Select CountRows(std::string_view table) {
    return Database::Select({sql::FunctionExpression::Count("*")}).From(table);
}

/// Does nothing when there are no rows.
template <class Rows>
sql::InsertInto InsertRows(std::string_view table, const Rows& rows) {
    return Database::InsertInto(table).IgnoreIfValuesAreNullOrEmpty().Entities(rows);
}

/// A flag is spelt one way in a whole row and another when it is set alone.
inline sql::Where IsTrue(std::string_view column) {
    return sql::Where(std::string(column) + " IN ('true', 'True')");
}

/// For a table with a contract_id. Narrow the result with `And`.
inline sql::Select OfContractsIn(int airportId, std::string_view table, const sql::Select& select) {
    return FromSpecificAirportFromDifferentTable(
        select, {{std::string(table), "contract_id", "contract", "contract_id"}}, airportId);
}

/// For a table with a flight_id: the commercial flights of the current airport. Narrow the result with `And`.
inline sql::Select OfCurrentAirportsFlights(std::string_view table, const sql::Select& select) {
    return FromCurrentAirportFromDifferentTable(select, {{std::string(table), "flight_id", "flight", "flight_id"},
                                                         {"flight", "contract_id", "contract", "contract_id"}});
}

/// Gives each parent a copy of the children that have its key, in their order.
template <class Parent, class Child>
void AttachChildren(std::vector<Parent>& parents, std::string Parent::* key, std::vector<Child> Parent::* list,
                    const std::vector<Child>& children, std::string Child::* parentKey) {
    std::unordered_map<std::string_view, Parent*> byKey;
    for (Parent& parent : parents) byKey[parent.*key] = &parent;
    for (const Child& child : children) {
        if (const auto found = byKey.find(child.*parentKey); found != byKey.end())
            (found->second->*list).push_back(child);
    }
}

/// Trackers report progress while the game is being restored, when its clock is not yet right.
inline RefreshEngineDate OnceGameIsReady() {
    return RefreshEngineDate{GameInitializationStatus::GameReady().Value()};
}

}  // namespace statements

}  // namespace paxhaven
