#pragma once

#include <string>

#include "engine/core/json_fwd.h"

// Turns the descriptions of docs/content.md into objects that are filled but not woken. Faults are logged.

namespace paxhaven {

class Scene;
class TypeInfo;
struct ContentEntry;

/// Makes the prefab's template and stores it in the entry.
void BuildPrefab(ContentEntry& entry);
void BuildScene(const Json& description, Scene& scene);

/// A namespace-scope object for a class of component that destroys its object, children included, the moment it wakes
/// whenever `leaves` says so. A scene made while it says so has no such object, as if an override had removed it: a
/// reference to its id is empty. One under an inactive parent goes too, as it would go the moment it was shown. An
/// object whose own description removes the component is kept, and so is what the prefabs that it uses make; an
/// override comes too late for that. Prefabs' templates and the scenes made to be checked, which never wake, are made
/// whole.
class LeftOutObjects {
public:
    LeftOutObjects(const TypeInfo& type, bool (*leaves)());
};

/// The prefab or asset that a `use:` names. Throws ContentError.
const ContentEntry& FindUsedEntry(const Json& address, bool isPrefab);
/// Null when there is none.
const ContentEntry* FindUsedEntry(const std::string& address, bool isPrefab);

}  // namespace paxhaven
