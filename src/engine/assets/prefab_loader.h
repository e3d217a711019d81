#pragma once

#include <string>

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
/// Null when there is none.
const ContentEntry* FindUsedEntry(const std::string& address, bool isPrefab);

}  // namespace paxhaven
