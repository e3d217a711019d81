/*
 * Finds the colour at a time by binary search in the keys, which the constructor sorts.
 */
#include "engine/animation/gradient.h"

#include <algorithm>

namespace paxhaven {

Gradient::Gradient(std::vector<GradientKey> keys, GradientMode mode) : _keys(std::move(keys)), _mode(mode) {
    std::ranges::stable_sort(_keys, {}, &GradientKey::time);
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) return Color::White();
    if (!(time > _keys.front().time)) return _keys.front().color;
    if (time >= _keys.back().time) return _keys.back().color;

    // Finds the first key at or after the time, so a fixed colour still holds at its own key. The
    // key before is strictly earlier, so the blend never spans zero time.
    const auto to = std::ranges::lower_bound(_keys, time, {}, &GradientKey::time);
    if (_mode == GradientMode::Fixed) return to->color;
    const auto from = to - 1;
    return Lerp(from->color, to->color, InverseLerp(from->time, to->time, time));
}

}  // namespace paxhaven
