#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "datastores/sql/clauses.h"
#include "datastores/sql/names.h"
#include "engine/reflect/reflect.h"

namespace paxhaven::sql {

/// Constraints of one column, to be combined with `|`.
enum ColumnFlags : unsigned { kPrimaryKey = 1, kUnique = 2, kNotNull = 4, kAutoIncrement = 8 };

class Column {
public:
    /// Throws std::invalid_argument for a name with a point in it.
    Column(const char* name, TypeAffinity type, unsigned flags = 0) : Column(ColumnName(name), type, flags) {}
    Column(const ColumnName& name, TypeAffinity type, unsigned flags = 0);

    Column& PrimaryKey(std::optional<OrderType> order = {}, bool autoIncrement = false);
    Column& Unique();
    Column& NotNull();
    Column& Default(const SqlValue& value);

    const ColumnName& Name() const { return _name; }
    void AppendToQueryBuilder(std::string& builder) const;

private:
    ColumnName _name;
    TypeAffinity _type;
    unsigned _flags;
    std::optional<OrderType> _primaryKeyOrder;
    std::optional<SqlValue> _defaultValue;
};

class ForeignKey {
public:
    enum class OnDeleteUpdateAction { SetNull, SetDefault, Cascade, Restrict, NoAction };

    ForeignKey(const ColumnName& column, const TableName& foreignTable, const ColumnName& foreignColumn);

    ForeignKey& OnDelete(OnDeleteUpdateAction action);

    void AppendToQueryBuilder(std::string& builder) const;

private:
    std::string _reference;
    std::optional<OnDeleteUpdateAction> _onDelete;
};

class CreateTable final : public IQueryElement {
public:
    explicit CreateTable(const TableName& name, std::initializer_list<Column> columns = {});

    CreateTable& IfNotExists();
    CreateTable& ChangeName(const TableName& name);
    CreateTable& AddColumn(const Column& column);
    CreateTable& AddColumns(std::initializer_list<Column> columns);
    /// A table constraint, for a key of several columns.
    CreateTable& PrimaryKey(std::initializer_list<ColumnName> columns, std::string_view constraintName = {});
    CreateTable& AddForeignKey(const ForeignKey& foreignKey);

    const TableName& Name() const { return _name; }
    const std::vector<Column>& Columns() const { return _columns; }
    void AppendToQueryBuilder(std::string& builder) const override;

private:
    TableName _name;
    bool _ifNotExists = false;
    std::vector<Column> _columns;
    std::string _constraints;
    std::string _foreignKeys;
};

/// A script that rebuilds a table with only the columns of a new definition, and keeps its rows. It opens a
/// transaction of its own, and leaves foreign keys on.
class DropColumnAlias final : public IQueryElement {
public:
    DropColumnAlias(const TableName& table, const CreateTable& definition);

    void AppendToQueryBuilder(std::string& builder) const override;

private:
    std::string GetTemporaryUniqueTableName() const;

    TableName _table;
    CreateTable _definition;
};

/// SQLite takes one alteration per statement.
class AlterTable final : public IQueryElement {
public:
    explicit AlterTable(const TableName& table);

    AlterTable& AddColumn(const Column& column);
    AlterTable& RenameTable(const TableName& newName);
    AlterTable& RenameColumn(const ColumnName& column, const ColumnName& newName);
    [[nodiscard]] DropColumnAlias DropColumns(const CreateTable& definition) const { return {_table, definition}; }

    void AppendToQueryBuilder(std::string& builder) const override;

private:
    TableName _table;
    std::string _alterations;
};

class DropTable final : public IQueryElement {
public:
    explicit DropTable(const TableName& table);

    DropTable& IfExists();

    void AppendToQueryBuilder(std::string& builder) const override;

private:
    TableName _table;
    bool _ifExists = false;
};

class Pragma final : public IQueryElement {
public:
    /// The value is raw SQL; without one the pragma is read.
    explicit Pragma(std::string_view key, std::string_view value = {});

    static Pragma UserVersion() { return Pragma("user_version"); }
    static Pragma SetUserVersion(int version) { return Pragma("user_version", std::to_string(version)); }
    static Pragma SetForeignKeysEnabled(bool enabled) { return Pragma("foreign_keys", enabled ? "on" : "off"); }
    /// Reads as one ColumnDefinition per column; a missing table has none.
    static Pragma TableInfo(const TableName& table) { return Pragma("table_info", table.Name()); }

    void AppendToQueryBuilder(std::string& builder) const override;

private:
    std::string _key;
    std::string _value;
};

/// One column of an existing table.
class ColumnDefinition {
    REFLECTED(ColumnDefinition);

public:
    const std::string& Name() const { return _name; }
    /// Throws std::invalid_argument for a declared type that is not the name of an affinity.
    TypeAffinity Type() const;

private:
    std::string _name;
    std::string _type;
};

}  // namespace paxhaven::sql
