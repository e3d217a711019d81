/*
 * Turns table and column names into SQL text, quoted so that a keyword can serve as a name. A
 * TableName keeps its text as given and is quoted when appended, while a column is escaped once,
 * when it is constructed, and copied from then on.
 */
#include "datastores/sql/names.h"

#include "datastores/sql/formatting.h"

namespace paxhaven::sql {

namespace {

void AppendQuoted(std::string& builder, std::string_view name) {
    builder.append(1, '"').append(name).append(1, '"');
}

}  // namespace

TableName::TableName(std::string_view name) : _name(name) {}

void TableName::AppendToQueryBuilder(std::string& builder) const {
    if (IsEnclosedIn(_name, '"')) {
        builder += _name;
    } else {
        AppendQuoted(builder, _name);
    }
}

SelectColumnExpression::SelectColumnExpression(std::string_view columnName)
    : _expression(ColumnName::EscapeName(columnName)) {}

std::string ColumnName::EscapeName(std::string_view name) {
    if (IsEnclosedIn(name, '`')) return std::string(Unenclosed(name));
    if (IsEnclosedIn(name, '"') || name == "*") return std::string(name);

    std::string escaped;
    const std::size_t point = name.find('.');
    // Splits at the first point, and only with text on both sides: a.b.c gives a."b.c", while .id
    // is quoted whole.
    if (point != std::string_view::npos && point > 0 && point + 1 < name.size()) {
        escaped = name.substr(0, point + 1);
        name.remove_prefix(point + 1);
    }
    AppendQuoted(escaped, name);
    return escaped;
}

ColumnName ColumnName::BlockWithTableName(std::string_view name, std::string_view tableName) {
    // The joined text goes through EscapeName, which quotes the column but not the table.
    return tableName.empty() ? ColumnName(name) : ColumnName(fmt::format("{}.{}", tableName, name));
}

FunctionExpression::FunctionExpression(std::string_view function, const ColumnName& column) {
    _expression = fmt::format("{}({})", function, column.Name());
}

void AppendColumnList(std::string& builder, std::span<const ColumnName> columns) {
    builder += '(';
    for (const ColumnName& column : columns) {
        // The first column is known by its address, so equal names still get their comma.
        if (&column != columns.data()) builder += ", ";
        builder += column.Name();
    }
    builder += ')';
}

}  // namespace paxhaven::sql
