#pragma once

#include <string>

#include "foundation/reactive/variables/scriptable_action.h"

namespace paxhaven {

/// Takes the player somewhere. It finds its target by itself, and says so when that is missing or locked.
/// Each area keeps the actions that lead to its own screens.
class RedirectionAction : public ScriptableAction {
    REFLECTED(RedirectionAction, ScriptableAction);

public:
    /// The key of the name of where it leads now, for the button that says so: that of its usual target, given,
    /// unless it leads elsewhere while that target is missing.
    virtual std::string TargetNameKey(const std::string& usual) const { return usual; }

protected:
    RedirectionAction() = default;
};

}  // namespace paxhaven
