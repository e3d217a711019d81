/*
 * Binds a skin's config fields, of which the airline and the event are optional, and translates
 * its name key.
 */
#include "airlines/liveries/skin.h"

#include "app/config/airlines/airline.h"
#include "engine/locale/translations.h"
#include "liveops/events/live_event_data.h"

namespace paxhaven {

REFLECT(Skin, _isEventContent, OPTIONAL(_airline), _displayNameKey, OPTIONAL(_event));

std::string Skin::GetDisplayName() const {
    return Translations::Translate(_displayNameKey);
}

}  // namespace paxhaven
