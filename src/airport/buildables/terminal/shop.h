#pragma once

#include "airport/buildables/buildable_kind.h"
#include "airport/buildables/terminal/equipment_with_queue.h"

namespace paxhaven {

class EngineShop;
struct ShopRow;

/// A passenger service that earns money. Some time after a first customer, the player can collect it with a tap.
class Shop final : public BuildableKind<EngineShop, ShopRow, EquipmentWithQueue> {
    REFLECTED(Shop, EquipmentWithQueue);

public:
    bool ReadyToCollectGains() const { return _readyToCollectGains; }
    /// Pays the earnings and a bonus, if they are ready.
    void CollectAccumulatedGains();
    /// The amount of each collection.
    Observable<std::int64_t> OnTap() const { return _onTap; }
    int RentEarnings() const;

    void RestoreInfoFromSave(const BuildableRow& row) override;
    bool TrySell() override;
    void Dismantle() override;
    void Stash() override;
    void Select() override;

private:
    void OnCreate() override;
    void FillOwnColumns(ShopRow& row) const override;
    void OnDailyCustomersChanged(std::int64_t customers);
    void StartCollectTimer();
    void StartCollectTimer(TimeSpan wait);
    void SetReadyToCollect(bool ready);

    bool _readyToCollectGains = false;
    Subscription _collectTimer;
    Subject<std::int64_t> _onTap;
};

}  // namespace paxhaven
