#pragma once

#include "simulation/upgrades/upgrade_effects.h"

namespace paxhaven {

/// The meals, garbage, gifts or fuel that a building holds.
class Stock {
public:
    ReadOnlyReactiveProperty<float> Amount() const { return _amount; }
    float Value() const { return _amount.Value(); }
    const Ptr<EngineEquipmentCapacity>& CapacityUpgrade() const { return _capacity; }
    void SetCapacityUpgrade(Ptr<EngineEquipmentCapacity> capacity) { _capacity = std::move(capacity); }
    float Capacity(std::int64_t time = GameDate::Now()) const {
        return static_cast<float>(_capacity->GetCapacity(time));
    }

    /// Whether it has changed since it was last saved.
    ReadOnlyReactiveProperty<bool> IsDirty() const { return _isDirty; }
    void SetClean() { _isDirty.SetValue(false); }
    /// For the saved or the starting amount: it does not make it dirty.
    void Set(float amount) { _amount.SetValue(amount); }

    /// Gives what was taken, which is more than asked when the stock was above its capacity. A negative quantity adds.
    float Take(float quantity);
    /// These two stop at the capacity and at zero.
    void Add(float quantity);
    void Reduce(float quantity) { ChangeTo(std::max(Value() - quantity, 0.0F)); }
    void Fill(std::int64_t time) { ChangeTo(Capacity(time)); }

private:
    void ChangeTo(float amount);

    ReactiveProperty<float> _amount;
    ReactiveProperty<bool> _isDirty;
    Ptr<EngineEquipmentCapacity> _capacity;
};

}  // namespace paxhaven
