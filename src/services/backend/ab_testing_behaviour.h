#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "platform/backend/backend_client.h"

namespace paxhaven {

/// Reacts to the experiment variable that the backend gives the player under `_experimentId`. Only variables that
/// arrive after the component started are seen.
class ABTestingBehaviour : public Behaviour {
    REFLECTED(ABTestingBehaviour, Behaviour);

protected:
    /// An override calls this.
    void OnStart() override;
    /// For each variable whose name is the id, letter case and all.
    virtual void OnABTestingInitialized(const ExperimentVariable& variable) = 0;

    std::string _experimentId;
};

}  // namespace paxhaven
