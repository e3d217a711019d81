#pragma once

#include <string>
#include <vector>

#include "engine/core/json_fwd.h"

namespace paxhaven {

class Object;

/// Loads every asset, prefab and scene without waking any, and gives one line for each fault. Call it on a fresh
/// engine.
std::vector<std::string> CheckAllContent();
/// After CheckAllContent: the classes of component and asset that neither content nor code ever creates.
std::vector<std::string> UnusedClasses();

/// A namespace-scope object that adds a step to the check, for rules that span files. It logs an error for each fault.
class ContentRule {
public:
    explicit ContentRule(void (*check)());
};

/// The loaders tell the check where each object was described.
void NoteAuthored(const Object& object, const Json& description);

}  // namespace paxhaven
