#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

ENUM(AirportAgentAction, WorkingOnComputer, SecurityControl);

/// Sets the staff of a desk to work: the parts of its model whose names begin with "Agent".
class AirportAgents final : public Behaviour {
    REFLECTED(AirportAgents, Behaviour);

    void OnStart() override;

    AirportAgentAction _action = AirportAgentAction::WorkingOnComputer;
};

}  // namespace paxhaven
