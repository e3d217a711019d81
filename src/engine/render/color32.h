#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace paxhaven {

/// A colour in four bytes: sRGB, not premultiplied.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Color32 White() { return {255, 255, 255, 255}; }
    /// Clamps each channel.
    static constexpr Color32 From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    /// 0..1 to 0..255, clamped.
    static constexpr std::uint8_t ToByte(float unit) { return static_cast<std::uint8_t>(Clamp01(unit) * 255 + 0.5F); }

    constexpr Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
    bool operator==(const Color32&) const = default;
};

}  // namespace paxhaven
