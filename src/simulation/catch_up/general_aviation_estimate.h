#pragma once

#include <vector>

#include "engine/core/ptr.h"

namespace paxhaven {

class EngineGeneralAviationRamp;
class GeneralAviationInfo;

/// A long absence means very many light aircraft, so a formula stands in for all but the last of them.
namespace GeneralAviationEstimate {

int GeneralAviationAverageParkingDurationInSeconds(const GeneralAviationInfo& info);
/// What one flight pays, in dollars.
int GeneralAviationFlightTotalEarnings();
/// Each further ramp adds less, as they share the runway.
double CalculateGeneralAviationDailyEarnings(std::size_t ramps, int totalEarnings);

/// Books the money, the landings and the wear of those open ramps between two game times.
void Apply(const std::vector<Ptr<EngineGeneralAviationRamp>>& ramps, std::int64_t from, std::int64_t to);

}  // namespace GeneralAviationEstimate

}  // namespace paxhaven
