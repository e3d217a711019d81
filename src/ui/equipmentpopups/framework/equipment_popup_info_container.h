#pragma once

#include "airport/builder/selection/action_button_info.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class BuildablePopupInfo;
class DetailPopupInfoBase;
class ServiceEquipment;
class Toggle;

/// The counts that every service building shows: of its own vehicles or, on the Details tab, of the whole service's.
class ServiceEquipmentPopupInfoCommon final : public Component {
    REFLECTED(ServiceEquipmentPopupInfoCommon, Component);

public:
    void Refresh(const Ref<ServiceEquipment>& building, const ReadOnlyReactiveProperty<BuildableInfoPopupTab>& tab);
    void HideAllServiceRelatedDetails();
    void SetEquipmentCountTitle(const std::string& title);

private:
    Ref<SceneObject> _serviceInfoParent, _buildableInfoParent, _assignedVehicleParent;
    Ref<Text> _serviceEquipmentCount, _assignedVehicleCount, _airportEquipmentCountTitle;
    Ref<Image> _assignedVehicleImage;
    Ref<Sprite> _equipmentVehicleSprite, _serviceVehicleSprite;
    PopupBindings _bindings;
};

/// The information popup of a finished buildable. It closes by itself when that leaves the airport.
class EquipmentPopupInfoContainer final : public UIPopup {
    REFLECTED(EquipmentPopupInfoContainer, UIPopup);

public:
    void SetContent(const Ref<Buildable>& buildable, BuildableInfoPopupTab tab);
    /// A tab that the buildable does not have gives General.
    void OpenTab(BuildableInfoPopupTab tab);
    /// Fills the header again, its name, picture, description, sale and switch, and leaves the pages as they are.
    void SetSharedBuildableInfo(const Ref<Buildable>& buildable);
    const ReadOnlyReactiveProperty<BuildableInfoPopupTab>& CurrentTab() const { return _currentTab; }
    /// The buildable shown now, or last.
    const Ref<Buildable>& ShownBuildable() const { return _buildable; }
    ServiceEquipmentPopupInfoCommon& ServiceEquipmentCommon() const { return *_serviceEquipmentCommon; }

private:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;
    void CloseIfGone();

    Ref<BuildablePopupInfo> _sharedBuildablePopup;
    Ref<ServiceEquipmentPopupInfoCommon> _serviceEquipmentCommon;
    /// Holds the content popups. The first that shows a buildable is chosen, and the last shows any.
    Ref<SceneObject> _contentPopups;
    std::map<BuildableInfoPopupTab, Ref<Toggle>> _tabButtons;
    Ref<SceneObject> _sellParent, _mainInfos;

    Ref<Buildable> _buildable;
    /// Empty while it is out of sight.
    Ref<DetailPopupInfoBase> _currentPopup;
    ReactiveProperty<BuildableInfoPopupTab> _currentTab;
    PopupBindings _bindings;
};

}  // namespace paxhaven
