/*
 * Turns the visibility of a screen element into the enabled state of whatever draws the screen.
 * OnCreate subscribes to it, and each value goes through the virtual Show or Hide into SetShown.
 */
#include "ui/framework/navigation/screen_displayer.h"

#include "engine/reactive/combine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/framework/navigation/ui_utils.h"

namespace paxhaven {

REFLECT(ScreenDisplayer, _element, OPTIONAL(_canvas), OPTIONAL(_canvasGroup), OPTIONAL(_hiddenWhileShown),
        METHOD(Close));
REFLECT(OpenScreenElementOnAwakeBase, _screenElement);
REFLECT(CloseScreenElementOnDestroy, _screenElement);

void ScreenDisplayer::OnCreate() {
    if (!_hiddenWhileShown) {
        _element->IsVisible().Subscribe([this](bool visible) { visible ? Show() : Hide(); }).AddTo(this);
        return;
    }
    // Neither Show nor Hide runs until both elements have given a first value, which comes at the
    // end of a frame.
    CombineLatest(_element->IsVisible(), _hiddenWhileShown->IsVisible())
        .Subscribe([this](bool visible, bool covered) { visible && !covered ? Show() : Hide(); })
        .AddTo(this);
}

void ScreenDisplayer::SetShown(bool shown) {
    if (_canvasGroup) Canvases::SetActive(_canvasGroup, shown);
    if (_canvas) _canvas->SetEnabled(shown);
    if (!_canvasGroup && !_canvas) GetSceneObject().SetActive(shown);
}

}  // namespace paxhaven
