#pragma once

#include "app/config/aircraft/haul_type.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Text;

/// A count for each haul: of aircraft, or of flights.
class UIAircraftFleetDetail final : public Behaviour {
    REFLECTED(UIAircraftFleetDetail, Behaviour);

public:
    /// General aviation has no count here.
    void SetAircraftCount(HaulType haul, int count);

private:
    Ref<Text> _shortHaulText, _mediumHaulText, _longHaulText;
};

}  // namespace paxhaven
