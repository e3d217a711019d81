#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// For work that must wait for the end of the frame in which the component starts.
class DelayedStartBehaviour : public Behaviour {
    REFLECTED(DelayedStartBehaviour, Behaviour);

protected:
    DelayedStartBehaviour() = default;

    void OnStart() override;
    virtual void DelayedStart() {}
};

}  // namespace paxhaven
