/*
 * Maps the selector names used in content to reader functions, filled by RegisterSelector and
 * searched by FindSelector.
 */
#include "ui/framework/binding/selector.h"

#include <map>

#include "engine/core/strings.h"

namespace paxhaven::detail {

namespace {

/// Filled before `main` and never changed afterwards.
std::map<std::string, std::any>& Table() {
    // Created on first use, so registrations that run during static initialisation find it
    // whatever their order.
    static auto* table = new std::map<std::string, std::any>();
    return *table;
}

}  // namespace

bool RegisterSelector(const char* name, std::any select) {
    // A name already taken keeps its first selector, and the result is false.
    return Table().emplace(name, std::move(select)).second;
}

const std::any& FindSelector(const Json& name, ReadContext& context, const std::type_info& type) {
    std::string text;
    ReadValue(text, name, context);
    const auto found = Table().find(ReplaceAll(text, "_GeneratedSelector", ""));
    if (found == Table().end()) json::Fail(name, "there is no selector called \"" + text + "\"");
    // Tested here so that the caller's any_cast cannot fail.
    if (found->second.type() != type) json::Fail(name, "the selector \"" + text + "\" gives another kind of value");
    return found->second;
}

}  // namespace paxhaven::detail
