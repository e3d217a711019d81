/*
 * Builds the text of INSERT, UPDATE and DELETE statements from chained calls. An insert gathers
 * its verb, column list, rows and upsert clauses separately, and AppendToQueryBuilder joins them,
 * choosing one source of data. Update and Delete end with the shared WHERE, ORDER BY and LIMIT
 * clauses; with none of these set they apply to every row of the table.
 */
#include "datastores/sql/data_changes.h"

#include "engine/core/errors.h"

namespace paxhaven::sql {

InsertInto::InsertInto(const TableReference& table) : _table(table) {}

InsertInto& InsertInto::OrReplace() {
    _verb = "INSERT OR REPLACE";
    return *this;
}

InsertInto& InsertInto::OrIgnore() {
    _verb = "INSERT OR IGNORE";
    return *this;
}

InsertInto& InsertInto::IgnoreIfValuesAreNullOrEmpty() {
    _ignoreIfValuesAreEmpty = true;
    return *this;
}

InsertInto& InsertInto::Columns(std::initializer_list<ColumnName> columns) {
    return Columns(std::span(columns.begin(), columns.size()));
}

InsertInto& InsertInto::Columns(std::span<const ColumnName> columns) {
    if (!_columns.empty()) throw InvalidOperationError("The ColumnNames has already been set.");
    AppendColumnList(_columns, columns);
    return *this;
}

InsertInto& InsertInto::AddValues(std::initializer_list<SqlValue> values) {
    if (values.size() == 0) return *this;
    StartRow();
    for (const SqlValue& value : values) {
        if (&value != values.begin()) _rows += ',';
        value.AppendToQueryBuilder(_rows);
    }
    _rows += ')';
    return *this;
}

InsertInto& InsertInto::SelectStatement(const Select& select) {
    // Rendered now, so later changes to the select are not picked up.
    _select = ToQuery(select);
    return *this;
}

InsertInto& InsertInto::OnConflict(std::string_view clause) {
    // Repeated calls add up, each on its own line and in call order.
    _upsertClauses.append("\nON CONFLICT ").append(clause);
    return *this;
}

InsertInto& InsertInto::DefaultValues() {
    _columns.clear();
    _rows.clear();
    // The count goes back with the rows, or the next row would begin with a comma.
    _rowCount = 0;
    _upsertClauses.clear();
    return *this;
}

InsertInto& InsertInto::AddEntity(const RowMapper& mapper, const void* row) {
    if (mapper.ColumnNames().empty()) return *this;
    // The first row sets the column list, replacing one given through Columns, so further rows
    // must come from a mapper with the same columns.
    if (_rowCount == 0) _columns = mapper.ColumnList();
    StartRow();
    mapper.AppendValues(_rows, row);
    _rows += ')';
    return *this;
}

void InsertInto::StartRow() {
    // The first row opens with a bare bracket, later ones with a comma, line break and tab before
    // it. The caller has to close the bracket.
    _rows += _rowCount++ == 0 ? "(" : ",\n\t(";
}

void InsertInto::AppendToQueryBuilder(std::string& builder) const {
    builder.append(_verb).append(" INTO ");
    _table.AppendToQueryBuilder(builder);
    builder.append(" ").append(_columns);
    // A select wins over rows, and rows over default values.
    if (!_select.empty()) {
        builder.append("\n").append(_select);
    } else if (_rowCount > 0) {
        builder.append(_rowCount == 1 ? "\nVALUES " : "\nVALUES\n\t").append(_rows);
    } else {
        builder += "DEFAULT VALUES";
    }
    builder.append(_upsertClauses).append(";");
}

Update::Update(const TableReference& table) : _table(table) {}

Update& Update::Set(std::string_view columnName, const SqlValue& value, TypeAffinity type) {
    // Only the first assignment goes without a leading comma. At least one is needed, since SQL
    // has no UPDATE with an empty SET.
    std::string target(_targets.empty() ? "" : ",\n\t");
    target.append(columnName).append(" =  ");
    value.AppendToQueryBuilder(target, type);
    _targets += target;
    return *this;
}

void Update::AppendToQueryBuilder(std::string& builder) const {
    builder += "UPDATE ";
    _table.AppendToQueryBuilder(builder);
    builder.append("\nSET ").append(_targets);
    AppendClauses(builder);
    builder += ';';
}

Delete::Delete(const TableReference& table) : _table(table) {}

void Delete::AppendToQueryBuilder(std::string& builder) const {
    builder += "DELETE FROM ";
    _table.AppendToQueryBuilder(builder);
    AppendClauses(builder);
    builder += ';';
}

}  // namespace paxhaven::sql
