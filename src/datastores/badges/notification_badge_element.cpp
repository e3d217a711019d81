/*
 * Computes badge counts on first use and shares them from then on. Count asks the subclass for its
 * stream, IsActive derives from Count, and a composite sums the counts of its elements.
 */
#include "datastores/badges/notification_badge_element.h"

#include <numeric>

#include "engine/reactive/combine.h"

namespace paxhaven {

REFLECT(NotificationBadgeElement);
REFLECT(NotificationBadgeSingleElement);
REFLECT(NotificationBadgeComposite, _elements);

const ReadOnlyReactiveProperty<int>& NotificationBadgeElement::Count() {
    // _count stays unset until ObserveCount returns, so a composite must not contain itself, even
    // indirectly, or this would recurse without end.
    if (!_count) _count = ToReactiveProperty(ObserveCount().TakeUntilDestroy(this));
    return *_count;
}

const ReadOnlyReactiveProperty<bool>& NotificationBadgeElement::IsActive() {
    if (!_isActive) _isActive = ToReactiveProperty(Count().Select([](int count) { return count > 0; }));
    return *_isActive;
}

Observable<int> NotificationBadgeComposite::ObserveCount() {
    std::vector<Observable<int>> counts;
    for (const auto& element : _elements) counts.push_back(element->Count());
    return badges::ObserveSum(counts);
}

Observable<int> badges::ObserveSum(const std::vector<Observable<int>>& counts) {
    // Combining no streams would give no sum, so 0 is supplied here.
    if (counts.empty()) return Observable<int>::Return(0);
    // Counts of 2, 0 and 3 give 5, summed anew when one changes.
    return CombineLatest(counts).Select(
        [](const std::vector<int>& latest) { return std::reduce(latest.begin(), latest.end()); });
}

}  // namespace paxhaven
