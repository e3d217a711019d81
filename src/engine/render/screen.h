#pragma once

#include <optional>

#include "engine/core/math.h"

namespace paxhaven {

/// The surface that the game is shown on, in pixels, with its origin at the bottom left.
/// A Window keeps it up to date; without one it is 1920x1080. It is not reset with the statics.
class Screen {
public:
    static constexpr Vector2Int kDefaultSize{1920, 1080};
    static constexpr float kDefaultDpi = 96;

    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static Vector2Int Size();
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    static float Dpi();
    /// The part that no notch or rounded corner covers.
    static Rect SafeArea();

    /// Each side is at least one pixel.
    static void SetSize(Vector2Int size);
    static void SetDpi(float dpi);
    /// Nothing means the whole screen.
    static void SetSafeArea(std::optional<Rect> area);
    static void RestoreDefaults();
};

}  // namespace paxhaven
