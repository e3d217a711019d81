#pragma once

#include "foundation/reactive/variables/scriptable_action.h"

namespace paxhaven {

/// Takes the player somewhere. It finds its target by itself, and says so when that is missing or locked.
/// Each area keeps the actions that lead to its own screens.
class RedirectionAction : public ScriptableAction {
    REFLECTED(RedirectionAction, ScriptableAction);

protected:
    RedirectionAction() = default;
};

}  // namespace paxhaven
