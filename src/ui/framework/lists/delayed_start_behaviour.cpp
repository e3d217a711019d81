/*
 * Puts DelayedStart off from OnStart to the end of the frame, through a subscription tied to the
 * component.
 */
#include "ui/framework/lists/delayed_start_behaviour.h"

#include "engine/reactive/timers.h"

namespace paxhaven {

REFLECT(DelayedStartBehaviour);

void DelayedStartBehaviour::OnStart() {
    EndOfFrame().Subscribe([this] { DelayedStart(); }).AddTo(this);
}

}  // namespace paxhaven
