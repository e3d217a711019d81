#include "airlines/partnerships/time_slot_icon.h"

#include "airlines/contracts/contract_info.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/ui/user_interface_utils.h"

namespace paxhaven {

REFLECT(TimeSlotIcon, _slotName, _slotSprite, OPTIONAL(_slotHours));

void TimeSlotIcon::Init(SlotTime slot) {
    _slotName->SetText(ToString(slot));
    _slotSprite->SetColor(UserInterfaceUtils::GetTimeSlotColor(slot));
    if (!_slotHours) return;
    // The chip's short name means nothing on its own: under it stand the part of the day as the planning calls it,
    // and its hours.
    const std::string hours = StateOfTheDayMethods::GetHours(slot);
    _slotHours->SetText(slot == SlotTime::ALL ? hours
                                              : Translations::Translate("Time/" + ToString(slot)) + "\n" + hours);
}

}  // namespace paxhaven
