/*
 * Sounds the SoundEmitter on its own object, which must carry one.
 */
#include "ui/worlditems/tap_to_collect.h"

#include "engine/audio/sound_emitter.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(TapToCollect);

void TapToCollect::Collect() const {
    GetComponent<SoundEmitter>()->Play();
}

}  // namespace paxhaven
