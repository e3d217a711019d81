/*
 * Opening shows the stand's canvas, switches its filter setter on and mirrors the selected
 * aircraft into the stand's own model variable; closing undoes each of these steps.
 */
#include "airlines/hangar/selection/stand_screen.h"

#include "airlines/hangar/selection/aircraft_selection.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "ui/framework/navigation/ui_utils.h"

namespace paxhaven {

REFLECT(PlaneHangarStandScreen, _filterSetter, _canvasGroup, _selectedAircraft, _standModel);

void PlaneHangarStandScreen::OpenActions() {
    UIWindow::OpenActions();
    Canvases::SetActive(_canvasGroup, true);
    _filterSetter->SetEnabled(true);
    _model = _selectedAircraft->GetObservable().Subscribe(
        [this](const Ref<AircraftModel>& model) { _standModel->SetValue(model); });
}

void PlaneHangarStandScreen::CloseActions() {
    UIWindow::CloseActions();
    Canvases::SetActive(_canvasGroup, false);
    _filterSetter->SetEnabled(false);
    // The subscription ends before the model is cleared, so a later selection cannot refill the
    // stand of a closed screen.
    _model.Dispose();
    _standModel->SetValue(nullptr);
}

}  // namespace paxhaven
