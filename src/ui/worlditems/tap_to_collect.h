#pragma once

#include "engine/scene/component.h"

namespace paxhaven {

/// Plays the SoundEmitter of its object when the player collects what a shop or a light aircraft has earned.
class TapToCollect final : public Component {
    REFLECTED(TapToCollect, Component);

public:
    void Collect() const;
};

}  // namespace paxhaven
