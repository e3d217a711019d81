#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"

namespace paxhaven {

class AirportWorthInfo;
class PlayerAirline;
class ScreenElement;
class Text;
struct PlayerAirlineRow;

/// What the airport in play is worth: its base cost, the prices of its buildables, and a worth for each airline that
/// grows with the partnership. The sum passes through single precision, as it always has.
namespace AirportWorth {
std::int64_t GetTotalAirportWorth(const AirportWorthInfo& info);
/// The dollar prices of the placed and of the inactive buildables, each counted once per building.
std::int64_t GetTotalBuildablesValue();
/// Of the unlocked airlines.
std::int64_t GetTotalAirlinesValue(const AirportWorthInfo& info);
std::int64_t GetAirlineWorth(const PlayerAirline& airline, float variance);
inline float GetAirlineSatisfactionFactor() {
    return 1;
}
inline float GetPaxSatisfactionFactor() {
    return 1;
}

/// The part of the base value that an airline is worth at that relationship: 0 with none, 1 at the threshold, and
/// then towards 1.6 when 3/8 of the variance is below 1.
double AirlineWorthMultiplier(int relationship, int threshold, float variance);
/// The base value times the multiplier, truncated toward zero.
std::int64_t AirlineWorth(std::int64_t baseValue, int relationship, int threshold, float variance);
/// The three parts, added, then through a float and back.
std::int64_t SumWorth(std::int64_t buildables, std::int64_t airlines, std::int64_t baseCost);
}  // namespace AirportWorth

/// The same worth, read from the save for any of its airports.
namespace FinanceDataUtils {
std::int64_t GetTotalAirportWorthFromDatabase(const AirportWorthInfo& info, int airportId);
/// Every building counts, as the live worth counts it.
std::int64_t GetTotalBuildablesValue(int airportId);
/// Throws std::invalid_argument for a saved airline that the content lacks.
std::int64_t GetTotalAirlinesValue(const AirportWorthInfo& info, int airportId);
std::int64_t GetAirlineWorth(const PlayerAirlineRow& airline, float variance);
inline float GetAirlineSatisfactionFactor() {
    return 1;
}
inline float GetPaxSatisfactionFactor() {
    return 1;
}
}  // namespace FinanceDataUtils

/// Shows the airport's worth each time its screen comes up.
class AirportWorthTextView final : public Behaviour {
    REFLECTED(AirportWorthTextView, Behaviour);

    void OnStart() override;

    Ref<ScreenElement> _screenElement;
    Ref<Text> _text;
};

}  // namespace paxhaven
