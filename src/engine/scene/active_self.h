#pragma once

namespace paxhaven {

class SceneObject;

/// For the engine: hears of each object switched on or off by itself, before the callbacks that this brings run.
/// There is one; the layout of the interface takes it, to learn which groups have a child to take in or leave out.
using ActiveSelfListener = void (*)(const SceneObject& object);
void SetActiveSelfListener(ActiveSelfListener listener);

}  // namespace paxhaven
