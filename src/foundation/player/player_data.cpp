#include "foundation/player/player_data.h"

#include "engine/io/preferences.h"

namespace paxhaven {

std::string PlayerData::UserName() {
    return Preferences::GetString(UserNamePlayerPrefKey, DefaultUsername);
}

void PlayerData::SetUserName(std::string_view name) {
    Preferences::SetString(UserNamePlayerPrefKey, name);
}

void PlayerData::IncreaseTotalPaxCount(std::int64_t amount) {
    SetTotalPaxCount(_totalPaxCount.Value() + amount);
    // TODO(save): UpdateTotalPax, unless the catch-up is running.
}

void PlayerData::IncreaseTotalBoardedPaxCount(std::int64_t amount) {
    SetTotalBoardedPaxCount(_boardedPaxCount.Value() + amount);
    // TODO(save): UpdateBoardedPax, unless the catch-up is running.
}

void PlayerData::IncreaseOnDepartureTotalPaxCount(std::int64_t amount) {
    _theoreticalBoardedPaxCount += amount;
    // TODO(save): UpdateTheoreticalBoardedPax, unless the catch-up is running.
}

void PlayerData::IncreaseCommercialFlightsCount(int amount) {
    _flightsCommercialCount += amount;
    // TODO(save): UpdateCommercialFlights, unless the catch-up is running.
}

void PlayerData::IncreaseGeneralAviationFlightsCount(int amount) {
    _flightsGeneralAviationCount += amount;
    // TODO(save): UpdateGeneralAviationFlights, unless the catch-up is running.
}

}  // namespace paxhaven
