#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datastores/sql/clauses.h"
#include "datastores/sql/names.h"

namespace paxhaven::sql {

/// Its text has no closing semicolon, so it can be nested in another statement.
class Select final : public Clauses<Select> {
public:
    /// No column means all of them.
    explicit Select(std::span<const SelectColumnExpression> columns = {});

    Select& Distinct();
    Select& From(const TableReference& table);
    /// Joins on two equal columns.
    Select& InnerJoin(const TableReference& table, const ColumnName& left, const ColumnName& right);
    /// Joins on a column that both tables have.
    Select& InnerJoin(const TableReference& table, const ColumnName& usingColumn);

    void AppendToQueryBuilder(std::string& builder) const override;

private:
    void StartJoin(const TableReference& table);

    std::string _columns;
    std::optional<TableReference> _table;
    std::string _joins;
    bool _distinct = false;
};

}  // namespace paxhaven::sql
