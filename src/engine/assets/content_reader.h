#pragma once

#include "engine/reflect/contexts.h"
#include "engine/reflect/type_info.h"

namespace paxhaven {

/// Reads authored values: strictly, and with assets written in place.
class ContentReader : public ReadContext {
public:
    bool IsStrict() const override { return true; }
    Object* Resolve(const Json& reference, const ObjectFilter& wanted) override;

    /// Sets one field of `object`, and logs a fault with its place. False when there is no such field.
    bool TryFill(Object& object, std::string_view key, const Json& value);
    /// The same, and a missing field is a fault too.
    void Fill(Object& object, std::string_view key, const Json& value);
};

/// Runs one step of loading. What it throws is logged, with the place of `where` unless it names a place itself.
void ReportingFaults(const Json& where, std::string_view subject, const Action& step);

}  // namespace paxhaven
