#pragma once

#include "engine/core/enum.h"
#include "engine/core/function.h"
#include "engine/core/ptr.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class Button;
class Canvas;
class CustomToggle;

// Tables whose rows are scene objects: one row per row data, made from a template; a header whose column headers sort
// the rows; a group of filter toggles that hide and show rows; and a group of tables shown one at a time behind tabs.
// The cores work on TableRowData; the templates below only give the concrete tables their own row data.

ENUM(SortingOrder, Unsorted, Ascending, Descending);

/// What a row shows. Rows hold it by reference; whoever builds it owns it.
struct TableRowData {
    virtual ~TableRowData() = default;
};

/// Negative when the first comes first.
using SortMethod = Function<int(const TableRowData&, const TableRowData&)>;
/// Whether the row of that data is visible.
using FilterMethod = Function<bool(const TableRowData&)>;

class TableRow : public UiBehaviour {
    REFLECTED(TableRow, UiBehaviour);

public:
    /// Its place among the rows when it was added.
    int ID() const { return _id; }
    void SetID(int id) { _id = id; }
    bool IsVisible() const;
    void SetVisible(bool visible);

    const Ptr<TableRowData>& RowData() const { return _data; }
    /// Keeps the data, then fills the row's views from it.
    void Initialize(Ptr<TableRowData> data);

protected:
    virtual void Initialize() = 0;

private:
    int _id = 0;
    Ptr<TableRowData> _data;
};

/// A row of a table whose row data is a `TRowData`.
template <class TRowData>
class TypedTableRow : public TableRow {
public:
    const TRowData& Data() const { return static_cast<const TRowData&>(*RowData()); }
};

class TableColumnHeader : public Behaviour {
    REFLECTED(TableColumnHeader, Behaviour);

public:
    SortingOrder CurrentSortingOrder() const { return _currentSortingOrder; }
    /// Unsorted, then Ascending, then Descending, then Unsorted again.
    void IncrementSortingOrder();
    void SetSortingOrder(SortingOrder order) { _currentSortingOrder = order; }
    /// Empty until it is given one. An empty one is taken as a comparison that finds every pair equal.
    const SortMethod& Sort() const { return _sort; }
    void SetSortDelegate(SortMethod sort);
    void AddOnClickListener(Function<void(const Ref<TableColumnHeader>&)> callback);

private:
    Ref<Button> _button;
    SortingOrder _currentSortingOrder = SortingOrder::Unsorted;
    SortMethod _sort;
};

class TableHeader : public Behaviour {
    REFLECTED(TableHeader, Behaviour);

public:
    /// Gives each column header the callback, then initialises the header itself.
    void Initialize(const Function<void(const Ref<TableColumnHeader>&)>& callback);
    /// The column clicked again goes on to its next order; another one starts from the default order.
    void SetSortedColumn(const Ref<TableColumnHeader>& column);
    /// The default order until a column has been sorted.
    SortingOrder GetCurrentSortingOrder() const;

    virtual void Initialize() {}
    virtual void Refresh() {}
    virtual void Clear() {}

protected:
    const std::vector<Ref<TableColumnHeader>>& ColumnHeaders() const { return _columnHeaders; }

private:
    SortingOrder _defaultSortingOrder = SortingOrder::Ascending;
    std::vector<Ref<TableColumnHeader>> _columnHeaders;
    Ref<TableColumnHeader> _currentSortedColumn;
};

class TableFilter : public Behaviour {
    REFLECTED(TableFilter, Behaviour);

public:
    /// Empty until it is given one. An empty one is taken as a filter that shows every row.
    const FilterMethod& Filter() const { return _filter; }
    void SetFilterDelegate(FilterMethod filter);
    /// Called each time its toggle is switched on, for as long as the filter lives.
    void AddOnClickListener(Function<void(const Ref<TableFilter>&)> callback);

private:
    Ref<CustomToggle> _button;
    FilterMethod _filter;
};

class TableFilterGroup : public Behaviour {
    REFLECTED(TableFilterGroup, Behaviour);

public:
    void Initialize(const Function<void(const Ref<TableFilter>&)>& callback);
    virtual void Refresh() {}

protected:
    /// Gives each filter its method.
    virtual void SetDelegates() = 0;
    const std::vector<Ref<TableFilter>>& Filters() const { return _filters; }

private:
    std::vector<Ref<TableFilter>> _filters;
};

class Table : public UiBehaviour {
    REFLECTED(Table, UiBehaviour);

public:
    virtual void Initialize() = 0;
    virtual void Refresh() = 0;
    virtual void Clear() = 0;
};

/// The rows of a table, in the order of its last sort.
class TableCore : public Table {
    REFLECTED(TableCore, Table);

public:
    void Initialize() override;
    int RowCount() const { return static_cast<int>(_rows.size()); }
    const std::vector<Ref<TableRow>>& Rows() const { return _rows; }

    /// Its ID is the number of rows before it.
    void AddRow(Ptr<TableRowData> data);
    /// The first row of that ID.
    void RemoveRow(int id);
    void RemoveAll();

    void OnColumnHeaderClicked(const Ref<TableColumnHeader>& column);
    /// Rows that compare equal keep their order.
    void ApplySort(const SortMethod& sort);
    /// Puts the rows' objects in the order that the header's sorting order asks for.
    void RefreshContentLayout();
    /// Hidden rows stay in the list and in the sort. When none is left to show, the empty hint says so.
    void ApplyFilter(const Ref<TableFilter>& filter);

protected:
    virtual Ref<TableRow> CreateRow(Ptr<TableRowData> data);
    virtual Ptr<TableRowData> CreateRowData() = 0;
    /// Either may be empty.
    const Ref<TableHeader>& Header() const { return _header; }
    const Ref<TableFilterGroup>& FilterGroup() const { return _filterGroup; }

private:
    Ref<TableHeader> _header;
    Ref<TableFilterGroup> _filterGroup;
    Ref<TableRow> _rowTemplate;
    Ref<RectTransform> _rowContainer;
    /// Shown while the table has rows and the filter hides them all.
    Ref<SceneObject> _emptyHint;
    std::vector<Ref<TableRow>> _rows;
};

/// A table whose rows show a `TRowData`.
template <class TRowData>
class TypedTable : public TableCore {
protected:
    Ptr<TableRowData> CreateRowData() override { return Make<TRowData>(); }
};

/// Several tables behind tabs: the one whose tab is selected is refreshed and shown, the others cleared and hidden.
class TableGroup : public Behaviour {
    REFLECTED(TableGroup, Behaviour);

public:
    struct TableGroupButton {
        REFLECTED(TableGroupButton);

        Ref<CustomToggle> toggle;
        /// Enabled while its table is shown.
        Ref<Canvas> displayLayer;
        Ref<Table> table;
    };

    void Initialize();
    void OnTableToggled(const TableGroupButton& target);
    /// Selects that tab, which refreshes its table even when it was selected already.
    void NavigateTo(int index);
    void RefreshAll();
    void Clear();

private:
    std::vector<TableGroupButton> _tables;
};

}  // namespace paxhaven
