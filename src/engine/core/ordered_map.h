/*
 * Keeps entries in a linked list for their order and a hash index from each key to its list
 * position for lookup. Insertion goes through `try_emplace`, which appends to the list and then
 * records the position; erasure removes both halves. The two containers must hold the same keys at
 * the end of every operation, since lookups trust the index and iteration trusts the list.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace paxhaven {

/// A hash map that iterates in the order of insertion. Assigning to a key keeps its place.
/// References and iterators stay valid until their own entry is erased.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // Among duplicate keys the first wins: {a, 1}, {a, 2} leaves a at 1.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) insert(entry);
    }
    // The index cannot simply be copied, because its iterators would point into the other map's
    // list. Inserting one by one builds new ones in the same order.
    OrderedMap(const OrderedMap& other) {
        for (const auto& entry : other) insert(entry);
    }
    // The copy is complete before anything here is replaced, so assigning a map to itself works.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    ~OrderedMap() = default;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const Key& key) {
        const auto found = _index.find(key);
        // A miss in the index becomes the list's end, the value callers compare against.
        return found == _index.end() ? end() : found->second;
    }
    // The cast only reuses the lookup above, which modifies nothing.
    const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const Key& key) const { return _index.contains(key); }
    /// Throws std::out_of_range for a missing key.
    Value& at(const Key& key) { return _index.at(key)->second; }
    const Value& at(const Key& key) const { return _index.at(key)->second; }
    // A missing key is appended with a value-initialized value, so a number starts at 0.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    /// Like emplace and insert, leaves an existing entry as it is.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // Looking first leaves `args` unconsumed when the key already exists.
        if (const auto found = find(key); found != end()) return {found, false};
        const auto added = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, added);
        return {added, true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(value_type entry) { return try_emplace(entry.first, std::move(entry.second)); }
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
        const auto found = find(key);
        if (found == end()) return try_emplace(key, std::move(value));
        // Written in place: with a, b stored, assigning a keeps the order a, b, whereas erasing
        // and inserting it would give b, a.
        found->second = std::move(value);
        return {found, false};
    }

    iterator erase(const_iterator position) {
        // The index goes first because the key is read from the list node that the next line
        // frees. `position` must be a real entry, not `end()`.
        _index.erase(position->first);
        return _entries.erase(position);
    }
    std::size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        erase(const_iterator(found));
        return 1;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    /// Equal entries in the same order.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::list<value_type> _entries;
    // Relies on list iterators staying valid while other entries come and go.
    std::unordered_map<Key, iterator, Hash> _index;
};

template <class Key, class Value, class Hash, class Predicate>
std::size_t erase_if(OrderedMap<Key, Value, Hash>& map, Predicate matches) {
    const std::size_t before = map.size();
    // Erasing returns the following entry, so the loop steps forward itself only past entries it
    // keeps.
    for (auto entry = map.begin(); entry != map.end();) entry = matches(*entry) ? map.erase(entry) : std::next(entry);
    return before - map.size();
}

}  // namespace paxhaven
