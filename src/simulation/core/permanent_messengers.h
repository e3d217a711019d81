#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Names the events whose listeners outlast a clean-up of the bus.
class PermanentMessengers final : public Behaviour {
    REFLECTED(PermanentMessengers, Behaviour);

public:
    static void InitPermanentEvents();

private:
    void OnCreate() override { InitPermanentEvents(); }
};

}  // namespace paxhaven
