#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class Canvas;
class CanvasGroup;
class Graphic;

namespace Canvases {
/// Shows or hides the group, to the eye and to the pointer.
void SetActive(const Ref<CanvasGroup>& group, bool active);
/// The outermost canvas at or above the object, if any.
Ref<Canvas> GetRootCanvas(SceneNode node);
}  // namespace Canvases

namespace UIComponents {
/// Keeps the graphic's opacity.
void SetRGB(const Ref<Graphic>& graphic, Color color);
}  // namespace UIComponents

namespace InputTextFieldUtils {
bool HasSceneObjectAnyInputTextField(const Ref<SceneObject>& object);
bool IsInputTextFieldSelected();
/// Speaks each time another object is selected.
Observable<bool> ObserveInputTextFieldSelected();
}  // namespace InputTextFieldUtils

/// Its object survives scene loads.
class SceneObjectKeeper final : public Behaviour {
    REFLECTED(SceneObjectKeeper, Behaviour);

    void OnCreate() override;
};

}  // namespace paxhaven
