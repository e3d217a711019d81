/*
 * Raises the rectangle's lower offset each frame while a soft keyboard is present, and puts the
 * old offset back once it is gone.
 */
#include "ui/framework/navigation/input/keyboard_responsive_rect_transform.h"

#include "engine/ui/canvas.h"
#include "foundation/helpers/input/touch_screen_keyboard_utils.h"

namespace paxhaven {

REFLECT(KeyboardResponsiveRectTransform);

void KeyboardResponsiveRectTransform::Update() {
    RectTransform& rect = GetRectTransform();
    if (SoftKeyboard::Current()) {
        // Saved on the first raised frame alone, or the raised value would replace the original.
        if (!_originalOffsetMin) _originalOffsetMin = rect.OffsetMin();
        const float canvasHeight = GetComponentInParent<Canvas>()->GetRectTransform().Size().y;
        // A canvas 1000 high with a ratio of 0.4 gives an offset of 400.
        rect.SetOffsetMin({rect.OffsetMin().x, canvasHeight * TouchScreenKeyboardUtils::GetKeyboardHeightRatio(true)});
    } else if (_originalOffsetMin) {
        rect.SetOffsetMin(*std::exchange(_originalOffsetMin, std::nullopt));
    }
}

}  // namespace paxhaven
