#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Hands a moving position to the material of its Image, as "_Position", while it plays: a sweep of light over a
/// button. The position runs from `_from` to `_to` in `_period` seconds, over and over; with no period it stays where
/// it is.
class HighlightButtonAnimation : public Behaviour {
    REFLECTED(HighlightButtonAnimation, Behaviour);

public:
    /// Stops or starts the sweep; each start sets out from `_from`.
    void HighlightAnimation(bool playAnimation);

protected:
    void LateUpdate() override;

    Vector4 _animatedPosition{0};
    Vector4 _from{0}, _to{0};
    float _period = 0;
    bool _playAnimation = false;
    float _elapsed = 0;
};

/// The sweep from the moment it is enabled until it is disabled, over a button that shows only while it asks to be
/// pressed.
class AutoHighlightButtonAnimation final : public HighlightButtonAnimation {
    REFLECTED(AutoHighlightButtonAnimation, HighlightButtonAnimation);

private:
    void OnEnable() override { HighlightAnimation(true); }
    void OnDisable() override { _playAnimation = false; }
};

}  // namespace paxhaven
