#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Sprite;

/// Holds the start-up back when the remote configuration wants a newer version of the game.
class MinimumAppVersionInitializer final : public Behaviour {
    REFLECTED(MinimumAppVersionInitializer, Behaviour);

public:
    void CheckMinimumVersion();

private:
    void OnStart() override;

    AssetReference<Sprite> _popupIcon;
};

}  // namespace paxhaven
