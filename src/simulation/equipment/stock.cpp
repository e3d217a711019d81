/*
 * Keeps a stock's amount within bounds and marks it dirty when the amount really changes.
 */
#include "simulation/equipment/stock.h"

namespace paxhaven {

float Stock::Take(float quantity) {
    // Of 120 with capacity 100, asking 5 takes 20.
    const float taken = std::max(std::min(quantity, Value()), Value() - Capacity());
    ChangeTo(Value() - taken);
    return taken;
}

void Stock::Add(float quantity) {
    if (Value() < Capacity()) ChangeTo(std::min(Value() + quantity, Capacity()));
}

void Stock::ChangeTo(float amount) {
    if (amount == Value()) return;
    _amount.SetValue(amount);
    _isDirty.SetValue(true);
}

}  // namespace paxhaven
