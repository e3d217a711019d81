#pragma once

#include "airport/buildables/equipment.h"

namespace paxhaven {

class EngineEquipmentWithQueue;

/// Equipment at which passengers queue and are served.
class EquipmentWithQueue : public Equipment {
    REFLECTED(EquipmentWithQueue, Equipment);

public:
    EngineEquipmentWithQueue& Twin() const;
    /// Passengers in a minute at one action point, at that game time.
    float PAXSpeed(std::int64_t time) const;
    float PAXSpeedWithLuggage(std::int64_t time) const;
    /// What all its action points serve in an hour.
    virtual std::string GetFormattedSpeed() const;

    bool IsUsed() const override;
    void AddToGameEngine() override;
    bool IsMovable() override;
    bool TrySell() override;
    bool CanStash() final;
    std::string GetGreyModeBubbleInfoText() const final { return IsClosed() ? "" : GetFormattedSpeed(); }

protected:
    static constexpr char kUsedErrorKey[] = "FloatingText/Equipment/CloseUsedEquipment";

    bool IsRefunded(const Upgrade&) const override { return true; }
};

}  // namespace paxhaven
