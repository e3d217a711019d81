/*
 * Moves a looping position on by unscaled time in each late update and writes it to the image's
 * material values.
 */
#include "ui/widgets/highlight_button_animation.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"

namespace paxhaven {

REFLECT(HighlightButtonAnimation, _animatedPosition, _from, _to, _period, _playAnimation, METHOD(HighlightAnimation));
REFLECT(AutoHighlightButtonAnimation);

void HighlightButtonAnimation::HighlightAnimation(bool playAnimation) {
    // A start while already playing leaves the sweep where it is.
    if (playAnimation && !_playAnimation) {
        _elapsed = 0;
        _animatedPosition = _from;
    }
    _playAnimation = playAnimation;
}

void HighlightButtonAnimation::LateUpdate() {
    if (!_playAnimation) return;
    if (_period > 0) {
        // The remainder carries over the wrap: with a period of 2, 1.9 s plus 0.3 s gives 0.2 s, a
        // tenth of the way.
        _elapsed = std::fmod(_elapsed + Time::UnscaledDeltaTime(), _period);
        _animatedPosition = Lerp(_from, _to, _elapsed / _period);
    }
    GetComponent<Image>()->Values().SetVector("_Position", _animatedPosition);
}

}  // namespace paxhaven
