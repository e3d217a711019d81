#pragma once

#include "simulation/upgrades/upgrade_effects.h"

namespace paxhaven {

/// How fast a service building fills or empties a vehicle, whether its upgrade gives a rate or a fixed time.
class ServiceFlow {
public:
    explicit ServiceFlow(Ptr<EngineServiceFlow> upgrade) : _upgrade(std::move(upgrade)) {}

    void SetVolume(float volume) { _volume = volume; }
    float GetBaseValue(std::int64_t time = GameDate::Now()) const { return _upgrade->GetBaseFlow(time); }
    /// Units in a game second.
    float GetFlowRate(std::int64_t time = GameDate::Now()) const { return GetFlowRateFromVolume(_volume, time); }
    float GetFlowRateFromVolume(float volume, std::int64_t time = GameDate::Now()) const {
        return TakesFixedTime() ? volume / GetBaseValue(time) : GetBaseValue(time);
    }
    /// Game seconds; halves go to the even one.
    std::int64_t GetTimeFromVolume(float volume) const {
        return ToInt64(RoundHalfToEven(TakesFixedTime() ? GetBaseValue() : volume / GetBaseValue()));
    }

private:
    /// Throws std::out_of_range for a flow of neither kind.
    bool TakesFixedTime() const {
        switch (_upgrade->GetFlowType()) {
            case FlowType::FixedTimeInSeconds: return true;
            case FlowType::UnitPerSeconds: return false;
        }
        throw std::out_of_range("flowType");
    }

    Ptr<EngineServiceFlow> _upgrade;
    float _volume = 0;
};

}  // namespace paxhaven
