#pragma once

#include "engine/audio/sound_emitter.h"

namespace paxhaven {

/// The fanfare of a vehicle that has just been bought, played by the popup that shows it.
class VehiclePurchaseAudio final : public Component {
    REFLECTED(VehiclePurchaseAudio, Component);

public:
    void Trigger() {
        if (!_emitter) _emitter = GetComponent<SoundEmitter>();
        _emitter->PlayEvent(_vehicleRewardEvent);
    }

private:
    Ref<SoundEvent> _vehicleRewardEvent;
    Ref<SoundEmitter> _emitter;
};

}  // namespace paxhaven
