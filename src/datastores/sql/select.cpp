/*
 * Collects the parts of a SELECT statement and joins them in the order that SQL asks for. Columns
 * and joins become text as they are given, while the table is kept until AppendToQueryBuilder
 * writes it, so From may come before or after InnerJoin. The clauses of the base class go last.
 */
#include "datastores/sql/select.h"

namespace paxhaven::sql {

Select::Select(std::span<const SelectColumnExpression> columns) {
    for (const SelectColumnExpression& column : columns) {
        if (!_columns.empty()) _columns += ", ";
        _columns += column.Expression();
    }
    if (columns.empty()) _columns = "*";
}

Select& Select::Distinct() {
    _distinct = true;
    return *this;
}

Select& Select::From(const TableReference& table) {
    _table = table;
    return *this;
}

Select& Select::InnerJoin(const TableReference& table, const ColumnName& left, const ColumnName& right) {
    StartJoin(table);
    _joins += fmt::format(" ON {} = {}", left.Name(), right.Name());
    return *this;
}

Select& Select::InnerJoin(const TableReference& table, const ColumnName& usingColumn) {
    StartJoin(table);
    _joins += fmt::format(" USING ({})", usingColumn.Name());
    return *this;
}

void Select::StartJoin(const TableReference& table) {
    _joins += "\nINNER JOIN ";
    table.AppendToQueryBuilder(_joins);
}

// Joins are written whether or not there is a table, so a query with joins needs From.
void Select::AppendToQueryBuilder(std::string& builder) const {
    builder.append(_distinct ? "SELECT DISTINCT " : "SELECT ").append(_columns);
    if (_table) {
        builder += "\nFROM ";
        _table->AppendToQueryBuilder(builder);
    }
    builder += _joins;
    AppendClauses(builder);
}

}  // namespace paxhaven::sql
