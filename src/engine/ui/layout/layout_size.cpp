/*
 * Adds up what a line of items asks for and divides the actual room among them. Both work without
 * gaps, which the caller takes off first.
 */
#include "engine/ui/layout/layout_size.h"

#include "engine/core/math.h"

namespace paxhaven {

LayoutSize SumOf(std::span<const LayoutSize> items) {
    float share = 0;
    for (const LayoutSize& item : items)
        if (item.grow > 0) share = std::max(share, item.preferred / item.grow);
    LayoutSize sum;
    for (const LayoutSize& item : items) {
        sum.min += item.min;
        sum.preferred += item.grow > 0 ? item.grow * share : item.preferred;
    }
    return sum;
}

void ShareRoom(std::span<const LayoutSize> items, float room, std::span<float> sizes) {
    float least = 0, wanted = 0;
    for (const LayoutSize& item : items) {
        least += item.min;
        wanted += item.grow > 0 ? item.min : item.preferred;
    }
    // Minimums 20 and 40, preferred 100 and 80, in a room of 120: half way from 60 to 180, so both
    // get 60.
    const float plenty = InverseLerp(least, wanted, room);
    for (std::size_t i = 0; i < items.size(); ++i)
        sizes[i] = items[i].grow > 0 ? items[i].min : Lerp(items[i].min, items[i].preferred, plenty);
    if (room <= wanted) return;

    // An item whose share is below its minimum keeps the minimum, which leaves a smaller share to the others.
    float share = std::numeric_limits<float>::infinity();
    // Room 100, equal weights, minimums 70 and 0: the share starts at 50, the first item keeps 70,
    // and the share falls to 30.
    for (std::size_t round = 0; round < items.size(); ++round) {
        float left = room, weights = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].grow > 0 && items[i].grow * share >= items[i].min) {
                weights += items[i].grow;
            } else {
                left -= sizes[i];
            }
        }
        if (weights == 0 || std::exchange(share, left / weights) == left / weights) break;
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].grow > 0) sizes[i] = std::max(items[i].min, items[i].grow * share);
}

}  // namespace paxhaven
