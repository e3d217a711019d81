#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

// Questions about any range. A predicate or selector may be a pointer to a member.

namespace paxhaven::IEnumerables {

bool IsEmpty(const auto& range) {
    return std::begin(range) == std::end(range);
}
bool IsNotEmpty(const auto& range) {
    return !IsEmpty(range);
}
/// For a range behind an optional or a pointer.
bool IsNullOrEmpty(const auto& range) {
    return !range || IsEmpty(*range);
}
bool IsNotNullOrEmpty(const auto& range) {
    return !IsNullOrEmpty(range);
}

/// -1 when nothing matches.
int IndexOf(const auto& range, auto predicate) {
    for (int index = 0; const auto& element : range) {
        if (std::invoke(predicate, element)) return index;
        ++index;
    }
    return -1;
}
int LastIndexOf(const auto& range, auto predicate) {
    const int fromTheEnd = IndexOf(std::ranges::subrange(std::rbegin(range), std::rend(range)), predicate);
    return fromTheEnd < 0 ? -1 : static_cast<int>(std::size(range)) - 1 - fromTheEnd;
}
bool None(const auto& range, auto predicate) {
    return IndexOf(range, predicate) < 0;
}

/// The earliest element with the greatest key. Computes each key once; throws std::logic_error for an empty range.
template <class Less = std::less<>>
auto MaxBy(const auto& range, auto selector, Less less = {}) {
    if (IsEmpty(range)) throw std::logic_error("Sequence contains no elements");
    auto best = std::begin(range);
    auto bestKey = std::invoke(selector, *best);
    for (auto element = std::next(best); element != std::end(range); ++element) {
        auto key = std::invoke(selector, *element);
        if (!less(bestKey, key)) continue;
        best = element;
        bestKey = std::move(key);
    }
    return *best;
}
template <class Less = std::less<>>
auto MinBy(const auto& range, auto selector, Less less = {}) {
    return MaxBy(range, selector, [&](const auto& a, const auto& b) { return less(b, a); });
}

}  // namespace paxhaven::IEnumerables

namespace paxhaven::EnumerableExtensions {

using IEnumerables::MaxBy;
using IEnumerables::MinBy;

}  // namespace paxhaven::EnumerableExtensions

/// Each gives 0 for an empty range.
namespace paxhaven::LinQExtensions {

double AverageOrDefault(const auto& range, auto selector) {
    double sum = 0;
    for (const auto& element : range) sum += std::invoke(selector, element);
    return std::empty(range) ? 0 : sum / static_cast<double>(std::size(range));
}
double MaxOrDefault(const auto& range, auto selector) {
    return std::empty(range) ? 0 : std::invoke(selector, IEnumerables::MaxBy(range, selector));
}
double MinOrDefault(const auto& range, auto selector) {
    return std::empty(range) ? 0 : std::invoke(selector, IEnumerables::MinBy(range, selector));
}

}  // namespace paxhaven::LinQExtensions

namespace paxhaven::EnumeratorExtensions {

/// `for (auto [ramp, index] : WithIndex(ramps))`. Refers to the range, which must outlive the loop.
template <class Range>
class WithIndex {
public:
    struct Cursor {
        std::ranges::iterator_t<Range> position;
        int index = 0;

        std::pair<std::ranges::range_reference_t<Range>, int> operator*() const { return {*position, index}; }
        void operator++() {
            ++position;
            ++index;
        }
        bool operator==(const Cursor& other) const { return position == other.position; }
    };

    explicit WithIndex(Range& range) : _range(range) {}

    Cursor begin() const { return {std::begin(_range)}; }
    Cursor end() const { return {std::end(_range)}; }

private:
    Range& _range;
};

}  // namespace paxhaven::EnumeratorExtensions
