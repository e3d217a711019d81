#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "datastores/sql/sql_value.h"

namespace paxhaven::sql {

/// A statement under construction. Its chained calls return a reference to it: keep a copy, not that reference.
class IQueryElement {
public:
    virtual void AppendToQueryBuilder(std::string& builder) const = 0;
    /// An ignored statement is not run, and counts as a write that changed no row.
    virtual bool Ignore() const { return false; }

protected:
    ~IQueryElement() = default;
};

std::string ToQuery(const IQueryElement& element);

/// The pattern with each `?` outside a text literal replaced by the next value's literal.
/// Throws std::invalid_argument unless there is exactly one value for each.
std::string BindValues(std::string_view pattern, std::initializer_list<SqlValue> values);

/// SQL that is ready to run or to be queued: a rendered statement, or a text of one or more statements.
///
///     database.Write({"DELETE FROM flight WHERE flight_id = ?", id});
class Query {
public:
    Query(const IQueryElement& statement);
    Query(const char* text);
    Query(std::string text);
    template <class... Values>
    Query(std::string_view pattern, const SqlValue& first, const Values&... others)
        : Query(BindValues(pattern, {first, SqlValue(others)...})) {}

    const std::string& Text() const { return _text; }
    bool Ignore() const { return _ignore; }

private:
    std::string _text;
    bool _ignore = false;
};

}  // namespace paxhaven::sql
