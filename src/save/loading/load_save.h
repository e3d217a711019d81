#pragma once

#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class DatabaseUserSave;

/// Turns the open save into the running game of the airport that is being loaded.
class LoadSave final : public BehaviourSingleton<LoadSave> {
    REFLECTED(LoadSave, BehaviourSingleton);

public:
    /// Runs within one frame, and ends by raising GameStateLoaded. A step that fails throws, and the flag stays down.
    void Load();

private:
    void Log(std::string_view message) const;

    bool _enableLogs = false;
};

}  // namespace paxhaven
