#pragma once

#include "engine/core/ptr.h"
#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class AirlineObjective;
class Text;

/// One condition of an airline's unlock: its title and what it asks, with the progress in green once it is met and
/// in red until then.
class UIAirlineUnlockRequirement final : public Behaviour {
    REFLECTED(UIAirlineUnlockRequirement, Behaviour);

public:
    void Init(const Ptr<AirlineObjective>& objective);
    void Clear();
    /// The label's text for that progress.
    static std::string GetText(const AirlineObjective& objective);

private:
    void Refresh();

    Ref<Text> _description;
    Ptr<AirlineObjective> _objective;
    Subscription _progress;
};

}  // namespace paxhaven
