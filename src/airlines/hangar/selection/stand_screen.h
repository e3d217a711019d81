#pragma once

#include "airlines/hangar/hangar_selection.h"
#include "airport/hangar/plane_hangar_aircraft_instantiator.h"
#include "airport/hangar/plane_hangar_scene.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class CanvasGroup;
class PlaneHangarHaulTypeFilterSetter;

/// The hangar's stand: the hauls that its hall has room for, their models and the liveries that the player has for
/// the one on the stand. Its list follows the hauls only while it is open, so that it never changes the model that
/// another hangar screen shows. While it is open its chosen model stands on the turntable in its own right, in the
/// stand's livery, and steps off again when it closes.
class PlaneHangarStandScreen final : public UIWindow {
    REFLECTED(PlaneHangarStandScreen, UIWindow);

    void OpenActions() override;
    void CloseActions() override;

    Ref<PlaneHangarHaulTypeFilterSetter> _filterSetter;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SelectedAircraft> _selectedAircraft;
    Ref<AircraftModelReactiveVariable> _standModel;
    Subscription _model;
};

}  // namespace paxhaven
