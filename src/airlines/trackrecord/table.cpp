/*
 * Runs tables made of scene objects, from building rows to sorting, filtering and switching tabs.
 * A click on a column header reaches TableCore, which lets the header pick the sorting order,
 * sorts its row list and then moves the rows' objects to match. A filter toggle only hides or
 * shows rows and leaves the list alone. TableGroup keeps one table filled and visible at a time.
 * Initialize has to run before clicks have an effect, since it makes the subscriptions.
 */
#include "airlines/trackrecord/table.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "ui/widgets/custom_toggle.h"

namespace paxhaven {

REFLECT(TableRow);
// The references marked OPTIONAL here and below are tested before use; the others must be set.
REFLECT(TableColumnHeader, OPTIONAL(_button));
REFLECT(TableHeader, _defaultSortingOrder, _columnHeaders);
REFLECT(TableFilter, _button);
REFLECT(TableFilterGroup, _filters);
REFLECT(Table);
REFLECT(TableCore, OPTIONAL(_header), OPTIONAL(_filterGroup), _rowTemplate, _rowContainer, OPTIONAL(_emptyHint));
REFLECT(TableGroup::TableGroupButton, toggle, displayLayer, table);
REFLECT(TableGroup, _tables);

bool TableRow::IsVisible() const {
    return GetSceneObject().ActiveSelf();
}

void TableRow::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

void TableRow::Initialize(Ptr<TableRowData> data) {
    _data = std::move(data);
    Initialize();
}

void TableColumnHeader::IncrementSortingOrder() {
    // Has to match the number of SortingOrder values, so that Descending, 2, wraps to Unsorted, 0.
    constexpr int kOrders = 3;
    _currentSortingOrder = static_cast<SortingOrder>((static_cast<int>(_currentSortingOrder) + 1) % kOrders);
}

void TableColumnHeader::SetSortDelegate(SortMethod sort) {
    static const SortMethod allEqual = [](const TableRowData&, const TableRowData&) { return 0; };
    _sort = sort ? std::move(sort) : allEqual;
}

void TableColumnHeader::AddOnClickListener(Function<void(const Ref<TableColumnHeader>&)> callback) {
    if (!_button) return;
    // The callback captures this, so the subscription is tied to the header's lifetime.
    _button->OnClick().Subscribe([this, callback] { callback(this); }).AddTo(this);
}

void TableHeader::Initialize(const Function<void(const Ref<TableColumnHeader>&)>& callback) {
    for (const Ref<TableColumnHeader>& column : _columnHeaders) column->AddOnClickListener(callback);
    Initialize();
}

void TableHeader::SetSortedColumn(const Ref<TableColumnHeader>& column) {
    if (column == _currentSortedColumn) return column->IncrementSortingOrder();
    // Overwrites whatever order the column kept from an earlier turn as the sorted one.
    column->SetSortingOrder(_defaultSortingOrder);
    _currentSortedColumn = column;
}

SortingOrder TableHeader::GetCurrentSortingOrder() const {
    return _currentSortedColumn ? _currentSortedColumn->CurrentSortingOrder() : _defaultSortingOrder;
}

void TableFilter::SetFilterDelegate(FilterMethod filter) {
    static const FilterMethod everyRow = [](const TableRowData&) { return true; };
    _filter = filter ? std::move(filter) : everyRow;
}

void TableFilter::AddOnClickListener(Function<void(const Ref<TableFilter>&)> callback) {
    _button->OnValueChanged()
        .Where([](bool isOn) { return isOn; })
        .Subscribe([this, callback] { callback(this); })
        .AddTo(this);
}

void TableFilterGroup::Initialize(const Function<void(const Ref<TableFilter>&)>& callback) {
    for (const Ref<TableFilter>& filter : _filters) filter->AddOnClickListener(callback);
    SetDelegates();
}

void TableCore::Initialize() {
    _rows.clear();
    if (_header) _header->Initialize([this](const Ref<TableColumnHeader>& column) { OnColumnHeaderClicked(column); });
    if (_filterGroup) _filterGroup->Initialize([this](const Ref<TableFilter>& filter) { ApplyFilter(filter); });
}

void TableCore::AddRow(Ptr<TableRowData> data) {
    const Ref<TableRow> row = CreateRow(std::move(data));
    // Taken before the row is added, so the first row gets 0, which is also the sibling index that
    // Unsorted gives it.
    row->SetID(RowCount());
    _rows.push_back(row);
}

Ref<TableRow> TableCore::CreateRow(Ptr<TableRowData> data) {
    const Ref<TableRow> row = Instantiate(_rowTemplate, _rowContainer);
    // A copy of an inactive template starts inactive, so the row is switched on explicitly.
    row->GetSceneObject().SetActive(true);
    row->Initialize(std::move(data));
    return row;
}

void TableCore::RemoveRow(int id) {
    const auto row = std::ranges::find_if(_rows, [id](const Ref<TableRow>& each) { return each->ID() == id; });
    if (row == _rows.end()) return;
    // The object goes first, because erasing the entry invalidates the iterator that leads to it.
    DestroyImmediate(&(*row)->GetSceneObject());
    _rows.erase(row);
}

void TableCore::RemoveAll() {
    for (const Ref<TableRow>& row : _rows) {
        if (row) DestroyImmediate(&row->GetSceneObject());
    }
    _rows.clear();
    if (_emptyHint) _emptyHint->SetActive(false);
}

void TableCore::OnColumnHeaderClicked(const Ref<TableColumnHeader>& column) {
    if (!column->Sort()) return;
    _header->SetSortedColumn(column);
    ApplySort(column->Sort());
}

void TableCore::ApplySort(const SortMethod& sort) {
    // The list is sorted the same way whatever the sorting order; the direction comes only from
    // the layout step.
    std::ranges::stable_sort(_rows, [&sort](const Ref<TableRow>& a, const Ref<TableRow>& b) {
        return sort(*a->RowData(), *b->RowData()) < 0;
    });
    RefreshContentLayout();
}

void TableCore::RefreshContentLayout() {
    // Without a header the rows keep the order in which they were made.
    const SortingOrder order = _header ? _header->GetCurrentSortingOrder() : SortingOrder::Unsorted;
    for (const Ref<TableRow>& row : _rows) {
        SceneObject& object = row->GetSceneObject();
        // Moving rows A, B, C to the end in turn leaves A, B, C; moving each to the front leaves
        // C, B, A. For the names to fit, a comparison has to put the greater value first.
        switch (order) {
            case SortingOrder::Descending: object.SetAsLastSibling(); break;
            case SortingOrder::Ascending: object.SetAsFirstSibling(); break;
            case SortingOrder::Unsorted: object.SetSiblingIndex(row->ID()); break;
            default: throw std::out_of_range("sorting order");
        }
    }
}

void TableCore::ApplyFilter(const Ref<TableFilter>& filter) {
    if (!filter->Filter()) return Log::Error("[" + GetSceneObject().Name() + "] Filter method undefined.");
    int shown = 0;
    for (const Ref<TableRow>& row : _rows) {
        // Judges only the rows present now; one added later is not tested until a filter is
        // applied again.
        const bool kept = filter->Filter()(*row->RowData());
        row->SetVisible(kept);
        shown += kept ? 1 : 0;
    }
    if (_emptyHint) _emptyHint->SetActive(!_rows.empty() && shown == 0);
}

void TableGroup::Initialize() {
    for (const TableGroupButton& entry : _tables) {
        entry.displayLayer->SetEnabled(false);
        entry.table->Initialize();
        // The callback keeps a reference to the entry, so _tables must not be resized or reordered
        // afterwards.
        entry.toggle->OnSelected().Subscribe([this, &entry] { OnTableToggled(entry); }).AddTo(this);
    }
}

void TableGroup::OnTableToggled(const TableGroupButton& target) {
    for (const TableGroupButton& entry : _tables) {
        // Entries are told apart by address: the target must be an element of _tables, as a copy
        // would match none and leave every table cleared and hidden.
        if (&entry == &target) {
            entry.table->Refresh();
            entry.displayLayer->SetEnabled(true);
        } else {
            entry.displayLayer->SetEnabled(false);
            entry.table->Clear();
        }
    }
}

void TableGroup::NavigateTo(int index) {
    // A negative index becomes a huge one in the cast, so at() throws for it as for one past the
    // end.
    _tables.at(static_cast<std::size_t>(index)).toggle->SetSelected(true, true);
}

void TableGroup::RefreshAll() {
    for (const TableGroupButton& entry : _tables) entry.table->Refresh();
}

void TableGroup::Clear() {
    for (const TableGroupButton& entry : _tables) entry.table->Clear();
}

}  // namespace paxhaven
