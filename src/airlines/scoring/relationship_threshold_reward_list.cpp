/*
 * Keeps one reward entry per relationship step: Initialize lays the steps down at zero, Restore
 * copies values in by key, and Refresh chains the two when the number of entries differs.
 */
#include "airlines/scoring/relationship_threshold_reward_list.h"

#include <algorithm>

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(RelationshipThresholdRewardList::KeyValue, key, value);
REFLECT(RelationshipThresholdRewardList, _items);

void RelationshipThresholdRewardList::Initialize() {
    _items.clear();
    for (const std::int32_t step : RelationshipThresholds) _items.push_back({.key = step, .value = 0});
}

int RelationshipThresholdRewardList::GetThresholdIndex(int relationship) {
    // A relationship of 120 stops at 150, index 2, and gives 1; 49 stops at once and gives -1.
    for (std::size_t i = 0; i < RelationshipThresholds.size(); ++i)
        if (RelationshipThresholds[i] > relationship) return static_cast<int>(i) - 1;
    return static_cast<int>(RelationshipThresholds.size()) - 1;
}

void RelationshipThresholdRewardList::Refresh() {
    if (_items.size() == RelationshipThresholds.size()) return;
    // The copy has to come first, as Initialize clears the values that Restore reads.
    const std::vector<KeyValue> old = _items;
    Initialize();
    Restore(old);
}

void RelationshipThresholdRewardList::Restore(const std::vector<KeyValue>& other) {
    for (KeyValue& item : _items) {
        const auto found = std::ranges::find(other, item.key, &KeyValue::key);
        if (found != other.end()) item.value = found->value;
    }
}

}  // namespace paxhaven
