#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Stands for a screen in analytics and crash reports, and lets the tutorial wait for it.
class GameScreenReference final : public ServerUpdatableConfig {
    REFLECTED(GameScreenReference, ServerUpdatableConfig);

public:
    ReactiveProperty<bool>& Opened() { return _opened; }

private:
    ReactiveProperty<bool> _opened;
};

/// A window or popup on the same object drives it; anywhere else a tracker does.
class GameScreen final : public Behaviour {
    REFLECTED(GameScreen, Behaviour);

public:
    const std::string& Id() const { return _gameScreenReference->Id(); }
    void Open();
    void Close();
    void SetOpened(bool opened) { opened ? Open() : Close(); }

private:
    Ref<GameScreenReference> _gameScreenReference;
};

}  // namespace paxhaven
