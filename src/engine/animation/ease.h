#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// How progress runs over time. Unset is the default, OutQuad. The flashes go there, back and there again.
ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
     InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
     InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce,
     Flash, InFlash, OutFlash, InOutFlash);

/// The progress at time `t`, clamped to 0..1: exactly 0 at the start and exactly 1 at the end.
float Evaluate(Ease ease, float t);

}  // namespace paxhaven
