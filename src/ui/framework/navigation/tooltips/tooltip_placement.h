#pragma once

#include "ui/framework/navigation/tooltips/tooltip_view_model.h"

namespace paxhaven {

class CanvasScaler;
class RectTransform;

/// Panel and source are placed by their centres, whatever their pivots.
namespace TooltipPlacementUtils {
void RepositionToolTipNextToSource(RectTransform& tooltip, TooltipAlignment alignment, Rect source,
                                   const CanvasScaler& scaler);
/// Moves the panel further away from the source.
void ApplyExtraMargin(RectTransform& tooltip, Vector2 margin, Rect source, TooltipAlignment alignment);
/// An unturned tail points up.
void RotateTail(RectTransform& tail, const RectTransform& tooltip, Rect source);
/// As near to the source as it can be inside the panel.
void RepositionTail(RectTransform& tail, const RectTransform& tooltip, Rect source);
/// The nearest of 0, 90, 180 and 270.
int ModulateAngle(float degrees);
}  // namespace TooltipPlacementUtils

}  // namespace paxhaven
