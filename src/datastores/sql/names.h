#pragma once

#include <span>
#include <string>
#include <string_view>

// Names are written by developers and are not protected as values are: never build one from outside input.
namespace paxhaven::sql {

class TableName {
public:
    TableName(const char* name) : TableName(std::string_view(name)) {}
    TableName(const std::string& name) : TableName(std::string_view(name)) {}
    TableName(std::string_view name);

    const std::string& Name() const { return _name; }
    /// Appends the name in double quotes, unless it already has them.
    void AppendToQueryBuilder(std::string& builder) const;

private:
    std::string _name;
};

/// A table that a statement reads or changes.
using TableReference = TableName;

/// Anything that a SELECT can list. A plain text is taken for a column's name.
class SelectColumnExpression {
public:
    SelectColumnExpression(const char* columnName) : SelectColumnExpression(std::string_view(columnName)) {}
    SelectColumnExpression(const std::string& columnName) : SelectColumnExpression(std::string_view(columnName)) {}
    SelectColumnExpression(std::string_view columnName);

    const std::string& Expression() const { return _expression; }

protected:
    SelectColumnExpression() = default;

    std::string _expression;
};

class ColumnName : public SelectColumnExpression {
public:
    using SelectColumnExpression::SelectColumnExpression;

    /// `id` gives "id" and `flight.id` gives flight."id". A star and a name in double quotes stay as they are; a text
    /// in backticks is a raw expression and only loses them.
    static std::string EscapeName(std::string_view name);
    /// Qualified by the table, when there is one.
    static ColumnName BlockWithTableName(std::string_view name, std::string_view tableName);

    /// The escaped name.
    const std::string& Name() const { return _expression; }
};

class FunctionExpression : public SelectColumnExpression {
public:
    FunctionExpression(std::string_view function, const ColumnName& column);

    static FunctionExpression Sum(const ColumnName& column) { return {"SUM", column}; }
    static FunctionExpression Max(const ColumnName& column) { return {"MAX", column}; }
    static FunctionExpression Count(const ColumnName& column) { return {"COUNT", column}; }
};

/// Appends ("a", "b").
void AppendColumnList(std::string& builder, std::span<const ColumnName> columns);

}  // namespace paxhaven::sql
