#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

/// A count of things that are new to the player, shared by every badge that shows it.
class NotificationBadgeElement : public Asset {
    REFLECTED(NotificationBadgeElement, Asset);

public:
    const ReadOnlyReactiveProperty<int>& Count();
    /// Whether the count is above 0.
    const ReadOnlyReactiveProperty<bool>& IsActive();

protected:
    /// Asked once, when the count is first wanted.
    virtual Observable<int> ObserveCount() = 0;

private:
    std::optional<ReadOnlyReactiveProperty<int>> _count;
    std::optional<ReadOnlyReactiveProperty<bool>> _isActive;
};

/// A count that code sets.
class NotificationBadgeSingleElement final : public NotificationBadgeElement {
    REFLECTED(NotificationBadgeSingleElement, NotificationBadgeElement);

public:
    /// A negative count is taken for 0.
    void SetCount(int count) { _value.SetValue(std::max(count, 0)); }

private:
    Observable<int> ObserveCount() override { return _value; }

    ReactiveProperty<int> _value;
};

/// The sum of other counts.
class NotificationBadgeComposite final : public NotificationBadgeElement {
    REFLECTED(NotificationBadgeComposite, NotificationBadgeElement);

    Observable<int> ObserveCount() override;

    std::vector<Ref<NotificationBadgeElement>> _elements;
};

namespace badges {
/// The sum of the latest counts; 0 for none.
Observable<int> ObserveSum(const std::vector<Observable<int>>& counts);
}  // namespace badges

}  // namespace paxhaven
