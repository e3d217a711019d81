#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/core/enum.h"

namespace paxhaven {

struct ConsumableRow;

ENUM(ConsumableType, AutoPlanningToken = 1);

/// Why a count changed.
ENUM(ConsumableTransactionContext, Undefined = -1, AutoPlanning, RecurringReward, MissionReward, Reward, LevelReward,
     FunnelReward, CalendarDailyReward, AirlinePassReward, AchievementReward, DurevAdUzudiReward,
     LiveryObjectiveReward);

class ConsumableInfo final : public ServerUpdatableConfig {
    REFLECTED(ConsumableInfo, ServerUpdatableConfig);

public:
    ConsumableType Type() const { return _type; }
    /// One count for the whole game, not one for each airport.
    bool Shared() const { return _shared; }
    int InitialAmount() const { return _initialAmount; }

private:
    ConsumableType _type{};
    bool _shared = false;
    int _initialAmount = 0;
};

/// The player's stock of something that is spent one by one.
class Consumable {
public:
    explicit Consumable(const Ref<ConsumableInfo>& info) : _info(info), _amount(info->InitialAmount()) {}

    const Ref<ConsumableInfo>& Info() const { return _info; }
    std::int64_t Amount() const { return _amount; }
    /// Stops at 0, and saves it.
    void SetAmount(std::int64_t amount);

    /// Its row in the current airport, or in that one.
    ConsumableRow Save() const;
    ConsumableRow Save(int airportId) const;
    /// The row that an airport starts with.
    ConsumableRow Init(int airportId) const;

private:
    Ref<ConsumableInfo> _info;
    std::int64_t _amount;
};

}  // namespace paxhaven
