/*
 * Derives values from an airline's passenger expectations: the ids of its preferred shops, built
 * on first use and then kept, and one whole-number estimate from a list of per-area expectations.
 */
#include "app/config/airlines/airline_pax_satisfaction.h"

#include "app/config/equipment/equipment_info.h"
#include "app/config/passengers/pax_satisfaction_config.h"

namespace paxhaven {

REFLECT(AirlinePaxSatisfactionServiceExpectation, _paxService, _ratio, _maximumRolls);
REFLECT(AirlinePaxSatisfactionTerminalExpectation, _area, _best, _worst);
REFLECT(AirlinePaxSatisfactionPreferredService, _shop, _bonusPercentage);
REFLECT(AirlinePaxSatisfaction, _pointsTotal, _pointsTerminal, _pointsServices, _pointsCompletionPercentage,
        _expectationsVariance, _expectations, _maximumSameRollsInARow, _terminalPathfindingRatio, _terminalSpeedRatio,
        _terminalDensityRatio, _terminalRequestedPathfindingPerArea, _terminalRequestedSpeedPerArea,
        _terminalRequestedDensityPerArea, _servicePreferences, _secondsToLookForSuitableBuildable,
        _secondsBetweenActions);

// The ids keep the order of the preferences, repeats included. Later calls return the same list
// without reading the preferences again.
const std::vector<std::string>& AirlinePaxSatisfaction::PreferredShopIds() const {
    if (!_preferredShopIds) {
        _preferredShopIds.emplace();
        for (const auto& preference : _servicePreferences) _preferredShopIds->push_back(preference.Shop()->Id());
    }
    return *_preferredShopIds;
}

// Blends the average best and worst by the completion: 1 gives the best, 0 the worst. With bests 4
// and 6, worsts 10 and 20 and a completion of 0.75, that is 5 + 10 * 0.25 = 7.5, floored to 7.
int AirlinePaxSatisfaction::LooselyExpected(const TerminalExpectations& expectations) const {
    if (expectations.empty()) return 0;
    int bestSum = 0, worstSum = 0;
    for (const AirlinePaxSatisfactionTerminalExpectation& expectation : expectations) {
        bestSum += expectation.Best();
        worstSum += expectation.Worst();
    }
    const float best = static_cast<float>(bestSum) / static_cast<float>(expectations.size());
    const float worst = static_cast<float>(worstSum) / static_cast<float>(expectations.size());
    return FloorToInt(best + (worst - best) * (1 - _pointsCompletionPercentage));
}

void AirlinePaxSatisfaction::CheckContent(ContentCheck& check) const {
    // The tolerance absorbs float rounding, since ratios such as 0.3 have no exact binary form.
    const float sum = _terminalPathfindingRatio + _terminalSpeedRatio + _terminalDensityRatio;
    check.Require(std::abs(sum - 1) < 0.001F, "the three terminal ratios must sum to 1");
}

}  // namespace paxhaven
