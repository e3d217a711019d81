#pragma once

#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace paxhaven {

/// Pictures packed into pages, each with a margin that repeats its edge so that filtering never mixes two of them.
struct Atlas {
    struct Place {
        int page = 0;
        /// Of the picture's top left corner.
        Vector2Int corner;
    };

    std::vector<Bitmap> pages;
    /// In the order of the pictures.
    std::vector<Place> places;

    static Atlas Pack(std::span<const Bitmap> pictures);
};

}  // namespace paxhaven
