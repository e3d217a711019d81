/*
 * Keeps values by path beside a tree of the paths' shape, and announces each change of a value to
 * subscribers. Adding or removing a path updates both, so that a value sits only where the shape
 * has a leaf. Every watched path has its own Accumulator, which first counts the leaves there are
 * and then applies the announced changes, without walking the tree again. The alteration is
 * applied in these streams only; Get and Leaves give the plain values.
 */
#include "datastores/badges/reactive_tree.h"

#include "datastores/badges/configuration.h"
#include "engine/core/strings.h"

namespace paxhaven {

namespace {

constexpr std::string_view kSeparator = NotificationBadgeConfiguration::Separator;

/// By whole keys: "a/10" does not belong to "a/1".
bool BelongsTo(std::string_view leaf, std::string_view path) {
    if (path.empty() || leaf == path) return true;
    // For the path "a/1", the leaf "a/1/x" leaves "/x" after the prefix and belongs, while "a/10"
    // leaves "0" and does not.
    return leaf.starts_with(path) && leaf.substr(path.size()).starts_with(kSeparator);
}

// Drops empty keys, so "a//b/" and "a/b" name the same place.
std::string Normalized(std::string_view path) {
    return ReactiveTree::GetPath(ReactiveTree::SplitPath(path));
}

}  // namespace

/// Remembers what each leaf counted, so that a change takes back exactly that.
class ReactiveTree::Accumulator {
public:
    explicit Accumulator(Total total) : _total(total) {}

    void Add(const std::string& path, int value) {
        // Makes adding a known path a replacement, so no leaf is counted twice.
        Remove(path);
        _counted.emplace(path, value);
        _sorted.insert(value);
        _sum += value;
    }

    bool Remove(const std::string& path) {
        const auto found = _counted.find(path);
        if (found == _counted.end()) return false;
        _sum -= found->second;
        // Erases through the iterator, because erasing by value would drop all equal entries: with
        // two leaves at 3, one must remain.
        _sorted.erase(_sorted.find(found->second));
        _counted.erase(found);
        return true;
    }

    int Result() const {
        if (_total == Total::Sum) return _sum;
        return _sorted.empty() ? -1 : *_sorted.rbegin();
    }

private:
    Total _total;
    std::unordered_map<std::string, int> _counted;
    std::multiset<int> _sorted;
    int _sum = 0;
};

ReactiveTree::ReactiveTree(Total total, Alteration alterResultValue)
    : _total(total), _alter(std::move(alterResultValue)) {}

ReactiveTree::~ReactiveTree() {
    // The streams' callbacks hold a pointer to this tree, so they are let go before its members
    // are destroyed.
    _changes.DropObservers();
}

std::string ReactiveTree::GetPath(const std::vector<std::string>& keys) {
    return Join(keys, kSeparator);
}

std::vector<std::string> ReactiveTree::SplitPath(std::string_view path) {
    return Split(path, kSeparator, SplitOptions::RemoveEmpty);
}

void ReactiveTree::AddOrUpdate(const std::string& path, int value) {
    if (!_values.contains(path)) {
        const std::vector<std::string> keys = SplitPath(path);
        // The path has no value but exists in the shape, so it is a node. The empty path is
        // refused here too, because no keys address the root.
        if (_tree.Contains(keys)) {
            badges::Logs::Tree.Error().Write(
                "Trying to set a value of a intermediate node (not a leaf). This is not allowed. Path : {} | Value : "
                "{}",
                path, value);
            return;
        }
        _tree.Add(keys);
        // A leaf that gains a child becomes a node, whose value would otherwise be counted besides its children's.
        for (std::size_t depth = 1; depth < keys.size(); ++depth) {
            const std::string above = GetPath(std::vector(keys.begin(), keys.begin() + depth));
            // Announced as a removal, so running totals take back the old value before the new
            // leaf is added.
            if (_values.erase(above) > 0) _changes.OnNext({above, std::nullopt});
        }
    }
    _values[path] = value;
    // Sent after the value is stored, because observers of the collection read Leaves in answer.
    _changes.OnNext({path, value});
}

void ReactiveTree::Remove(const std::string& path) {
    const std::string top = Normalized(path);
    // The leaves go in the tree's order, as a subscription first counted them; then the values of nodes that gained
    // children after they had one, which would otherwise be counted for ever.
    std::vector<std::string> removed;
    // The paths must be gathered before the shape is cut below, or the subtree could no longer be
    // found.
    for (std::string& leaf : LeafPathsBeneath(top)) {
        if (_values.contains(leaf)) removed.push_back(std::move(leaf));
    }
    for (const auto& [leaf, value] : _values) {
        if ((leaf == path || BelongsTo(leaf, top)) && std::ranges::find(removed, leaf) == removed.end()) {
            removed.push_back(leaf);
        }
    }
    // Tree::Remove ignores an empty list of keys, so the whole tree needs its own way.
    if (top.empty()) {
        _tree.Clear();
    } else {
        _tree.Remove(SplitPath(top));
    }
    for (const std::string& leaf : removed) {
        // Each leaf is announced by itself, so a sum over 2 and 3 passes through 3 before it
        // reaches 0. A leaf already gone is not announced again.
        if (_values.erase(leaf) > 0) _changes.OnNext({leaf, std::nullopt});
    }
}

std::vector<std::string> ReactiveTree::LeafPathsBeneath(const std::string& path) const {
    return _tree.GetAllPathContainingThisSubPath(SplitPath(path));
}

int ReactiveTree::Get(const std::string& path) const {
    if (_values.contains(path)) return _values.at(path);
    Accumulator total(_total);
    // A known node without children counts as one leaf of 0, so a priority tree gives 0 for it but
    // -1 for an unknown path.
    for (const std::string& leaf : CountedPaths(path)) total.Add(leaf, InternalGet(leaf));
    return total.Result();
}

Observable<int> ReactiveTree::ObservePathValueChanges(const std::string& path) const {
    return Observable<int>::Create([this, top = Normalized(path)](const Observer<int>& observer) {
        // The accumulator is shared because the callback is copied: the first count below and the
        // later changes must work on the same total.
        const auto apply = [this, observer, total = std::make_shared<Accumulator>(_total)](const Change& change) {
            const bool wasCounted = total->Remove(change.path);
            if (change.value) {
                // With leaves 5 and 2, replacing 5 by 7 emits 2 and then 7. A sum tree emits only
                // the final total.
                if (wasCounted && _total == Total::Highest) observer.OnNext(total->Result());
                total->Add(change.path, _alter ? _alter(change.path, *change.value) : *change.value);
            }
            observer.OnNext(total->Result());
        };
        // Listens before the first count, so a change that an observer makes during that count is
        // not missed. A leaf met both ways is replaced, not added twice.
        Subscription later =
            _changes.Where([top](const Change& change) { return BelongsTo(change.path, top); }).Subscribe(apply);
        // Emits after each leaf: leaves 2 and 3 in a sum tree give 2, then 5.
        for (const std::string& leaf : CountedPaths(top)) apply({leaf, InternalGet(leaf)});
        return later;
    });
}

Observable<Unit> ReactiveTree::ObserveCollectionChanges() const {
    return _changes.AsUnit().StartWith({});
}

int ReactiveTree::InternalGet(const std::string& path) const {
    const auto found = _values.find(path);
    return found == _values.end() ? 0 : found->second;
}

std::vector<std::string> ReactiveTree::CountedPaths(const std::string& path) const {
    // The whole tree is counted from the values, not the shape, so nodes left without children do
    // not appear and an empty priority tree totals -1.
    if (!path.empty()) return LeafPathsBeneath(path);
    std::vector<std::string> paths;
    for (const auto& [leaf, value] : _values) paths.push_back(leaf);
    return paths;
}

}  // namespace paxhaven
