/*
 * Runs the details side of the information popup for one buildable: its canvas, its pages, of
 * which at most one is open, and its upgrade rows. Display calls the derived Initialize before
 * showing the canvas, and Hide undoes it all, ending with OnHidden. Everything here must sit below
 * a BuildablePopupInfo, whose sale button the rows and pages share.
 */
#include "ui/equipmentpopups/framework/detail_popup_info.h"

#include "airport/buildables/buildable.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/finance_utils.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "simulation/upgrades/upgrade.h"
#include "ui/equipmentpopups/framework/buildable_popup_info.h"
#include "ui/equipmentpopups/framework/popup_displays.h"

namespace paxhaven {

REFLECT(EquipmentPopupInfoTab);
REFLECT(DetailPopupInfoBase, _canvas, OPTIONAL(_generalCanvas), OPTIONAL(_upgradeCanvas), OPTIONAL(_servicesCanvas),
        OPTIONAL(_parkingCanvas), OPTIONAL(_upgradeLayout), OPTIONAL(_upgradeElement),
        _displayMainInformationInDetails);

BuildablePopupInfo& DetailPopupInfoBase::Header() const {
    return *GetComponentInParent<BuildablePopupInfo>();
}

void DetailPopupInfoBase::Display(const Ref<Buildable>& buildable) {
    _buildable = buildable;
    Initialize();
    _canvas->SetEnabled(true);
}

void DetailPopupInfoBase::Hide() {
    _canvas->SetEnabled(false);
    _bindings.Clear();
    if (_buildable && !_buildable->IsBeingMoved()) _buildable->UnselectBuildable();
    // The list is emptied as the rows are destroyed, so the next buildable's rows count from 0
    // again.
    for (const Ref<PopupInfoUpgrade>& row : std::exchange(_upgrades, {})) DestroyImmediate(&row->GetSceneObject());
    ClosePages();
    OnHidden();
}

void DetailPopupInfoBase::CreateUpgrade(Upgrade& upgrade) {
    const Ref<PopupInfoUpgrade> row = Instantiate(_upgradeElement, _upgradeLayout);
    row->Init(upgrade, Header().Dismantle(), FinancialOperationUtils::BuildableFinancialCategory(*_buildable), false);
    // The index is read before the row is added: the first row gets 0, the second 1.
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*row, static_cast<int>(_upgrades.size()), upgrade.Id());
    _upgrades.push_back(row);
}

const Ref<Canvas>& DetailPopupInfoBase::Page(BuildableInfoPopupTab tab) const {
    // The tab's number is the index, so this order must follow the enum. Pointers are held so that
    // the returned reference is to the member itself.
    return *std::array{&_generalCanvas, &_upgradeCanvas, &_servicesCanvas, &_parkingCanvas}.at(static_cast<int>(tab));
}

void DetailPopupInfoBase::OpenPage(BuildableInfoPopupTab tab) {
    // Checked before anything closes, so asking for a missing page leaves the current one open.
    if (!HasPage(tab)) return;
    ClosePages();
    Page(tab)->SetEnabled(true);
    if (const auto listener = Page(tab)->GetComponent<EquipmentPopupInfoTab>()) listener->Open(_buildable);
}

void DetailPopupInfoBase::ClosePages() {
    for (const Ref<Canvas>& page : {_generalCanvas, _servicesCanvas, _upgradeCanvas, _parkingCanvas}) {
        if (!page) continue;
        page->SetEnabled(false);
        // Listeners are told even if their page was not open, so Close must bear being called
        // without an Open.
        if (const auto listener = page->GetComponent<EquipmentPopupInfoTab>()) listener->Close();
    }
    if (const Ref<PopupInfoDismantle>& sale = Header().Dismantle()) sale->Close();
}

}  // namespace paxhaven
