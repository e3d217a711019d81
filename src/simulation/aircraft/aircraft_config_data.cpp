/*
 * Gives access to the shared aircraft settings and draws general aviation models by weight. Flow
 * and speed settings are held in one static object; the general aviation settings are requested
 * from Assets at each call.
 */
#include "simulation/aircraft/aircraft_config_data.h"

#include "engine/core/random.h"
#include "engine/core/statics.h"

namespace paxhaven {

namespace {

struct Settings {
    Ref<AircraftFlowInfo> flow = Assets::Load<AircraftFlowInfo>("AircraftFlowInfo");
    Ref<AircraftSpeedInfo> speed = Assets::Load<AircraftSpeedInfo>("AircraftSpeedInfo");
};

Static<Settings> settings;

}  // namespace

const AircraftFlowInfo& AircraftConfigData::FlowInfo() {
    return *settings->flow;
}

const AircraftSpeedInfo& AircraftConfigData::SpeedInfo() {
    return *settings->speed;
}

Ref<GeneralAviationInfo> AircraftConfigData::GetGeneralAviationInfo() {
    return Assets::Load<GeneralAviationInfo>("GeneralAviationInfo");
}

// With probabilities 0.2, 0.5 and 0.3, a draw of 0.6 leaves 0.4, then -0.1, so the second model is
// taken. An empty list gives none.
Ref<GeneralAviationAircraftModel> AircraftConfigData::GetRandomGeneralAviationAircraftModel() {
    float rest = Random::Value();
    Ref<GeneralAviationAircraftModel> model;
    for (const auto& entry : GetGeneralAviationInfo()->GeneralAviationAircraftModels()) {
        model = entry.GetAircraftModel();
        rest -= entry.Probability();
        if (rest <= 0) break;
    }
    return model;
}

}  // namespace paxhaven
