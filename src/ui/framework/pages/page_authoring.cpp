/*
 * Declares the reflected fields of the page authors' assets, and turns the written entries into a
 * map that is kept until the next content check.
 */
#include "ui/framework/pages/page_authoring.h"

#include <fmt/format.h>
#include <set>
#include "engine/reflect/contexts.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(ListKeyStringValues, _keys);
REFLECT(ParameterStringValueByStringKeys::ParameterEntry, Key, Values);
REFLECT(ParameterStringValueByStringKeys, _entries);

const std::map<std::string, std::vector<std::string>>& ParameterStringValueByStringKeys::Parameters() const {
    if (!_parameters) {
        _parameters.emplace();
        for (const ParameterEntry& entry : _entries) (*_parameters)[entry.Key] = entry.Values;
    }
    return *_parameters;
}

bool ParameterStringValueByStringKeys::KeysAreUnique() const {
    std::set<std::string_view> seen;
    for (const ParameterEntry& entry : _entries)
        if (!seen.insert(entry.Key).second) return false;
    return true;
}

void ParameterStringValueByStringKeys::CheckContent(ContentCheck& check) const {
    check.Require(KeysAreUnique(), fmt::format("Some keys are not unique on {}.", Name()));
    // Makes the next Parameters call rebuild the map from the entries as they then stand. A
    // reference that Parameters gave out earlier is dead after this.
    _parameters.reset();
}

}  // namespace paxhaven
