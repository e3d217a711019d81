#pragma once

#include "engine/reflect/codec.h"
#include "engine/scene/scene_object.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_time_manager.h"

namespace paxhaven {

/// The game engine with its clock and nothing of the airport, for a test that writes to the save without a running
/// game: each write stamps the save with the engine's time, and none is made before the engine exists.
inline void StartGameClock() {
    const Ref<SceneObject> object = SceneObject::Create("GameEngine");
    object->SetActive(false);
    object->AddComponent<GameEngineTimeManager>();
    FromJson(R"({"gameEngineConfig": "GameEngineInfo"})", *object->AddComponent<GameEngine>());
    object->SetActive(true);
}

}  // namespace paxhaven
