/*
 * Sorts alignments by axis, gives the screen's rectangle as the default bounds, and formats a
 * tooltip's record for the log.
 */
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace paxhaven {

// None is neither horizontal nor vertical, so a false answer here does not mean that IsVertical is
// true.
bool IsHorizontal(TooltipAlignment alignment) {
    using enum TooltipAlignment;
    return alignment == HorizontalAuto || alignment == Right || alignment == Left;
}

bool IsVertical(TooltipAlignment alignment) {
    using enum TooltipAlignment;
    return alignment == VerticalAuto || alignment == Top || alignment == Bottom;
}

std::string TooltipViewModel::ToString() const {
    // An absent rectangle is printed as the full screen at the time of the call, so the log shows
    // the bounds that the record itself would give.
    const Rect bounds = BoundingRect.value_or(TooltipConstants::FullScreenBound());
    return fmt::format(
        "{} {{ Alignment = {}, BoundingRect = (x:{}, y:{}, width:{}, height:{}), ExtraMargin = ({}, {}), "
        "HideOutsideBounds = {}, TooltipElement = {} }}",
        TypeNameOf(typeid(*this)), paxhaven::ToString(Alignment), bounds.x, bounds.y, bounds.width, bounds.height,
        ExtraMargin.x, ExtraMargin.y, HideOutsideBounds ? "True" : "False", TooltipElement.Name());
}

Rect TooltipConstants::FullScreenBound() {
    return Rect::FromMinMax(Vector2(0), Screen::Size());
}

}  // namespace paxhaven
