#include "airlines/liveries/skin.h"

#include "app/config/airlines/airline.h"
#include "engine/locale/translations.h"

namespace paxhaven {

REFLECT(Skin, _isEventContent, OPTIONAL(_airline), _displayNameKey);

std::string Skin::GetDisplayName() const {
    return Translations::Translate(_displayNameKey);
}

}  // namespace paxhaven
