#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/art/recipe/scope.h"

namespace paxhaven {

/// Reads one mapping of a recipe and remembers which keys were asked for, so that a misspelt one is reported.
class Fields {
public:
    /// Throws ContentError unless `mapping` is one.
    Fields(const Json& mapping, const Scope& scope);

    const Scope& Names() const { return _scope; }
    const Json& Source() const { return _mapping; }

    /// Null when the key is absent.
    const Json* Find(std::string_view key);
    const Json& Require(std::string_view key);

    float Number(std::string_view key, float otherwise);
    /// Rounded; an error outside the range.
    int Count(std::string_view key, int otherwise, int least, int most);
    bool Flag(std::string_view key) { return Number(key, 0) != 0; }
    Vector2 Pair(std::string_view key, Vector2 otherwise);
    Vector3 Triple(std::string_view key, Vector3 otherwise);
    /// [x, y, z], or [x, z] on the ground. The origin when absent.
    Vector3 Position(std::string_view key);
    Color Colour(std::string_view key, Color otherwise);
    std::string Text(std::string_view key, std::string_view otherwise = {});

    /// Throws ContentError for a key that nobody asked for.
    void RejectUnknown() const;

private:
    const Json& _mapping;
    const Scope& _scope;
    std::vector<const Json*> _read;
};

/// Throws ContentError unless `value` is a list of at least that many entries.
const Json& RequireList(const Json& value, size_t least = 0);

}  // namespace paxhaven
