#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

// Changes to vectors and maps. A position outside the list throws std::out_of_range and changes nothing.

namespace paxhaven::Lists {

void AddRange(auto& list, const auto& elements) {
    list.insert(list.end(), std::begin(elements), std::end(elements));
}
void InsertRange(auto& list, int index, const auto& elements) {
    if (index < 0 || index > std::ssize(list)) throw std::out_of_range("index");
    list.insert(list.begin() + index, std::begin(elements), std::end(elements));
}
/// Adds those that the list does not hold yet, each once.
void AddRangeUnique(auto& list, const auto& elements) {
    for (const auto& element : elements) {
        if (std::find(list.begin(), list.end(), element) == list.end()) list.push_back(element);
    }
}

void RemoveFirst(auto& list, auto predicate) {
    const auto found = std::find_if(list.begin(), list.end(), std::ref(predicate));
    if (found != list.end()) list.erase(found);
}
/// Throws std::out_of_range when the list does not hold `oldElement`.
void Replace(auto& list, const auto& oldElement, auto newElement) {
    list.at(std::find(list.begin(), list.end(), oldElement) - list.begin()) = std::move(newElement);
}
void AddOrReplace(auto& list, auto predicate, auto element) {
    const auto found = std::find_if(list.begin(), list.end(), std::ref(predicate));
    if (found == list.end()) {
        list.push_back(std::move(element));
    } else {
        *found = std::move(element);
    }
}

/// Uses a generator of its own, so it neither follows nor disturbs a reseeded run.
void Shuffle(auto& list) {
    RandomGenerator generator;
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::iter_swap(list.begin() + generator.Range(0, count), list.begin() + count - 1);
    }
}
/// Takes exactly one draw from the shared generator.
auto Random(const auto& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[paxhaven::Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace paxhaven::Lists

namespace paxhaven::ListExtensions {

/// The element ends up at `newIndex`.
void Move(auto& list, int oldIndex, int newIndex) {
    if (std::min(oldIndex, newIndex) < 0 || std::max(oldIndex, newIndex) >= std::ssize(list)) {
        throw std::out_of_range("index");
    }
    auto element = std::move(list[oldIndex]);
    list.erase(list.begin() + oldIndex);
    list.insert(list.begin() + newIndex, std::move(element));
}

}  // namespace paxhaven::ListExtensions

namespace paxhaven::Arrays {

/// A copy that is one element longer.
template <class T>
[[nodiscard]] std::vector<T> Append(std::vector<T> array, std::type_identity_t<T> value) {
    array.push_back(std::move(value));
    return array;
}
void Fill(auto& array, const auto& value) {
    std::fill(array.begin(), array.end(), value);
}
/// `end` is the first position left alone. A position outside the array throws once those before it are written.
void Fill(auto& array, const auto& value, int start, int end) {
    for (int i = start; i < end; ++i) {
        if (i < 0 || i >= std::ssize(array)) throw std::out_of_range("Index was outside the bounds of the array.");
        array[i] = value;
    }
}

}  // namespace paxhaven::Arrays

namespace paxhaven::Dictionaries {

/// Removes the entries whose key or value matches. Either predicate may be left empty.
template <class Map>
void RemoveAll(Map& map, const std::function<bool(const typename Map::key_type&)>& keyMatches,
               const std::function<bool(const typename Map::mapped_type&)>& valueMatches = {}) {
    erase_if(map, [&](const auto& entry) {
        return (keyMatches && keyMatches(entry.first)) || (valueMatches && valueMatches(entry.second));
    });
}

}  // namespace paxhaven::Dictionaries
