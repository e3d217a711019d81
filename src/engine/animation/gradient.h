#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/codec.h"

namespace paxhaven {

struct GradientKey {
    float time = 0;
    Color color;

    bool operator==(const GradientKey&) const = default;
};

enum class GradientMode {
    Blend,
    /// Each colour holds up to its own key.
    Fixed,
};

/// A colour, with its alpha, along 0..1. It holds its end colours outside the keys; with no key it is white.
class Gradient {
public:
    Gradient() = default;
    Gradient(Color from, Color to) : _keys{{0, from}, {1, to}} {}
    /// The keys may come in any order.
    explicit Gradient(std::vector<GradientKey> keys, GradientMode mode = GradientMode::Blend);

    /// NaN gives the first colour.
    Color Evaluate(float time) const;
    const std::vector<GradientKey>& Keys() const { return _keys; }
    GradientMode Mode() const { return _mode; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientKey> _keys;
    GradientMode _mode = GradientMode::Blend;
};

/// A colour, a list of evenly spread colours, `[[time, colour], ...]`, or `{fixed: such a list}`.
DECLARE_CODEC(Gradient, Other);

}  // namespace paxhaven
