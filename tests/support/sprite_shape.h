#pragma once

#include "engine/art/sprite.h"
#include "engine/render/texture.h"

namespace paxhaven {

/// How much of two pictures' shapes lies on the same spots, each fitted to the same square: 1 for one shape, 0 for two
/// that nowhere meet. A shape is where a picture is more opaque than not.
inline float ShapeOverlap(const Sprite& first, const Sprite& second) {
    constexpr int kGrid = 64;
    const auto covered = [](const Sprite& sprite, int column, int row) {
        const Bitmap& page = sprite.GetTexture()->GetBitmap();
        const Vector2 place((column + 0.5F) / kGrid, (row + 0.5F) / kGrid);
        const Vector2Int pixel = (sprite.Uv().Min() + sprite.Uv().Size() * place) * Vector2(page.Size());
        return page.At(pixel.x, page.Height() - 1 - pixel.y).a >= 128;
    };
    int both = 0, either = 0;
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            const bool a = covered(first, column, row), b = covered(second, column, row);
            both += a && b;
            either += a || b;
        }
    }
    return either == 0 ? 1.0F : static_cast<float>(both) / static_cast<float>(either);
}

}  // namespace paxhaven
