/*
 * Replaces a rectangle's measured size in the order preferred, maximum, minimum, so a minimum
 * above the maximum wins.
 */
#include "engine/ui/layout/layout_element.h"

namespace paxhaven {

REFLECT(LayoutElement, _minWidth, _minHeight, _preferredWidth, _preferredHeight, _maxWidth, _maxHeight);

void LayoutElement::Measure(int axis, LayoutSize& size) const {
    const float min = axis == 0 ? _minWidth : _minHeight;
    const float preferred = axis == 0 ? _preferredWidth : _preferredHeight;
    const float max = axis == 0 ? _maxWidth : _maxHeight;
    if (preferred >= 0) size.preferred = preferred;
    if (max >= 0) size.preferred = std::min(size.preferred, max);
    size.preferred = std::max(size.preferred, min);
    // Without a minimum here, a maximum of 50 also lowers a measured minimum of 80 to 50.
    size.min = min >= 0 ? min : std::min(size.min, size.preferred);
}

}  // namespace paxhaven
