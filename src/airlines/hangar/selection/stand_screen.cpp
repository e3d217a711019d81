#include "airlines/hangar/selection/stand_screen.h"

#include "airlines/hangar/selection/aircraft_selection.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "ui/framework/navigation/ui_utils.h"

namespace paxhaven {

REFLECT(PlaneHangarStandScreen, _filterSetter, _canvasGroup, _selectedLivery);

void PlaneHangarStandScreen::OpenActions() {
    UIWindow::OpenActions();
    Canvases::SetActive(_canvasGroup, true);
    _filterSetter->SetEnabled(true);
    // The stand paints through the hangar's own painter, which fetches each livery's close-up paint.
    _livery = _selectedLivery->Property().NotNull().Subscribe(
        [](const Ref<Livery>& livery) { PlayerLiveryManager::Instance().OnSetLivery.OnNext(livery); });
}

void PlaneHangarStandScreen::CloseActions() {
    UIWindow::CloseActions();
    Canvases::SetActive(_canvasGroup, false);
    _filterSetter->SetEnabled(false);
    _livery.Dispose();
}

}  // namespace paxhaven
