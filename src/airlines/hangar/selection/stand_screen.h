#pragma once

#include "airport/hangar/plane_hangar_scene.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class CanvasGroup;
class Livery;
class PlaneHangarHaulTypeFilterSetter;

/// The hangar's stand: the hauls that its hall has room for, their models and the liveries that the player has for
/// the one on the stand. Its list follows the hauls only while it is open, so that it never changes the model that
/// another hangar screen shows, and the aircraft wears the stand's livery while it is open.
class PlaneHangarStandScreen final : public UIWindow {
    REFLECTED(PlaneHangarStandScreen, UIWindow);

    void OpenActions() override;
    void CloseActions() override;

    Ref<PlaneHangarHaulTypeFilterSetter> _filterSetter;
    Ref<CanvasGroup> _canvasGroup;
    Ref<AircraftLiveryReactiveVariable> _selectedLivery;
    Subscription _livery;
};

}  // namespace paxhaven
