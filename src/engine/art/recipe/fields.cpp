/*
 * Reads the values of one mapping by key, turning them into numbers, vectors, colours or text
 * through the scope and giving the caller's fallback for an absent key. The readers go through
 * Find, which notes the address of each entry it finds. RejectUnknown compares the mapping with
 * those notes, so it belongs after the last read. The mapping and scope are held by reference and
 * must outlive the object.
 */
#include "engine/art/recipe/fields.h"

#include "engine/core/json.h"
#include "engine/io/yaml.h"

namespace paxhaven {

Fields::Fields(const Json& mapping, const Scope& scope) : _mapping(mapping), _scope(scope) {
    if (!mapping.is_object()) throw ContentError(mapping, "Expected keys and values");
}

// An absent key leaves no note, and asking twice for a present one notes it twice, which does no
// harm.
const Json* Fields::Find(std::string_view key) {
    const auto found = _mapping.find(key);
    return found == _mapping.end() ? nullptr : _read.emplace_back(&*found);
}

const Json& Fields::Require(std::string_view key) {
    if (const Json* value = Find(key)) return *value;
    throw ContentError(_mapping, fmt::format("'{}' is missing", key));
}

float Fields::Number(std::string_view key, float otherwise) {
    const Json* value = Find(key);
    return value ? _scope.Number(*value) : otherwise;
}

int Fields::Count(std::string_view key, int otherwise, int least, int most) {
    const Json* value = Find(key);
    if (!value) return otherwise;
    // Rounding comes before the range check: with `most` at 3, 3.2 passes as 3 and 3.8 is refused
    // as 4. The fallback above is not checked, so a caller may pass one outside the range to tell
    // an absent key.
    const int count = RoundToInt(_scope.Number(*value));
    if (count < least || count > most)
        throw ContentError(*value, fmt::format("'{}' must be from {} to {}", key, least, most));
    return count;
}

Vector2 Fields::Pair(std::string_view key, Vector2 otherwise) {
    const Json* value = Find(key);
    return value ? _scope.Pair(*value) : otherwise;
}

Vector3 Fields::Triple(std::string_view key, Vector3 otherwise) {
    const Json* value = Find(key);
    return value ? _scope.Triple(*value) : otherwise;
}

Vector3 Fields::Position(std::string_view key) {
    const Json* value = Find(key);
    if (!value) return {};
    // Two entries lie on the ground: [3, 5] becomes (3, 0, 5). Fewer are refused by RequireList,
    // and longer lists are left to the scope's Triple.
    if (RequireList(*value, 2).size() != 2) return _scope.Triple(*value);
    const Vector2 ground = _scope.Pair(*value);
    return {ground.x, 0, ground.y};
}

Color Fields::Colour(std::string_view key, Color otherwise) {
    const Json* value = Find(key);
    return value ? _scope.Colour(*value) : otherwise;
}

std::string Fields::Text(std::string_view key, std::string_view otherwise) {
    const Json* value = Find(key);
    return value ? _scope.Text(*value) : std::string(otherwise);
}

void Fields::RejectUnknown() const {
    for (const auto& [key, value] : _mapping.items()) {
        // Entries are matched by address, not by name, which works because Find notes pointers
        // into this same mapping.
        if (std::ranges::find(_read, &value) == _read.end())
            throw ContentError(value, fmt::format("'{}' means nothing here", key));
    }
}

const Json& RequireList(const Json& value, size_t least) {
    if (!value.is_array()) throw ContentError(value, "Expected a list");
    if (value.size() < least) throw ContentError(value, fmt::format("Expected at least {} entries", least));
    return value;
}

}  // namespace paxhaven
