/*
 * Fills the rows of the maintenance lists and keeps them in step with their buildings. Initialize
 * ties a row to a building and, if that is an equipment, goes on to SetEquipment, which makes
 * status changes and opening or closing run UpdateLayout. The terminal rows override these two
 * steps, call the base first and then add their own figures.
 */
#include "airport/builder/maintenance/maintenance_items.h"

#include "airport/buildables/terminal/equipment_with_queue.h"
#include "airport/builder/maintenance/equipment_displays.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "simulation/equipment/engine_pax_services.h"
#include "ui/equipmentpopups/switches.h"
#include "ui/maintenance/construction_overlay.h"

namespace paxhaven {

REFLECT(UIMaintenanceItem, _equipmentName, _costPerDay, OPTIONAL(_performance), _normalLayout, _switchToggle,
        _locateButton, _constructionLayout, _maskLayout);
REFLECT(UITerminalItem, _speed);
REFLECT(UITerminalItemService);
REFLECT(UITerminalItemDutyFree, _dailyCustomer, _attractiveness);

Ref<Equipment> UIMaintenanceItem::GetEquipment() const {
    return _buildable.As<Equipment>();
}

void UIMaintenanceItem::Initialize(const Ref<Buildable>& buildable) {
    // The old building's subscriptions must end first, or its changes would go on redrawing a row
    // that now shows another.
    _following.Clear();
    _buildable = buildable;
    _equipmentName->SetText(buildable->BuildableName());
    _constructionLayout->SetBuildable(buildable);
    _locateButton->SetBuildable(buildable);
    if (const Ref<Equipment> equipment = GetEquipment()) SetEquipment(*equipment);
}

void UIMaintenanceItem::SetEquipment(Equipment& equipment) {
    const auto update = [this] {
        // The status is read afresh because both subscriptions share this callback, and the closed
        // flag carries no status.
        if (_buildable) UpdateLayout(_buildable->CurrentBuilderStatus().Value());
    };
    equipment.CurrentBuilderStatus().Subscribe(update).AddTo(_following);
    equipment.Twin().Closed.Subscribe(update).AddTo(_following);
    if (_performance) _performance->SetInfo(equipment);
    _switchToggle->Initialize(&equipment);
}

void UIMaintenanceItem::UpdateLayout(BuilderStatus status) {
    const bool isOperative = GetEquipment()->IsOperative();
    // An active building needs to be operative to count as normal, but an inactive one counts
    // either way.
    const bool isNormal = (status == BuilderStatus::Active && isOperative) || status == BuilderStatus::Inactive;
    _normalLayout->SetActive(isNormal);
    _constructionLayout->GetSceneObject().SetActive(!isNormal);
    isNormal ? _constructionLayout->Clear() : _constructionLayout->Refresh();

    using enum MaskLayout::ColorState;
    if (status == BuilderStatus::ReadyToActivate) return _maskLayout->SetColor(Validate);
    // This comes before the test of isNormal because an inactive building that is not operative
    // has the normal layout and still needs this colour. One under construction skips it and ends
    // as Disabled below.
    if (status != BuilderStatus::BeingConstructed && !isOperative) return _maskLayout->SetColor(AddMissingEquipment);
    const bool isClosed = status == BuilderStatus::Active && GetEquipment()->IsClosed();
    // A closed building that is active and operative keeps its normal layout, but under the
    // Disabled mask.
    _maskLayout->SetColor(isNormal && !isClosed ? Normal : Disabled);
}

void UITerminalItem::SetEquipment(Equipment& equipment) {
    UIMaintenanceItem::SetEquipment(equipment);
    if (const auto desk = GetBuildable().As<EquipmentWithQueue>()) _speed->SetText(desk->GetFormattedSpeed());
}

void UITerminalItemService::UpdateLayout(BuilderStatus status) {
    UITerminalItem::UpdateLayout(status);
    // Read again at each update, so that closing the building turns the figure to zero and opening
    // it brings the cost back.
    _costPerDay->DisplayCostPerDay(*GetEquipment());
}

void UITerminalItemDutyFree::UpdateLayout(BuilderStatus status) {
    UITerminalItem::UpdateLayout(status);
    const Ptr<EngineShop> shop = GetBuildable()->GetEngineBuildable().As<EngineShop>();
    _attractiveness->SetText(shop ? shop->GetFormattedAttractiveness() : "");
    _dailyCustomer->SetText(shop ? shop->GetFormattedDailyCustomers() : "");
    // Without a shop in the simulation the two labels above are emptied, while this one keeps its
    // text.
    if (shop) _costPerDay->DisplayRevenues(*shop);
}

}  // namespace paxhaven
