#pragma once

#include "datastores/badges/path_holders.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/variables/reactive_variable.h"

namespace paxhaven {

/// Takes the badge path from a shared variable.
class NotificationBadgePathHolder final : public Behaviour, public INotificationBadgePathHolder {
    REFLECTED(NotificationBadgePathHolder, Behaviour);

public:
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override;

private:
    Ref<StringReactiveVariable> _path;
};

}  // namespace paxhaven
