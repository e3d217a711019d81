#pragma once

#include "datastores/badges/notification_badge_element.h"
#include "datastores/badges/notification_badge_storage.h"
#include "datastores/badges/reactive_tree.h"

namespace paxhaven {

/// What badge trees and pin trees share: values by path, of which those that the store holds as seen count 0.
class NotificationLeaves {
public:
    template <class... Keys>
    static std::string GetPath(const Keys&... keys) {
        return ReactiveTree::GetPath(keys...);
    }

    void AddOrUpdate(const std::string& path, int value) { _leaves.AddOrUpdate(path, value); }
    /// A leaf or a whole subtree.
    void Remove(const std::string& path) { _leaves.Remove(path); }
    void Clear() { _leaves.Clear(); }
    /// Whether the path has a value and has not been seen.
    bool ContainsLeaf(const std::string& path) const { return _leaves.Leaves().contains(path) && !IsSeen(path); }
    /// The total beneath a path, as ReactiveTree::ObservePathValueChanges gives it, and again at each change of the
    /// seen keys.
    Observable<int> ObserveNotificationValueChange(const std::string& path) const;

    /// May be empty.
    const Ref<NotificationBadgeStorage>& Storage() const { return _storage; }
    const ReactiveTree& Tree() const { return _leaves; }

protected:
    NotificationLeaves(const Asset& owner, ReactiveTree& tree) : _owner(owner), _leaves(tree) {}
    ~NotificationLeaves() = default;

    bool IsSeen(const std::string& path) const { return _storage && _storage->Contains(path); }
    ReactiveTree::Alteration AlterWithStorageValue() const;
    /// Fires at once, whether or not the store can be read yet, then at each change.
    Observable<Unit> ObserveSeenKeys() const;

    Ref<NotificationBadgeStorage> _storage;

private:
    const Asset& _owner;
    ReactiveTree& _leaves;
};

/// One count for each path, such as an airline or a shop item. Any subtree can be summed.
class NotificationBadgeTreeElement final : public NotificationBadgeElement, public NotificationLeaves {
    REFLECTED(NotificationBadgeTreeElement, NotificationBadgeElement);

public:
    NotificationBadgeTreeElement() : NotificationLeaves(*this, _tree), _tree(AlterWithStorageValue()) {}

    // Without a store, these log an error and do nothing.

    /// Leaves above 0 become seen, and the others unseen.
    void SetAllNotificationBadgesToSeen();
    void SetNotificationBadgeToSeenFromNode(const std::string& nodePath);
    /// Call it after first filling the tree: when the store, once read, is empty, what is there then does not count as
    /// new.
    void FillWithInitialValues();
    /// Every leaf counts again.
    void ResetAllNotificationBadges();

private:
    Observable<int> ObserveCount() override;
    bool RequireStorage(std::string_view complaint);

    ReactiveSumTree _tree;
    Subscription _initialFill;
};

/// One priority for each path, for the pins on the map. A subtree reports its highest.
class NotificationPinTreeElement final : public Asset, public NotificationLeaves {
    REFLECTED(NotificationPinTreeElement, Asset);

public:
    NotificationPinTreeElement() : NotificationLeaves(*this, _tree), _tree(AlterWithStorageValue()) {}

private:
    ReactivePriorityTree _tree;
};

}  // namespace paxhaven
