#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Lets an animation carry the images and texts under it out of their mask, and puts them back in.
class MaskableAnimationHelper final : public Behaviour {
    REFLECTED(MaskableAnimationHelper, Behaviour);

public:
    void SetMaskable(bool maskable);
};

}  // namespace paxhaven
