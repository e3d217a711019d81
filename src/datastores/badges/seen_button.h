#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class NotificationBadgeTreeElement;

/// Makes the button beside it mark as seen every leaf beneath the path of the nearest holder.
class NotificationBadgeSetLeafsFromNodeSeenButton final : public Behaviour {
    REFLECTED(NotificationBadgeSetLeafsFromNodeSeenButton, Behaviour);

    void OnCreate() override;
    void OnClick();

    Ref<NotificationBadgeTreeElement> _element;
};

}  // namespace paxhaven
