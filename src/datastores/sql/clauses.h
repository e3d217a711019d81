#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datastores/sql/query.h"

namespace paxhaven {

enum class OrderType { Ascending, Descending };

namespace sql {

/// " ASC", " DESC" or nothing.
std::string_view ToQuery(std::optional<OrderType> order);

/// Tests that must all hold, each a piece of SQL with a `?` for every value. An empty condition holds for every row.
///
///     sql::Where condition("airport_id = ?", airportId);
///     if (!ids.empty()) condition.And("contract_id IN ?", SqlValue::List(ids));
class Where {
public:
    Where() = default;
    template <class... Values>
    explicit Where(std::string_view pattern, const Values&... values) {
        Add(BindValues(pattern, {SqlValue(values)...}));
    }

    /// A test that holds an OR is kept together in parentheses.
    template <class... Values>
    Where& And(std::string_view pattern, const Values&... values) {
        return Add(BindValues(pattern, {SqlValue(values)...}));
    }
    Where& And(const Where& other);

    bool IsEmpty() const { return _tests.empty(); }
    /// The condition without the WHERE keyword.
    const std::string& Text() const { return _tests; }

private:
    Where& Add(std::string_view test);

    std::string _tests;
};

/// The clauses that SELECT, UPDATE and DELETE share. Setting one twice throws InvalidOperationError.
class FilteredStatement : public IQueryElement {
protected:
    ~FilteredStatement() = default;

    void SetWhere(const sql::Where& condition);
    void SetOrderBy(std::string_view orderingTerm, std::optional<OrderType> order);
    void SetLimit(int skipped, int count);
    void AppendClauses(std::string& builder) const;

    sql::Where _where;

private:
    std::string _orderBy;
    std::string _limit;
};

/// The chained calls for those clauses.
template <class Statement>
class Clauses : public FilteredStatement {
public:
    Statement& Where(const sql::Where& condition) {
        SetWhere(condition);
        return Self();
    }
    template <class... Values>
    Statement& Where(std::string_view pattern, const Values&... values) {
        return Where(sql::Where(pattern, values...));
    }

    /// Narrows the condition, or starts it when there is none.
    Statement& And(const sql::Where& condition) {
        _where.And(condition);
        return Self();
    }
    template <class... Values>
    Statement& And(std::string_view pattern, const Values&... values) {
        return And(sql::Where(pattern, values...));
    }

    /// The term is raw SQL.
    Statement& OrderBy(std::string_view orderingTerm, std::optional<OrderType> order = {}) {
        SetOrderBy(orderingTerm, order);
        return Self();
    }
    Statement& Limit(int count) { return Limit(0, count); }
    Statement& Limit(int skipped, int count) {
        SetLimit(skipped, count);
        return Self();
    }

private:
    Statement& Self() { return static_cast<Statement&>(*this); }
};

}  // namespace sql
}  // namespace paxhaven
