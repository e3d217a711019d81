/*
 * Builds the filter, order and limit text that SQL statements append. Tests gather in a Where,
 * joined by AND, and FilteredStatement keeps each clause as text until AppendClauses writes it
 * out. An unset clause is an empty one, which is also how a second setting is noticed.
 */
#include "datastores/sql/clauses.h"

#include "engine/core/errors.h"

namespace paxhaven::sql {

namespace {

/// Also true for an OR inside a literal or parentheses, where another pair of them does no harm.
bool HoldsOr(std::string_view test) {
    const auto isInWord = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    // Starts at 1, as an operator has something before it and test[at - 1] must exist. In "a = 1
    // OR b = 2" the O at 6 stands after a space and counts; in "color = 1" the o at 3 follows a
    // letter and does not.
    for (auto at = test.find_first_of("Oo", 1); at < test.size() && at + 2 < test.size();
         at = test.find_first_of("Oo", at + 1)) {
        if ((test[at + 1] == 'R' || test[at + 1] == 'r') && !isInWord(test[at - 1]) && !isInWord(test[at + 2])) {
            return true;
        }
    }
    return false;
}

void RequireUnset(bool isUnset, std::string_view clause) {
    if (!isUnset) throw InvalidOperationError(fmt::format("The {} clause has already been set.", clause));
}

}  // namespace

std::string_view ToQuery(std::optional<OrderType> order) {
    if (!order) return "";
    return *order == OrderType::Ascending ? " ASC" : " DESC";
}

Where& Where::Add(std::string_view test) {
    if (test.empty()) return *this;
    if (!_tests.empty()) _tests += " AND ";
    // AND binds tighter than OR: "a = 1" joined with "b = 2 OR c = 3" would, without parentheses,
    // also accept every row with c = 3.
    if (HoldsOr(test)) {
        _tests.append("(").append(test).append(")");
    } else {
        _tests += test;
    }
    return *this;
}

Where& Where::And(const Where& other) {
    if (!IsEmpty() && !other.IsEmpty()) _tests += " AND ";
    _tests += other._tests;
    return *this;
}

void FilteredStatement::SetWhere(const sql::Where& condition) {
    // A condition added earlier through And fills _where too, so setting one after it throws as
    // well.
    RequireUnset(_where.IsEmpty(), "WHERE");
    _where = condition;
}

void FilteredStatement::SetOrderBy(std::string_view orderingTerm, std::optional<OrderType> order) {
    RequireUnset(_orderBy.empty(), "ORDER BY");
    _orderBy = fmt::format("\nORDER BY {} {}", orderingTerm, ToQuery(order));
}

void FilteredStatement::SetLimit(int skipped, int count) {
    RequireUnset(_limit.empty(), "LIMIT");
    _limit = fmt::format("\nLIMIT {}, {}", skipped, count);
}

void FilteredStatement::AppendClauses(std::string& builder) const {
    // Written in the order that SQL requires, whatever the order of the calls.
    if (!_where.IsEmpty()) builder.append("\nWHERE  ").append(_where.Text());
    builder.append(_orderBy).append(_limit);
}

}  // namespace paxhaven::sql
