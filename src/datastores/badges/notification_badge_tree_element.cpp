/*
 * Joins a tree of values with the store of seen keys, so that a seen leaf counts 0 in the streams
 * while the tree keeps its real value. Tree changes flow through as running totals. A change of
 * the seen keys makes a path's subscription start over, since the tree applies the seen state only
 * at the moment it counts a leaf. The marking methods work the other way: they write keys to the
 * store, whose signal then refreshes the counts.
 */
#include "datastores/badges/notification_badge_tree_element.h"

#include "datastores/badges/configuration.h"

namespace paxhaven {

REFLECT(NotificationBadgeTreeElement, OPTIONAL(_storage));
REFLECT(NotificationPinTreeElement, OPTIONAL(_storage));

Observable<int> NotificationLeaves::ObserveNotificationValueChange(const std::string& path) const {
    // Each firing drops the old tree subscription and counts the path anew, which is how a leaf
    // marked as seen falls to 0 without any change in the tree.
    return ObserveSeenKeys()
        .SelectSwitch([this, path, owner = AnyRef(&_owner)] {
            // The store is a separate asset and can still fire when the owner is gone, so the tree
            // is touched only while the owner's reference holds.
            return owner ? _leaves.ObservePathValueChanges(path) : Observable<int>::Empty();
        })
        .TakeUntilDestroy(&_owner);
}

ReactiveTree::Alteration NotificationLeaves::AlterWithStorageValue() const {
    return [this](const std::string& path, int value) { return IsSeen(path) ? 0 : value; };
}

Observable<Unit> NotificationLeaves::ObserveSeenKeys() const {
    // Without a store no leaf can become seen, so a single firing is enough.
    if (!_storage) return Observable<Unit>::Return();
    // The store goes first, so that a badge which was seen never shows, not even for one value.
    return _storage->ObserveCollectionChanges().Merge(Observable<Unit>::Return());
}

void NotificationBadgeTreeElement::SetAllNotificationBadgesToSeen() {
    if (!RequireStorage("No storage set, we cannot call 'SetAllNotificationBadgesToSeen'.")) return;
    NotificationBadgeStorage::SeenKeys keys;
    // A leaf at 0 is stored as unseen, so that it shows again once it rises: with a = 3 and b = 0,
    // a is hidden, and a later b = 2 counts 2.
    for (const auto& [path, count] : _tree.Leaves()) keys.emplace_back(path, count > 0);
    _storage->Set(keys);
}

void NotificationBadgeTreeElement::SetNotificationBadgeToSeenFromNode(const std::string& nodePath) {
    if (!RequireStorage("No storage set, we cannot call 'SetNotificationBadgeToSeenFromNode'.")) return;
    if (nodePath.empty()) return badges::Logs::Tree.Error().Write("Invalid: node path is null or empty.");
    if (_tree.Leaves().contains(nodePath)) {
        return badges::Logs::Tree.Error().Write(
            "{} is a leaf, not a node. (Invalid use of SetNotificationBadgeToSeenFromNode).", nodePath);
    }
    NotificationBadgeStorage::SeenKeys keys;
    for (const std::string& path : _tree.LeafPathsBeneath(nodePath)) {
        // A node whose children were all removed is listed as a leaf but has no value; its path
        // stays out of the store.
        if (_tree.Leaves().contains(path)) keys.emplace_back(path, true);
    }
    _storage->Set(keys);
}

void NotificationBadgeTreeElement::FillWithInitialValues() {
    if (!RequireStorage("No storage set, we skip the 'FillWithInitialValues'.")) return;
    // A store that has not been read yet only looks empty: deciding then would hide every new leaf at each start,
    // and write none of the first start's.
    _initialFill = _storage->ObserveCollectionChanges().Take(1).Subscribe([this] {
        // Works on the leaves present when the store is ready, so those added since the call are
        // marked too.
        if (_storage->IsEmpty()) SetAllNotificationBadgesToSeen();
    });
}

void NotificationBadgeTreeElement::ResetAllNotificationBadges() {
    if (!RequireStorage(fmt::format("No storage, unable to ResetAllNotificationBadges on {}.", Name()))) return;
    NotificationBadgeStorage::SeenKeys keys;
    for (const auto& [path, count] : _tree.Leaves()) keys.emplace_back(path, false);
    _storage->Set(keys);
}

Observable<int> NotificationBadgeTreeElement::ObserveCount() {
    return ObserveSeenKeys().Merge(_tree.ObserveCollectionChanges()).Select([this] {
        int sum = 0;
        // Sums all leaves afresh at each signal instead of keeping a running total, so it doesn't
        // matter whether the store or the tree fired. The tree's values are unaltered here, so the
        // seen state has to be applied by hand.
        for (const auto& [path, count] : _tree.Leaves()) sum += IsSeen(path) ? 0 : count;
        return sum;
    });
}

bool NotificationBadgeTreeElement::RequireStorage(std::string_view complaint) {
    if (!_storage) {
        badges::Logs::Tree.Error().Write(complaint);
        return false;
    }
    // Following the count makes the store read its keys.
    Count();
    return true;
}

}  // namespace paxhaven
