#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/reflect/reflected.h"

namespace paxhaven {

/// One reward value to each step of an airline's relationship, as a table of the content lists it.
class RelationshipThresholdRewardList {
    REFLECTED(RelationshipThresholdRewardList);

public:
    static constexpr std::array<std::int32_t, 10> RelationshipThresholds{50,  100, 150, 200, 250,
                                                                         300, 350, 400, 450, 500};

    struct KeyValue {
        REFLECTED(KeyValue);

        /// A relationship step.
        std::int32_t key = 0;
        std::int32_t value = 0;

        bool operator==(const KeyValue&) const = default;
    };

    RelationshipThresholdRewardList() { Initialize(); }

    /// One entry a step, in step order, each worth nothing.
    void Initialize();
    /// The last step that the relationship has reached, or -1 below the first one.
    static int GetThresholdIndex(int relationship);
    /// The value of the entry at that index.
    std::int32_t operator[](int index) const { return _items.at(index).value; }
    /// A table saved with other steps than the current ones takes the current steps, each keeping the value that it
    /// had by its key; new steps start at nothing, and those gone are dropped.
    void Refresh();
    void Restore(const std::vector<KeyValue>& other);
    const std::vector<KeyValue>& Items() const { return _items; }

private:
    std::vector<KeyValue> _items;
};

}  // namespace paxhaven
