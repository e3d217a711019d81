#pragma once

#include <span>

namespace paxhaven {

/// What a rectangle asks of its layout group, along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its weight among those that share the room which the others leave. With 0 it takes its preferred size.
    float grow = 0;
};

/// What a line of items asks for, without the gaps: enough for each to get its preferred size.
LayoutSize SumOf(std::span<const LayoutSize> items);

/// Divides `room` among a line of items. When it is scarce they shrink together, but not below their minimum.
void ShareRoom(std::span<const LayoutSize> items, float room, std::span<float> sizes);

}  // namespace paxhaven
