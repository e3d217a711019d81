/*
 * Builds the terminal's list of services and shops and decides which rows show. Opening runs
 * Refresh, which creates the rows in the chosen order, then Navigate, which picks the tab and ends
 * in ApplyCurrentFilters, where rows are switched on or off. A change of tab or kind reuses the
 * rows; a change of sort destroys and rebuilds them, as their order is that of their creation.
 * Closing the window removes them.
 */
#include "airport/builder/maintenance/ui_terminal.h"

#include "airport/buildables/equipment.h"
#include "airport/builder/maintenance/maintenance_items.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/constants/feature_ids.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/player/player_data.h"
#include "save/player.h"
#include "save/tables/used_feature_table.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_equipment.h"

namespace paxhaven {
namespace {

// False as well for a buildable that is no equipment, which DailyCostOf relies on before it uses
// the cast.
bool Works(const Ref<Buildable>& buildable) {
    const Ref<Equipment> equipment = buildable.As<Equipment>();
    return equipment && equipment->IsActive() && !equipment->IsClosed();
}

int DailyCostOf(const Ref<Buildable>& buildable) {
    return Works(buildable) ? buildable.As<Equipment>()->Twin().DailyCost() : 0;
}

// A kind of None accepts the whole category, but the category itself has to match in any case.
bool Matches(const UIMaintenanceItem& row, BuildableCategory category, BuildableSubCategory subCategory) {
    const BuildableConfiguration& kind = *row.GetBuildable()->Configuration();
    return kind.Category() == category &&
           (subCategory == BuildableSubCategory::None || kind.SubCategory() == subCategory);
}

}  // namespace

REFLECT(UITerminal::Category, toggle, header, buildableType);
REFLECT(UITerminal, _serviceTemplate, _dutyFreeTemplate, _listEntryContainer, _emptyHint, _filters, _categories);
REFLECT(UITerminalItemFilter, _terminal, _category, _subCategory);
REFLECT(UITerminalItemSort, _terminal, _sortBy);

void UITerminal::InitializeActions() {
    for (const Category& tab : _categories) {
        tab.toggle->OnValueChanged()
            .Subscribe([this, category = tab.buildableType](bool isOn) {
                // The switch to off is ignored, or leaving a tab could navigate straight back to
                // it.
                if (isOn) Navigate(category);
            })
            .AddTo(this);
    }
}

void UITerminal::OpenActions() {
    // The rows must exist before Navigate, which filters them and shows the hint if it finds none.
    Refresh();
    // Set silently because the next line navigates anyway, which also works when the toggle was
    // already on. There must be at least one category and one filter, since the first of each is
    // used unchecked.
    _categories.front().toggle->SetIsOnWithoutNotify(true);
    Navigate(_categories.front().buildableType);
    Player::Data().GetFeatureRow(FeatureIds::TerminalWindowId)->SetUsed();
}

void UITerminal::Clear() {
    // The member is emptied before the first row goes, so whatever runs during the destruction
    // finds no half-destroyed list.
    for (const Ref<UIMaintenanceItem>& row : std::exchange(_visibleItems, {})) DestroyImmediate(&row->GetSceneObject());
}

void UITerminal::Refresh() {
    Clear();
    std::vector<Ref<Buildable>> buildables = GameEngine::BuildableManager().GetInteriorBuildables();
    // As in the airport's list: what works first, or the dearest first.
    if (_sort == SortBy::State) std::ranges::stable_partition(buildables, &Works);
    // Costs of 50, 0, 80 and 0 become 80, 50, 0, 0. Buildings that do not work count as 0 and come
    // last, and the stable sort keeps equal ones in the order they came in.
    if (_sort == SortBy::DailyCost) std::ranges::stable_sort(buildables, std::greater(), &DailyCostOf);
    for (const Ref<Buildable>& buildable : buildables) {
        const BuildableCategory category = buildable->Configuration()->Category();
        const bool isShop = category == BuildableCategory::DutyFree;
        if (!isShop && category != BuildableCategory::TerminalService) continue;
        const Ref<UIMaintenanceItem> row =
            Instantiate(isShop ? _dutyFreeTemplate : _serviceTemplate, _listEntryContainer);
        row->GetSceneObject().SetName(buildable->BuildableId());
        row->Initialize(buildable);
        _visibleItems.push_back(row);
    }
    for (const Ref<UITerminalItemFilter>& filter : _filters) {
        const auto isKept = [&](const auto& row) { return Matches(*row, filter->Category(), filter->SubCategory()); };
        // A filter for a kind of service or shop is usable only if at least one row would remain,
        // so this has to follow the creation of the rows. Filters of other categories stay usable.
        const bool byKind = filter->Category() == BuildableCategory::TerminalService ||
                            filter->Category() == BuildableCategory::DutyFree;
        filter->GetToggle()->SetInteractable(!byKind || std::ranges::any_of(_visibleItems, isKept));
    }
}

void UITerminal::Navigate(BuildableCategory category) {
    _currentCategory = category;
    for (const Category& tab : _categories) tab.header->SetActive(tab.buildableType == category);
    _filters.front()->SetOn(true, false);
    for (const Ref<UITerminalItemFilter>& filter : _filters)
        filter->GetSceneObject().SetActive(filter->Category() == category ||
                                           filter->Category() == BuildableCategory::None);
    // Replaces the kind left over from the previous tab, which might match nothing here, and
    // applies the new category to the rows.
    SetSubTypeFilter(_filters.front()->SubCategory());
}

void UITerminal::SetSubTypeFilter(BuildableSubCategory subCategory) {
    _subTypeFilter = subCategory;
    ApplyCurrentFilters();
}

void UITerminal::SetSort(SortBy sort) {
    _sort = sort;
    Refresh();
    // The new rows have not been filtered yet; the tab and the kind chosen before still hold.
    ApplyCurrentFilters();
}

void UITerminal::ApplyCurrentFilters() {
    int shown = 0;
    for (const Ref<UIMaintenanceItem>& row : _visibleItems) {
        const bool isKept = row->GetBuildable() && Matches(*row, _currentCategory, _subTypeFilter);
        row->GetSceneObject().SetActive(isKept);
        // The index counts the rows kept, not those in the list: with the second of three hidden,
        // the first gets 0 and the third gets 1.
        if (isKept) UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*row, shown++, row->GetBuildable()->BuildableId());
    }
    _emptyHint->SetActive(shown == 0);
}

void UITerminalItemFilter::OnValueChanged(bool isOn) {
    if (!isOn) return;
    switch (_category) {
        // Only the terminal's services and shops are told apart by their kind; the other tabs show all their rows.
        case BuildableCategory::TerminalService:
        case BuildableCategory::DutyFree: return _terminal->SetSubTypeFilter(_subCategory);
        // A filter set up with one of these categories throws as soon as it is switched on,
        // instead of quietly showing a wrong list.
        case BuildableCategory::WorksiteExterior:
        case BuildableCategory::TerminalExpansion:
            throw std::out_of_range("a terminal filter of category " + ToString(_category));
        default: return _terminal->SetSubTypeFilter(BuildableSubCategory::None);
    }
}

}  // namespace paxhaven
