#include "airlines/partnerships/time_slot_icon.h"

#include "airlines/contracts/contract_info.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/ui/user_interface_utils.h"

namespace paxhaven {

REFLECT(TimeSlotIcon, _slotName, _slotSprite, OPTIONAL(_slotHours));

void TimeSlotIcon::Init(SlotTime slot) {
    _slotName->SetText(ToString(slot));
    _slotSprite->SetColor(UserInterfaceUtils::GetTimeSlotColor(slot));
    if (_slotHours) _slotHours->SetText(StateOfTheDayMethods::GetHours(slot));
}

}  // namespace paxhaven
