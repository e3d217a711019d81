#pragma once

#include "engine/core/json_fwd.h"

// Turns the descriptions of docs/content.md into objects that are filled but not woken. Faults are logged.

namespace paxhaven {

class Scene;
struct ContentEntry;

/// Makes the prefab's template and stores it in the entry.
void BuildPrefab(ContentEntry& entry);
void BuildScene(const Json& description, Scene& scene);

/// The prefab or asset that a `use:` names. Throws ContentError.
const ContentEntry& FindUsedEntry(const Json& address, bool isPrefab);

}  // namespace paxhaven
