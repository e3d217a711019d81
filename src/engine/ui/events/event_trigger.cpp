/*
 * Registers the eight streams by name, so that a prefab can bind methods to them.
 */
#include "engine/ui/events/event_trigger.h"

namespace paxhaven {

REFLECT(EventTrigger, _onPointerEnter, _onPointerExit, _onPointerDown, _onPointerUp, _onPointerClick, _onBeginDrag,
        _onDrag, _onEndDrag);

}  // namespace paxhaven
