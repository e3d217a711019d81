#pragma once

#include "engine/reflect/reflected.h"

namespace paxhaven {

/// What finishing a timer at once costs in hard currency, by the time that it has left.
class SpeedUpInfo {
    REFLECTED(SpeedUpInfo);

public:
    /// Between two authored prices it rises in a straight line. A timer that has run out is free.
    int CostFor(double secondsLeft) const;

private:
    int _speedUpCostFor1Minute = 1;
    int _speedUpCostFor1Hour = 10;
    int _speedUpCostFor3Hours = 24;
    int _speedUpCostFor6Hours = 42;
    int _speedUpCostFor9Hours = 57;
    int _speedUpCostFor12Hours = 70;
    int _speedUpCostFor16Hours = 86;
    int _speedUpCostFor20Hours = 100;
    int _speedUpCostFor24Hours = 112;
    int _speedUpCostFor168Hours = 500;
    int _speedUpCostForLongerDurations = 600;
};

namespace Utils {

/// At the running airport's prices. Free during a tutorial funnel.
int GetSpeedUpCost(double secondsLeft);

}  // namespace Utils

}  // namespace paxhaven
