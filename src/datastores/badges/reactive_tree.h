#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "datastores/badges/tree.h"
#include "engine/core/ordered_map.h"
#include "engine/reactive/subject.h"

namespace paxhaven {

/// Integers at the leaves of a tree, and a total of each subtree that can be watched. A path is the keys from the top
/// joined by "/"; the empty path is the whole tree.
class ReactiveTree {
public:
    /// What a leaf counts in the streams, in place of its value.
    using Alteration = Function<int(const std::string& path, int value)>;

    ReactiveTree(const ReactiveTree&) = delete;
    ReactiveTree& operator=(const ReactiveTree&) = delete;

    static std::string GetPath(const std::vector<std::string>& keys);
    static std::string GetPath(const std::convertible_to<std::string_view> auto&... keys) {
        return GetPath(std::vector<std::string>{std::string(keys)...});
    }
    static std::vector<std::string> SplitPath(std::string_view path);

    /// A node that exists without a value cannot be given one: that is logged and changes nothing. A leaf beneath a
    /// leaf makes that one a node, which loses its value.
    void AddOrUpdate(const std::string& path, int value);
    /// Removes a leaf or a whole subtree. A node left without children stays, and counts as a leaf of value 0.
    void Remove(const std::string& path);
    void Clear() { Remove({}); }

    /// Every path that was given a value, in the order of their adding.
    const OrderedMap<std::string, int>& Leaves() const { return _values; }
    std::vector<std::string> LeafPathsBeneath(const std::string& path) const;
    /// The total of a path, unaltered.
    int Get(const std::string& path) const;

    /// The running total, once for each leaf there is and then at every change beneath the path. A path without
    /// leaves says nothing until it gets one. Subscribe while the tree lives.
    Observable<int> ObservePathValueChanges(const std::string& path) const;
    /// Fires at once, then after every addition, replacement and removal.
    Observable<Unit> ObserveCollectionChanges() const;

protected:
    enum class Total { Sum, Highest };

    ReactiveTree(Total total, Alteration alterResultValue);
    ~ReactiveTree();

private:
    class Accumulator;
    struct Change {
        std::string path;
        /// Nothing for a removal.
        std::optional<int> value;
    };

    int InternalGet(const std::string& path) const;
    std::vector<std::string> CountedPaths(const std::string& path) const;

    Total _total;
    Alteration _alter;
    badges::Tree _tree;
    OrderedMap<std::string, int> _values;
    Subject<Change> _changes;
};

/// The total is the sum of the leaves.
class ReactiveSumTree final : public ReactiveTree {
public:
    explicit ReactiveSumTree(Alteration alterResultValue = {}) : ReactiveTree(Total::Sum, alterResultValue) {}
};

/// The total is the highest leaf, and -1 without any. Its streams tell of a replacement as a removal and an addition.
class ReactivePriorityTree final : public ReactiveTree {
public:
    explicit ReactivePriorityTree(Alteration alterResultValue = {}) : ReactiveTree(Total::Highest, alterResultValue) {}
};

}  // namespace paxhaven
