#pragma once

#include <cstdint>

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

/// What the save keeps of the player's visits.
struct ConnectionRecord {
    int Days = 1;
    int ConsecutiveDays = 1;
    /// In Unix seconds.
    std::int64_t LastConnectionTime = 0;
};

/// Counts the days on which the game was opened. A day ends at the device's midnight.
class PlayerStatistics final : public Behaviour {
    REFLECTED(PlayerStatistics, Behaviour);

public:
    ReadOnlyReactiveProperty<int> ConnectionDays() const { return _connectionDays; }
    ReadOnlyReactiveProperty<int> ConsecutiveConnectionDays() const { return _consecutiveConnectionDays; }

    /// Counts this start of the game, and gives what the save is to keep from now on.
    [[nodiscard]] ConnectionRecord CountConnection(ConnectionRecord saved);

private:
    void OnCreate() override;

    ReactiveProperty<int> _connectionDays, _consecutiveConnectionDays;
};

}  // namespace paxhaven
