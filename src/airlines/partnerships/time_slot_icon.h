#pragma once

#include "app/config/airlines/contract_type.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Image;
class Text;

/// A part of the day that an airline likes to fly in: its name on the slot's colour.
class TimeSlotIcon final : public Behaviour {
    REFLECTED(TimeSlotIcon, Behaviour);

public:
    void Init(SlotTime slot);

private:
    Ref<Text> _slotName;
    Ref<Image> _slotSprite;
};

}  // namespace paxhaven
