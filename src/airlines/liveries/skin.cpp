#include "airlines/liveries/skin.h"

#include "app/config/airlines/airline.h"

namespace paxhaven {

REFLECT(Skin, _isEventContent, OPTIONAL(_airline), _displayNameKey);

}  // namespace paxhaven
