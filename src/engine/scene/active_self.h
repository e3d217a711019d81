#pragma once

namespace paxhaven {

class SceneObject;

/// For the engine: hears of each object switched on or off by itself, before the callbacks that this brings run.
/// There is one; the layout of the interface takes it, to learn which groups have a child to take in or leave out.
using ActiveSelfListener = void (*)(const SceneObject& object);
void SetActiveSelfListener(ActiveSelfListener listener);

/// For the engine: hears of each object made, destroyed, moved to another parent or another place among its siblings,
/// or switched on or off in the hierarchy, with what is under it, once the callbacks that this brought have run.
/// There is one; the interface takes it, to know when a search of its objects may find something else.
using ArrangementListener = void (*)(const SceneObject& object);
void SetArrangementListener(ArrangementListener listener);

}  // namespace paxhaven
