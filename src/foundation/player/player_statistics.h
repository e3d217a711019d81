#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class PlayerStatisticsTable;

/// Counts the days on which the game was opened. A day ends at the device's midnight.
class PlayerStatistics final : public Behaviour {
    REFLECTED(PlayerStatistics, Behaviour);

public:
    ReadOnlyReactiveProperty<int> ConnectionDays() const { return _connectionDays; }
    ReadOnlyReactiveProperty<int> ConsecutiveConnectionDays() const { return _consecutiveConnectionDays; }

    /// Counts this start of the game in the save, against the last one that it holds, and shows the counts.
    void CountConnection(PlayerStatisticsTable& table);

private:
    void OnCreate() override;

    ReactiveProperty<int> _connectionDays, _consecutiveConnectionDays;
};

}  // namespace paxhaven
