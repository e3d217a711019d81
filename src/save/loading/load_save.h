#pragma once

#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class DatabaseUserSave;
class GameEngineInfo;

/// Turns the open save into the running game of the airport that is being loaded.
class LoadSave final : public BehaviourSingleton<LoadSave> {
    REFLECTED(LoadSave, BehaviourSingleton);

public:
    /// Runs within one frame, and ends by raising GameStateLoaded. A step that fails throws, and the flag stays down.
    void Load();

    /// Repairs what an earlier run may have left inconsistent in the current airport.
    static void PatchSave(DatabaseUserSave& save);

private:
    void NewGame(DatabaseUserSave& save) const;
    void LoadLocalSave(DatabaseUserSave& save) const;
    void LoadSavedGame(DatabaseUserSave& save) const;
    /// On the first arrival at an airport other than a new game's first.
    void GiveStartingWallet(DatabaseUserSave& save, int airportId) const;
    void Log(std::string_view message) const;

    bool _enableLogs = false;
    Ref<GameEngineInfo> _gameEngineInfo;
};

}  // namespace paxhaven
