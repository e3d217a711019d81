#pragma once

#include <cstddef>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace paxhaven {

/// Pointers in the order in which they were added, from which one is taken out in constant time, however long the
/// list: a taken place is left empty and the list closes up once it is half empty. The same pointer may be added more
/// than once; taking it out takes all of it.
template <class T>
class RemovableList {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T* const&;

        const_iterator() = default;
        reference operator*() const { return *_slot; }
        const_iterator& operator++() {
            _slot = SkipHoles(_slot + 1, _end);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return _slot == other._slot; }

    private:
        friend RemovableList;
        const_iterator(T* const* slot, T* const* end) : _slot(SkipHoles(slot, end)), _end(end) {}
        static T* const* SkipHoles(T* const* slot, T* const* end) {
            while (slot != end && !*slot) ++slot;
            return slot;
        }

        T* const* _slot = nullptr;
        T* const* _end = nullptr;
    };

    const_iterator begin() const { return {_slots.data(), _slots.data() + _slots.size()}; }
    const_iterator end() const { return {_slots.data() + _slots.size(), _slots.data() + _slots.size()}; }
    std::size_t size() const { return _slots.size() - _holes; }
    bool empty() const { return size() == 0; }

    /// Its first place, or the end.
    const_iterator find(const T* item) const {
        const auto found = _places.find(item);
        return found == _places.end() ? end() : const_iterator(_slots.data() + found->second.First, EndSlot());
    }

    void push_back(T* item) {
        Place& place = _places.try_emplace(item, Place{_slots.size(), 0}).first->second;
        ++place.Count;
        _slots.push_back(item);
    }

    void erase(const T* item) {
        const auto found = _places.find(item);
        if (found == _places.end()) return;
        std::size_t left = found->second.Count;
        for (std::size_t slot = found->second.First; left > 0; ++slot) {
            if (_slots[slot] != item) continue;
            _slots[slot] = nullptr;
            --left;
        }
        _holes += found->second.Count;
        _places.erase(found);
        if (_holes * 2 > _slots.size()) CloseUp();
    }

    void clear() {
        _slots.clear();
        _places.clear();
        _holes = 0;
    }

private:
    struct Place {
        std::size_t First;
        std::size_t Count;
    };

    T* const* EndSlot() const { return _slots.data() + _slots.size(); }

    void CloseUp() {
        std::erase(_slots, nullptr);
        _holes = 0;
        for (auto& [item, place] : _places) place.Count = 0;
        for (std::size_t slot = _slots.size(); slot-- > 0;) {
            Place& place = _places.at(_slots[slot]);
            place.First = slot;
            ++place.Count;
        }
    }

    std::vector<T*> _slots;
    std::unordered_map<const T*, Place> _places;
    std::size_t _holes = 0;
};

}  // namespace paxhaven
