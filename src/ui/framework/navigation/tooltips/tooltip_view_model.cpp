#include "ui/framework/navigation/tooltips/tooltip_view_model.h"

#include "engine/render/screen.h"

namespace paxhaven {

bool IsHorizontal(TooltipAlignment alignment) {
    using enum TooltipAlignment;
    return alignment == HorizontalAuto || alignment == Right || alignment == Left;
}

bool IsVertical(TooltipAlignment alignment) {
    return alignment != TooltipAlignment::None && !IsHorizontal(alignment);
}

Rect TooltipConstants::FullScreenBound() {
    return Rect::FromMinMax(Vector2(0), Screen::Size());
}

}  // namespace paxhaven
