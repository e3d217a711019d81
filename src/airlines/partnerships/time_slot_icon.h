#pragma once

#include "app/config/airlines/contract_type.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Image;
class Text;

/// A part of the day that an airline likes to fly in: its name on the slot's colour, and, where the icon has room for
/// them, its hours under it, so that the name reads.
class TimeSlotIcon final : public Behaviour {
    REFLECTED(TimeSlotIcon, Behaviour);

public:
    void Init(SlotTime slot);

private:
    Ref<Text> _slotName;
    Ref<Image> _slotSprite;
    Ref<Text> _slotHours;
};

}  // namespace paxhaven
