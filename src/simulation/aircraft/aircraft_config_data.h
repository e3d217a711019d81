#pragma once

#include "app/config/aircraft/aircraft_flow_info.h"

namespace paxhaven {

/// The settings that all aircraft share.
struct AircraftConfigData {
    static const AircraftFlowInfo& FlowInfo();
    static const AircraftSpeedInfo& SpeedInfo();
    static Ref<GeneralAviationInfo> GetGeneralAviationInfo();
    /// From the shared generator. What the probabilities leave over goes to the last model.
    static Ref<GeneralAviationAircraftModel> GetRandomGeneralAviationAircraftModel();
};

}  // namespace paxhaven
