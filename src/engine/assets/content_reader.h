#pragma once

#include <exception>
#include <string_view>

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

namespace detail {
void ReportFault(const std::exception& error, const Json& where, std::string_view subject);
}  // namespace detail

/// Runs one step of loading. What it throws is logged, with the place of `where` unless it names a place itself.
template <class Step>
void ReportingFaults(const Json& where, std::string_view subject, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        detail::ReportFault(error, where, subject);
    }
}

}  // namespace paxhaven
