/*
 * Prices the skipping of a timer from a table of durations and costs. CostFor finds the two
 * neighbouring entries around the time left and interpolates between them, with flat prices below
 * the first entry and beyond the last. Utils::GetSpeedUpCost is the entry point that picks the
 * running game's prices.
 */
#include "app/config/settings/speed_up_info.h"

#include "app/config/settings/game_engine_info.h"
#include "engine/core/math.h"
#include "engine/reflect/reflect.h"
#include "progression/tutorial/funnel_manager.h"
#include "simulation/core/game_engine.h"

namespace paxhaven {

REFLECT(SpeedUpInfo, _speedUpCostFor1Minute, _speedUpCostFor1Hour, _speedUpCostFor3Hours, _speedUpCostFor6Hours,
        _speedUpCostFor9Hours, _speedUpCostFor12Hours, _speedUpCostFor16Hours, _speedUpCostFor20Hours,
        _speedUpCostFor24Hours, _speedUpCostFor168Hours, _speedUpCostForLongerDurations);

int SpeedUpInfo::CostFor(double secondsLeft) const {
    constexpr int kHour = 3600;
    // Rows must stay in rising order of seconds, because the search below takes the first one that
    // is long enough.
    const struct {
        int seconds, cost;
    } prices[] = {
        {60, _speedUpCostFor1Minute},         {kHour, _speedUpCostFor1Hour},
        {3 * kHour, _speedUpCostFor3Hours},   {6 * kHour, _speedUpCostFor6Hours},
        {9 * kHour, _speedUpCostFor9Hours},   {12 * kHour, _speedUpCostFor12Hours},
        {16 * kHour, _speedUpCostFor16Hours}, {20 * kHour, _speedUpCostFor20Hours},
        {24 * kHour, _speedUpCostFor24Hours}, {168 * kHour, _speedUpCostFor168Hours},
    };
    if (secondsLeft <= 0) return 0;
    // A minute or less costs the full first price, with no interpolation down to zero.
    if (secondsLeft <= prices[0].seconds) return prices[0].cost;
    for (std::size_t index = 1; index < std::size(prices); ++index) {
        const auto from = prices[index - 1];
        const auto to = prices[index];
        // A time equal to an entry falls in the bracket that ends there and gets that entry's
        // price.
        if (secondsLeft > to.seconds) continue;
        // At the default prices, two hours lie between 3600 s at 10 and 10800 s at 24: 14 / 7200 *
        // 3600 + 10 = 17.
        const float slope = static_cast<float>(to.cost - from.cost) / static_cast<float>(to.seconds - from.seconds);
        return RoundToInt(slope * static_cast<float>(secondsLeft - from.seconds) + static_cast<float>(from.cost));
    }
    // Past 168 hours the price is flat, so by default it jumps from 500 to 600.
    return _speedUpCostForLongerDurations;
}

// During a funnel the engine's configuration is not read at all.
int Utils::GetSpeedUpCost(double secondsLeft) {
    return FunnelManager::IsInProgress() ? 0 : GameEngine::GameEngineConfig().GetSpeedUpInfo().CostFor(secondsLeft);
}

}  // namespace paxhaven
