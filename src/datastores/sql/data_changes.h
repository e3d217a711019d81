#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "datastores/sql/row_mapper.h"
#include "datastores/sql/select.h"

namespace paxhaven::sql {

class InsertInto final : public IQueryElement {
public:
    explicit InsertInto(const TableReference& table);

    InsertInto& OrReplace();
    /// Leaves out the rows that would break a constraint.
    InsertInto& OrIgnore();
    /// Without this, an insert that has no row inserts one row of default values.
    InsertInto& IgnoreIfValuesAreNullOrEmpty();

    /// Throws InvalidOperationError the second time.
    InsertInto& Columns(std::initializer_list<ColumnName> columns);
    InsertInto& Columns(std::span<const ColumnName> columns);
    /// Adds one row.
    InsertInto& AddValues(std::initializer_list<SqlValue> values);
    InsertInto& SelectStatement(const Select& select);
    /// The clause is raw SQL: "(id) DO NOTHING".
    InsertInto& OnConflict(std::string_view clause);

    /// These three forget the columns, rows and ON CONFLICT clauses given so far.
    InsertInto& DefaultValues();
    /// One row from a reflected record.
    template <class Row>
    InsertInto& Entity(const Row& row) {
        return DefaultValues().AddEntity(RowMapper::Of<Row>(), &row);
    }
    /// One row from each record of a range. A range of pointers may hold empty ones, which are left out.
    template <class Range>
    InsertInto& Entities(const Range& rows) {
        DefaultValues();
        for (const auto& row : rows) {
            if constexpr (requires { *row; }) {
                if (row) AddEntity(RowMapper::Of<std::remove_cvref_t<decltype(*row)>>(), &*row);
            } else {
                AddEntity(RowMapper::Of<std::remove_cvref_t<decltype(row)>>(), &row);
            }
        }
        return *this;
    }

    bool Ignore() const override { return _ignoreIfValuesAreEmpty && _rowCount == 0; }
    void AppendToQueryBuilder(std::string& builder) const override;

private:
    InsertInto& AddEntity(const RowMapper& mapper, const void* row);
    void StartRow();

    TableReference _table;
    std::string_view _verb = "INSERT";
    std::string _columns;
    std::string _rows;
    int _rowCount = 0;
    std::string _select;
    std::string _upsertClauses;
    bool _ignoreIfValuesAreEmpty = false;
};

class Update final : public Clauses<Update> {
public:
    explicit Update(const TableReference& table);

    /// The column's name is written as it is: put a keyword in double quotes.
    Update& Set(std::string_view columnName, const SqlValue& value, TypeAffinity type = TypeAffinity::Text);

    void AppendToQueryBuilder(std::string& builder) const override;

private:
    TableReference _table;
    std::string _targets;
};

class Delete final : public Clauses<Delete> {
public:
    explicit Delete(const TableReference& table);

    void AppendToQueryBuilder(std::string& builder) const override;

private:
    TableReference _table;
};

}  // namespace paxhaven::sql
