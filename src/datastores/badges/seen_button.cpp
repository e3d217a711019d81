/*
 * On a click, takes the path from the nearest holder and marks the leaves beneath it as seen. The
 * path is read at that moment, so it may change between clicks.
 */
#include "datastores/badges/seen_button.h"

#include "datastores/badges/notification_badge_tree_element.h"
#include "datastores/badges/path_holders.h"
#include "engine/ui/controls/button.h"

namespace paxhaven {

REFLECT(NotificationBadgeSetLeafsFromNodeSeenButton, _element);

void NotificationBadgeSetLeafsFromNodeSeenButton::OnCreate() {
    GetComponent<Button>()->OnClick().Subscribe([this] { OnClick(); }).AddTo(this);
}

void NotificationBadgeSetLeafsFromNodeSeenButton::OnClick() {
    const auto path = GetComponentInParent<INotificationBadgePathHolder>()->BadgePath();
    // An unknown path becomes the empty one, which the element refuses with a logged error, so
    // such a click marks nothing.
    _element->SetNotificationBadgeToSeenFromNode(path.Value().value_or(""));
}

}  // namespace paxhaven
