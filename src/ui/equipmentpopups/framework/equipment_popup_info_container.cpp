/*
 * Fills the information popup of one buildable and keeps it in step with the airport until it
 * closes. SetContent takes down whatever was shown, binds the new buildable, picks the first
 * content popup that accepts it and ends in OpenTab, which settles the page and the parts around
 * it. The current tab is shared state: the service counts watch it to choose between one
 * building's figures and the whole service's. What is bound here ends in CloseActions, which has
 * to clear the bindings before it lets go of the current popup, since the tab watches read that
 * popup in every frame.
 */
#include "ui/equipmentpopups/framework/equipment_popup_info_container.h"

#include "airport/buildables/buildable.h"
#include "airport/buildables/services/service_equipment.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/art/sprite.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/variables/reactive_event.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/utils/vehicle_helpers.h"
#include "ui/equipmentpopups/framework/buildable_popup_info.h"
#include "ui/equipmentpopups/framework/detail_popup_info.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

namespace {

/// The HUD's bottom bar slides away as long as the selection's bar takes to come; it is back at once as the window
/// goes, for a tap that follows.
constexpr float kBarSlideSeconds = 0.5F;

}  // namespace

REFLECT(ServiceEquipmentPopupInfoCommon, _serviceInfoParent, _buildableInfoParent, _assignedVehicleParent,
        _serviceEquipmentCount, _assignedVehicleCount, _airportEquipmentCountTitle, _assignedVehicleImage,
        _equipmentVehicleSprite, _serviceVehicleSprite);
REFLECT(EquipmentPopupInfoContainer, _sharedBuildablePopup, _serviceEquipmentCommon, _contentPopups, _tabButtons,
        _sellParent, _mainInfos);

void ServiceEquipmentPopupInfoCommon::Refresh(const Ref<ServiceEquipment>& building,
                                              const ReadOnlyReactiveProperty<BuildableInfoPopupTab>& tab) {
    // Ends the watches on the building shown before, which would otherwise go on writing to the
    // same labels.
    _bindings.Clear();
    _assignedVehicleParent->SetActive(true);
    const auto isServiceWide = [tab] { return tab.Value() == BuildableInfoPopupTab::Details; };
    _bindings.Watch(isServiceWide, [this, isServiceWide] {
        _serviceInfoParent->SetActive(isServiceWide());
        _buildableInfoParent->SetActive(!isServiceWide());
        _assignedVehicleImage->SetSprite(isServiceWide() ? _serviceVehicleSprite : _equipmentVehicleSprite);
    });
    // The reader asks for the tab each time, so a change of tab alone is enough to swap the
    // building's own count for the service's total.
    _bindings.Show(_assignedVehicleCount, [building, isServiceWide] {
        return std::to_string(isServiceWide()
                                  ? VehicleHelpers::GetTotalAssignedVehicleCountForService(*building->GetService())
                                  : building->AssignedVehicleCount());
    });
    _serviceEquipmentCount->SetText(
        std::to_string(GameEngine::BuildableManager().GetActiveBuildableCount(building->BuildableId(), true)));
}

// The state for a buildable that is not service equipment. CloseActions sets it every time, and
// only Refresh undoes it.
void ServiceEquipmentPopupInfoCommon::HideAllServiceRelatedDetails() {
    _bindings.Clear();
    _serviceInfoParent->SetActive(false);
    _buildableInfoParent->SetActive(true);
    _assignedVehicleParent->SetActive(false);
}

void ServiceEquipmentPopupInfoCommon::SetEquipmentCountTitle(const std::string& title) {
    _airportEquipmentCountTitle->SetText(title);
}

// SkipWhile drops the values before the first opening, so a popup that has never been shown does
// not bring the bar back.
void EquipmentPopupInfoContainer::InitializeActions() {
    // The HUD's bottom bar stays away while the window is open, as it does while the building is selected, the
    // window's way in: under the window's veil, its end buttons would stand whole beside the window, icon and word, and
    // look as if they could be tapped.
    IsInStack()
        .SkipWhile([](bool inStack) { return !inStack; })
        .Subscribe([](bool inStack) {
            if (const Ref<UIManager>& ui = UIManager::Instance())
                inStack ? ui->HideBottomHomepageButtons(kBarSlideSeconds) : ui->ShowBottomHomepageButtons(0);
        })
        .AddTo(this);
    for (const auto& [tab, button] : _tabButtons) {
        button->OnValueChanged()
            .Subscribe([this, tab](bool isOn) {
                // The button being switched off reports too and is passed over, as is any change
                // while no popup is shown.
                if (isOn && _currentPopup) OpenTab(tab);
            })
            .AddTo(this);
    }
}

// May be called while another buildable is on show. OpenActions passes `_buildable` itself as the
// argument, so CloseActions must leave that field alone, or the reference would be empty here.
void EquipmentPopupInfoContainer::SetContent(const Ref<Buildable>& buildable, BuildableInfoPopupTab tab) {
    CloseActions();
    _buildable = buildable;
    // Before the pages bind anything, so that none of them reads a buildable that is gone.
    _bindings.Keep(EveryUpdate().Subscribe([this] { CloseIfGone(); }));
    // Set before Refresh, whose first reading of the tab happens at once.
    _currentTab.SetValue(tab);
    SetSharedBuildableInfo(buildable);
    if (const auto building = buildable.As<ServiceEquipment>()) _serviceEquipmentCommon->Refresh(building, _currentTab);

    // The last child is the fallback for a buildable that no other accepts, so there must be at
    // least one, and a new kind belongs before it.
    const auto popups = _contentPopups->GetComponentsInChildren<DetailPopupInfoBase>();
    const auto found = std::ranges::find_if(popups, [&](const auto& popup) { return popup->Shows(buildable); });
    _currentPopup = found == popups.end() ? popups.back() : *found;
    _currentPopup->Display(buildable);
    for (const auto& [page, button] : _tabButtons) {
        button->GetSceneObject().SetActive(_currentPopup->HasPage(page));
        // Reads `_currentPopup` anew in every frame without a check, which holds only while these
        // bindings end before the popup is let go.
        const auto isAvailable = [this, page] { return _currentPopup->IsPageAvailable(page); };
        _bindings.Watch(isAvailable, [button, isAvailable] { button->SetInteractable(isAvailable()); });
    }
    OpenTab(tab);
    if (const auto& opened = buildable->Configuration()->PopupOpenEvent()) opened->Raise();
}

void EquipmentPopupInfoContainer::SetSharedBuildableInfo(const Ref<Buildable>& buildable) {
    _sharedBuildablePopup->Initialize(buildable);
}

// Needs a current popup. General is taken unchecked as the fallback, so asking for Upgrades where
// that page is unavailable ends on General, with the sale and the main information in sight.
void EquipmentPopupInfoContainer::OpenTab(BuildableInfoPopupTab tab) {
    using enum BuildableInfoPopupTab;
    if (!_currentPopup->IsPageAvailable(tab)) tab = General;
    _currentTab.SetValue(tab);
    _currentPopup->OpenPage(tab);
    const bool isAboutBuilding = tab == General || tab == Upgrades;
    _sellParent->SetActive(isAboutBuilding);
    _mainInfos->SetActive(isAboutBuilding || (tab == Details && _currentPopup->DisplayMainInformationOnDetails()));
    // Without notifying, as the button's handler would call OpenTab again. A tab missing from the
    // map makes `at` throw.
    _tabButtons.at(tab)->SetIsOnWithoutNotify(true);
}

// After SetContent there is a popup already and nothing is left to do. Otherwise the last
// buildable is shown again on its last tab, and a window that never had one closes.
void EquipmentPopupInfoContainer::OpenActions() {
    // It comes back after another screen has covered it.
    if (_currentPopup) return;
    _buildable ? SetContent(_buildable, _currentTab.Value()) : Close();
}

// Runs in every frame while the popup is filled. Stashing counts as leaving, although the
// buildable still exists then.
void EquipmentPopupInfoContainer::CloseIfGone() {
    if (_buildable && !_buildable->IsBeingDestroyed() && !_buildable->IsStashed()) return;
    CloseActions();
    Close();
}

// Can run twice in a row: the second time there is no popup left to hide.
void EquipmentPopupInfoContainer::CloseActions() {
    _bindings.Clear();
    // While the scene is being torn down only the bindings are cleared, and the other components
    // are left untouched.
    if (!IsAlive()) return;
    _serviceEquipmentCommon->HideAllServiceRelatedDetails();
    // The field is emptied before Hide runs, so whatever Hide sets off finds no popup open.
    if (const auto popup = std::exchange(_currentPopup, {})) popup->Hide();
    _sharedBuildablePopup->OnPopupClosed();
}

}  // namespace paxhaven
