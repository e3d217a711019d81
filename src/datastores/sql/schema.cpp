/*
 * Builds the text of SQLite's schema statements. Setters keep a part as a field or render it into
 * a string at once, and AppendToQueryBuilder then joins the parts in the order that SQLite's
 * grammar wants. Column and ForeignKey write fragments for CreateTable and AlterTable, and
 * DropColumnAlias strings whole statements into one script. In the other direction,
 * ColumnDefinition turns a declared type back into an affinity.
 */
#include "datastores/sql/schema.h"

#include "datastores/sql/data_changes.h"
#include "engine/core/guid.h"
#include "engine/core/strings.h"

namespace paxhaven::sql {

REFLECT(ColumnDefinition, _name, _type);

namespace {

constexpr std::string_view kNextItem = ",\n\t";

std::string_view ToQuery(TypeAffinity type) {
    switch (type) {
        case TypeAffinity::Text: return "TEXT";
        case TypeAffinity::Integer: return "INTEGER";
        case TypeAffinity::Real: return "REAL";
        case TypeAffinity::Blob: return "BLOB";
        case TypeAffinity::Numeric: break;
    }
    return "NUMERIC";
}

std::string_view ToQuery(ForeignKey::OnDeleteUpdateAction action) {
    using enum ForeignKey::OnDeleteUpdateAction;
    switch (action) {
        case SetNull: return "SET NULL";
        case SetDefault: return "SET DEFAULT";
        case Cascade: return "CASCADE";
        case Restrict: return "RESTRICT";
        case NoAction: break;
    }
    return "NO ACTION";
}

}  // namespace

Column::Column(const ColumnName& name, TypeAffinity type, unsigned flags) : _name(name), _type(type), _flags(flags) {
    // A definition names a column of its own table, so a qualified name such as Items.Id is
    // refused.
    if (name.Name().find('.') != std::string::npos) throw std::invalid_argument("ColumnName can not contains (.)");
}

Column& Column::PrimaryKey(std::optional<OrderType> order, bool autoIncrement) {
    _flags |= kPrimaryKey;
    if (autoIncrement) _flags |= kAutoIncrement;
    _primaryKeyOrder = order;
    return *this;
}

Column& Column::Unique() {
    _flags |= kUnique;
    return *this;
}

Column& Column::NotNull() {
    _flags |= kNotNull;
    return *this;
}

Column& Column::Default(const SqlValue& value) {
    _defaultValue = value;
    return *this;
}

// SQLite accepts AUTOINCREMENT only after PRIMARY KEY and its sort order. Flags of 6, which is
// kUnique | kNotNull, add UNIQUE NOT NULL.
void Column::AppendToQueryBuilder(std::string& builder) const {
    builder.append(_name.Name()).append(" ").append(ToQuery(_type));
    if (_flags & kPrimaryKey) builder.append(" PRIMARY KEY").append(ToQuery(_primaryKeyOrder));
    if (_flags & kAutoIncrement) builder += " AUTOINCREMENT";
    if (_flags & kUnique) builder += " UNIQUE";
    if (_flags & kNotNull) builder += " NOT NULL";
    // A default set to a null value still writes DEFAULT NULL; only an unset one writes nothing.
    if (_defaultValue) builder.append(" DEFAULT ").append(GetSqlValue(*_defaultValue));
}

ForeignKey::ForeignKey(const ColumnName& column, const TableName& foreignTable, const ColumnName& foreignColumn)
    : _reference(fmt::format("FOREIGN KEY ({}) REFERENCES ", column.Name())) {
    foreignTable.AppendToQueryBuilder(_reference);
    AppendColumnList(_reference, {&foreignColumn, 1});
}

ForeignKey& ForeignKey::OnDelete(OnDeleteUpdateAction action) {
    _onDelete = action;
    return *this;
}

void ForeignKey::AppendToQueryBuilder(std::string& builder) const {
    builder += _reference;
    if (_onDelete) builder.append(" ON DELETE ").append(ToQuery(*_onDelete));
}

CreateTable::CreateTable(const TableName& name, std::initializer_list<Column> columns)
    : _name(name), _columns(columns) {}

CreateTable& CreateTable::IfNotExists() {
    _ifNotExists = true;
    return *this;
}

// Foreign keys added before are already text, so one that refers to this table keeps the name it
// was given.
CreateTable& CreateTable::ChangeName(const TableName& name) {
    _name = name;
    return *this;
}

CreateTable& CreateTable::AddColumn(const Column& column) {
    _columns.push_back(column);
    return *this;
}

CreateTable& CreateTable::AddColumns(std::initializer_list<Column> columns) {
    _columns.insert(_columns.end(), columns);
    return *this;
}

// Each call adds a clause, while SQLite allows one primary key per table, counting one declared on
// a column.
CreateTable& CreateTable::PrimaryKey(std::initializer_list<ColumnName> columns, std::string_view constraintName) {
    _constraints += kNextItem;
    if (!constraintName.empty()) _constraints += fmt::format("CONSTRAINT {} ", constraintName);
    _constraints += "PRIMARY KEY ";
    AppendColumnList(_constraints, {columns.begin(), columns.size()});
    return *this;
}

CreateTable& CreateTable::AddForeignKey(const ForeignKey& foreignKey) {
    _foreignKeys += kNextItem;
    foreignKey.AppendToQueryBuilder(_foreignKeys);
    return *this;
}

void CreateTable::AppendToQueryBuilder(std::string& builder) const {
    builder += _ifNotExists ? "CREATE TABLE IF NOT EXISTS " : "CREATE TABLE ";
    _name.AppendToQueryBuilder(builder);
    builder += " (\n\t";
    for (const Column& column : _columns) {
        // The address tells the first column, which takes no separator, so the loop has to go by
        // reference.
        if (&column != _columns.data()) builder += kNextItem;
        column.AppendToQueryBuilder(builder);
    }
    // SQLite wants table constraints after the columns. Each brings its own leading separator, so
    // at least one column has to precede them.
    builder.append(_constraints).append(_foreignKeys).append("\n);");
}

DropColumnAlias::DropColumnAlias(const TableName& table, const CreateTable& definition)
    : _table(table), _definition(definition) {}

std::string DropColumnAlias::GetTemporaryUniqueTableName() const {
    return fmt::format("{}_{}", _table.Name(), NewGuid());
}

void DropColumnAlias::AppendToQueryBuilder(std::string& builder) const {
    const auto appendLine = [&builder](const Query& query) { builder.append(query.Text()).append("\n"); };
    const TableName temporary = GetTemporaryUniqueTableName();
    std::vector<ColumnName> kept;
    for (const Column& column : _definition.Columns()) kept.push_back(column.Name());
    // INSERT and SELECT use the same list, so values are matched by name, whatever their position
    // in the old table. Each column of the definition must therefore exist there already.
    const std::vector<SelectColumnExpression> selected(kept.begin(), kept.end());

    appendLine(Pragma::SetForeignKeysEnabled(false));
    appendLine("BEGIN TRANSACTION;");
    appendLine(CreateTable(_definition).ChangeName(temporary));
    appendLine(InsertInto(temporary).Columns(kept).SelectStatement(Select(selected).From(_table)));
    appendLine(DropTable(_table));
    // The old name is free only after the drop.
    appendLine(AlterTable(temporary).RenameTable(_table));
    appendLine("COMMIT;");
    appendLine(Pragma::SetForeignKeysEnabled(true));
}

AlterTable::AlterTable(const TableName& table) : _table(table) {}

// SQLite refuses an added column that is a primary key or unique, and one with NOT NULL needs a
// default other than NULL.
AlterTable& AlterTable::AddColumn(const Column& column) {
    _alterations += "\nADD COLUMN ";
    column.AppendToQueryBuilder(_alterations);
    return *this;
}

AlterTable& AlterTable::RenameTable(const TableName& newName) {
    _alterations += "\nRENAME TO ";
    newName.AppendToQueryBuilder(_alterations);
    return *this;
}

AlterTable& AlterTable::RenameColumn(const ColumnName& column, const ColumnName& newName) {
    _alterations += fmt::format("\nRENAME COLUMN {} TO {}", column.Name(), newName.Name());
    return *this;
}

void AlterTable::AppendToQueryBuilder(std::string& builder) const {
    builder += "ALTER TABLE ";
    _table.AppendToQueryBuilder(builder);
    builder.append(_alterations).append(";");
}

DropTable::DropTable(const TableName& table) : _table(table) {}

DropTable& DropTable::IfExists() {
    _ifExists = true;
    return *this;
}

void DropTable::AppendToQueryBuilder(std::string& builder) const {
    builder += _ifExists ? "DROP TABLE IF EXISTS " : "DROP TABLE ";
    _table.AppendToQueryBuilder(builder);
    builder += ';';
}

Pragma::Pragma(std::string_view key, std::string_view value) : _key(key), _value(value) {}

void Pragma::AppendToQueryBuilder(std::string& builder) const {
    builder.append("PRAGMA ").append(_key);
    if (!_value.empty()) builder.append(" = ").append(_value);
    builder += ';';
}

// A declared "integer" gives Integer, while "VARCHAR(20)" equals no keyword and throws. A new
// affinity has to be added to this list as well as to ToQuery.
TypeAffinity ColumnDefinition::Type() const {
    using enum TypeAffinity;
    for (const TypeAffinity type : {Text, Integer, Real, Blob, Numeric}) {
        if (EqualsIgnoreCase(_type, ToQuery(type))) return type;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a type affinity.", _type));
}

}  // namespace paxhaven::sql
