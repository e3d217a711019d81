#pragma once

#include "engine/audio/sound_emitter.h"

namespace paxhaven {

/// The chime of the day's gift, played by the popups that give it.
class DailyMissionRewardAudio final : public Component {
    REFLECTED(DailyMissionRewardAudio, Component);

public:
    void Trigger() {
        if (!_emitter) _emitter = GetComponent<SoundEmitter>();
        if (_emitter) _emitter->PlayEvent(_dailyMissionRewardEvent);
    }

private:
    Ref<SoundEvent> _dailyMissionRewardEvent;
    Ref<SoundEmitter> _emitter;
};

}  // namespace paxhaven
