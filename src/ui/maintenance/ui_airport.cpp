/*
 * Fills a window with one row per piece of exterior equipment and lets the player sort, filter and
 * repair that list. Refresh gathers and sorts the equipment and binds it to pooled rows, all of
 * them active; ApplyCurrentFilters must follow, to hide what the chosen tab and sub-filter leave
 * out. Which rows are active is then shared state: the repair total and RepairAll count the shown
 * rows alone. The repair button passes both as callbacks to a popup, which rereads the total each
 * frame and runs the repair once when accepted.
 */
#include "ui/maintenance/ui_airport.h"

#include "ui/feedback/messages/micro_message_opener.h"

#include "airport/buildables/airside/pavements.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/equipment.h"
#include "airport/builder/maintenance/equipment_displays.h"
#include "airport/builder/maintenance/maintenance_items.h"
#include "airport/builder/maintenance/maintenance_widgets.h"
#include "app/config/aircraft/service.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/feature_ids.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/player/player_data.h"
#include "progression/tutorial/funnel_manager.h"
#include "save/player.h"
#include "save/tables/used_feature_table.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"
#include "ui/equipmentpopups/framework/popup_displays.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

namespace {

// Alpha of a row's figures while its equipment is closed; they return to 1 when it opens.
constexpr float kClosedAlpha = 0.5F;

// The category All matches nothing here, so callers that accept it must test for it first, as
// Keeps does.
bool IsInCategory(const Equipment& equipment, AirportCategoryFilter category) {
    if (category == AirportCategoryFilter::Wearable) return equipment.CanWearOut();
    return category == AirportCategoryFilter::Service && equipment.IsRelatedToService();
}

/// The highest comes first.
float SortKey(const Equipment& equipment, UIAirport::SortBy sort) {
    // Equipment that is inactive or closed gets 0 for State and DailyCost, and so sinks to the end
    // whatever it would cost.
    const bool works = equipment.IsActive() && !equipment.IsClosed();
    if (sort == UIAirport::SortBy::State) return works ? 1 : 0;
    if (sort == UIAirport::SortBy::DailyCost) return works ? static_cast<float>(equipment.Twin().DailyCost()) : 0;
    return equipment.CanWearOut() ? equipment.WearPercentage() : 0;
}

class UIAirportItemSort final : public BaseButton {
    REFLECTED(UIAirportItemSort, BaseButton);

    void OnClick() override { _airport->SetSort(_sortBy); }

    Ref<UIAirport> _airport;
    UIAirport::SortBy _sortBy{};
};
REFLECT(UIAirportItemSort, _airport, _sortBy);

}  // namespace

REFLECT(UIAirportItem, _repairDisplay, _wearParent, _detailsParent, _detailsText, _dimmedWhenClosed);
REFLECT(UIAirportItemFilter, _category, _serviceId, _wearableType);
REFLECT(UIAirport, _itemTemplate, _listEntryContainer, _emptyHint, _repairAllButton, _airportName, _categories,
        _dynamicTabs, _subFilters);
REFLECT(UIRepairAllPopup, _repairCost, METHOD(Accept));

// Rows come from a pool, so each part that depends on wearing out is set again for the new
// equipment. ShowFigures is called here because Update skips it while a tutorial runs, and the row
// would then keep the figures of its former equipment.
void UIAirportItem::SetEquipment(Equipment& equipment) {
    UIMaintenanceItem::SetEquipment(equipment);
    _wearParent->SetActive(equipment.CanWearOut());
    _repairDisplay->Initialize(true);
    if (equipment.CanWearOut()) _repairDisplay->SetRepairAction(&equipment);
    ShowFigures();
}

void UIAirportItem::UpdateLayout(BuilderStatus status) {
    UIMaintenanceItem::UpdateLayout(status);
    _costPerDay->DisplayCostPerDay(*GetEquipment());
    for (const Ref<CanvasGroup>& figure : _dimmedWhenClosed)
        figure->SetAlpha(GetEquipment()->IsClosed() ? kClosedAlpha : 1);
}

void UIAirportItem::Update() {
    // While the tutorial points at a row, its figures hold still under the speaker's words.
    if (!FunnelManager::IsInProgress()) ShowFigures();
}

// A row may update before it has any equipment, hence the early return. The detail text is left
// empty for equipment that wears out or is inactive, and an empty text hides its whole parent.
void UIAirportItem::ShowFigures() {
    const Ref<Equipment> equipment = GetEquipment();
    if (!equipment) return;
    if (equipment->CanWearOut()) _repairDisplay->UpdateWearInfo(equipment);
    const std::string details =
        !equipment->CanWearOut() && equipment->IsActive() ? equipment->GetFormattedPerformanceDetail() : "";
    _detailsParent->SetActive(!details.empty());
    _detailsText->SetText(details);
}

Toggle& UIAirportItemFilter::GetToggle() const {
    return *GetComponent<Toggle>();
}

// The order of the tests matters: All accepts everything before the category is looked at, and
// GetService is read only for equipment that IsInCategory has found related to a service.
bool UIAirportItemFilter::Keeps(const Ref<Equipment>& equipment) const {
    if (_category == AirportCategoryFilter::All) return true;
    if (!IsInCategory(*equipment, _category)) return false;
    if (_category == AirportCategoryFilter::Service) return equipment->GetService()->Id() == _serviceId;
    if (_wearableType == WearableType::Runway) return static_cast<bool>(equipment.As<Runway>());
    if (_wearableType == WearableType::Taxiway) return static_cast<bool>(equipment.As<Taxiway>());
    // Only the three ramp types are left here. Their enum values index kCommercialHauls, so
    // ShortHaulRamp reads entry 0 and LongHaulRamp entry 2; reordering WearableType would break
    // this.
    const Ref<Ramp> ramp = equipment.As<Ramp>();
    return ramp && ramp->RampHaul() == kCommercialHauls.at(static_cast<int>(_wearableType));
}

void UIAirport::InitializeActions() {
    for (const auto& [category, toggle] : _categories)
        toggle->OnValueChanged()
            .Subscribe([this, category](bool isOn) {
                // The toggle that goes off reports a change too; only the one that goes on may
                // navigate.
                if (isOn) Navigate(category);
            })
            .AddTo(this);
    for (const Ref<UIAirportItemFilter>& filter : _subFilters) {
        filter->GetToggle()
            .OnValueChanged()
            .Subscribe([this, filter](bool isOn) {
                if (!isOn) return;
                _subTypeFilter = filter;
                ApplyCurrentFilters();
            })
            .AddTo(this);
    }
    _repairAllButton->OnClick()
        .Subscribe([this] {
            const Ref<UIRepairAllPopup> question = UIManager::Instance()->Get<UIRepairAllPopup>();
            // The popup gets callbacks rather than a fixed sum, so the price follows the wear and
            // the filter while the question is open. They are set before it opens, so that it
            // never shows without a price.
            question->SetInfo([this] { return GetTotalRepairCost(); }, [this] { RepairAll(); });
            UIPopup::Container()->OpenUiPopup(question);
        })
        .AddTo(this);
}

void UIAirport::OpenActions() {
    Refresh();
    // Set without notifying, since the subscription would call Navigate and the next line calls it
    // anyway, even if the toggle was on already.
    _categories.at(AirportCategoryFilter::Wearable)->SetIsOnWithoutNotify(true);
    Navigate(AirportCategoryFilter::Wearable);
    _airportName->SetText(Airport::Current()->DisplayedName());
    Player::Data().GetFeatureRow(FeatureIds::AirportWindowId)->SetUsed();
}

void UIAirport::CloseActions() {
    // The list is emptied but the rows stay in _itemPool, inactive, for the next Refresh.
    for (const Ref<UIAirportItem>& row : std::exchange(_listItems, {})) row->GetSceneObject().SetActive(false);
}

void UIAirport::Update() {
    if (!_listItems.empty()) _repairAllButton->SetInteractable(GetTotalRepairCost() > 0);
}

void UIAirport::Refresh() {
    // Empties _listItems, whose size serves below as the index of the next free row in the pool.
    CloseActions();
    std::vector<Ref<Equipment>> equipments;
    for (const Ref<Buildable>& buildable : GameEngine::BuildableManager().GetExteriorBuildables()) {
        if (const auto equipment = buildable.As<Equipment>()) equipments.push_back(equipment);
    }
    // Being stable, the sort keeps the manager's order among equal keys. By State, where the keys
    // are only 1 and 0, that order is what arranges each of the two groups.
    std::ranges::stable_sort(equipments, std::greater(), [this](const auto& each) { return SortKey(*each, _sort); });

    while (_itemPool.size() < equipments.size()) _itemPool.push_back(Instantiate(_itemTemplate, _listEntryContainer));
    for (const Ref<Equipment>& equipment : equipments) {
        // The list grows by one at the end of each pass, so this takes rows 0, 1, 2 and so on.
        // With 12 rows pooled and 9 pieces of equipment, the last 3 stay inactive.
        const Ref<UIAirportItem> row = _itemPool[_listItems.size()];
        row->GetSceneObject().SetName(equipment->BuildableId());
        row->GetSceneObject().SetActive(true);
        row->Initialize(equipment);
        _listItems.push_back(row);
    }
    // Tested against the whole airport, not the current tab, so a sub-filter that would keep
    // nothing cannot be chosen.
    for (const Ref<UIAirportItemFilter>& filter : _subFilters)
        filter->GetToggle().SetInteractable(
            std::ranges::any_of(equipments, [&](const auto& each) { return filter->Keeps(each); }));
}

void UIAirport::SetSort(SortBy sort) {
    _sort = sort;
    Refresh();
    // Refresh has just activated every listed row; without this call a new sort would undo the
    // filter.
    ApplyCurrentFilters();
}

void UIAirport::Navigate(AirportCategoryFilter category) {
    _category = category;
    // Each tab starts from the first sub-filter, so _subFilters may not be empty. Its toggle is
    // set silently, because the filters are applied once at the end.
    _subTypeFilter = _subFilters.front();
    _subTypeFilter->GetToggle().SetIsOnWithoutNotify(true);
    for (const Ref<UIAirportItemFilter>& filter : _subFilters)
        filter->GetSceneObject().SetActive(filter == _subTypeFilter || filter->EquipmentCategory() == category);
    for (const Ref<UIAirportCategoryTab>& title : _dynamicTabs) title->Refresh(category);
    ApplyCurrentFilters();
}

void UIAirport::ApplyCurrentFilters() {
    int shown = 0;
    for (const Ref<UIAirportItem>& row : _listItems) {
        const Ref<Equipment> equipment = row->GetEquipment();
        // Both tests are needed: the first sub-filter can be of category All and keep everything,
        // and the tab must still narrow the list.
        const bool isKept = equipment && IsInCategory(*equipment, _category) && _subTypeFilter->Keeps(equipment);
        row->GetSceneObject().SetActive(isKept);
        // The index counts kept rows only, so if rows 0, 2 and 5 are kept they are numbered 0, 1
        // and 2.
        if (isKept) UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*row, shown++, {});
    }
    _emptyHint->SetActive(shown == 0);
}

std::vector<Ref<UIAirportItem>> UIAirport::RowsToRepair() const {
    std::vector<Ref<UIAirportItem>> rows = _listItems;
    // ActiveSelf is how the filter reaches the repairs: a row hidden by ApplyCurrentFilters is
    // neither billed nor repaired. Closed equipment still counts as long as it is active.
    std::erase_if(rows, [](const Ref<UIAirportItem>& row) {
        const Ref<Equipment> equipment = row->GetEquipment();
        return !row->GetSceneObject().ActiveSelf() || !equipment || !equipment->CanWearOut() || !equipment->IsActive();
    });
    return rows;
}

int UIAirport::GetTotalRepairCost() const {
    int total = 0;
    for (const Ref<UIAirportItem>& row : RowsToRepair()) total += row->GetEquipment()->RepairCost();
    return total;
}

void UIAirport::RepairAll() {
    // A repair is never refused, so the whole bill is paid, into debt if need be.
    int paid = 0;
    for (const Ref<UIAirportItem>& row : RowsToRepair()) {
        // The cost is read before the repair, and added only if TryRepair succeeds. With costs of
        // 300, 0 and 200, and the last one failing, the second is not tried at all and the message
        // says 300.
        const int cost = row->GetEquipment()->RepairCost();
        if (cost > 0 && row->RepairDisplay().TryRepair()) paid += cost;
    }
    // One message for the whole list. It goes out at the end of the frame, after those of each repair, and so takes
    // their place.
    if (paid > 0)
        MicroMessageOpener::OpenGenericFeedbackMicroMessage(
            PopupTexts::Localize("FloatingText/Player/Paid", {{"#COST", std::to_string(paid)}}));
    Player::Data().GetFeatureRow(FeatureIds::RepairAllId)->SetUsed();
}

void UIRepairAllPopup::SetInfo(Function<int()> total, Action onValidate) {
    _total = std::move(total);
    _onValidate = std::move(onValidate);
    // Shows the price at once instead of at the next frame. With an empty total, as on closing,
    // the text is left as it is.
    Update();
}

void UIRepairAllPopup::Update() {
    if (_total) _repairCost->SetText(Utils::DisplayDollarValue(_total()));
}

void UIRepairAllPopup::Accept() {
    // The action is moved out before it runs, so a second Accept finds it empty and only closes
    // the popup.
    if (const Action repair = std::exchange(_onValidate, {})) repair();
    Close();
}

}  // namespace paxhaven
