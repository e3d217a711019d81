/*
 * Backs the reading, copying and checking of reflected values: references are looked up among the
 * assets, copied objects in a table, and colours through registered finders. Errors take two
 * paths: a value that cannot be read throws ContentError and ends the read, while a failed content
 * check is only logged, so checking goes on. Parse and Print own the root JSON value and lend it
 * to a callback.
 */
#include "engine/reflect/contexts.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/outside_json.h"
#include "engine/io/yaml.h"

namespace paxhaven {
namespace {

// Built at first use, so a ColorNames at namespace scope in any file can register before this
// file's own statics are initialised. The vector is never deleted, so lookups during exit still
// work.
std::vector<std::optional<Color> (*)(std::string_view)>& ColorFinders() {
    static auto* finders = new std::vector<std::optional<Color> (*)(std::string_view)>;
    return *finders;
}

}  // namespace

Object* ReadContext::Resolve(const Json& reference, const ObjectFilter& wanted) {
    if (!reference.is_string()) json::Fail(reference, "expected the address of an asset or a prefab");
    const auto& address = reference.get_ref<const std::string&>();
    if (Object* found = Assets::FindObject(address, wanted)) return found;
    json::Fail(reference, fmt::format("there is no {} called '{}'", TypeNameOf(wanted.id), address));
}

Object* CopyContext::CopyOf(const Object* original) const {
    const auto found = _copies.find(original);
    return found == _copies.end() ? nullptr : found->second;
}

void ContentCheck::Fail(std::string_view message) const {
    Log::Error(fmt::format("{}: {}", _place, message));
}

ColorNames::ColorNames(std::optional<Color> (*find)(std::string_view)) {
    ColorFinders().push_back(find);
}

std::optional<Color> ColorNames::Find(std::string_view name) {
    // Finders are asked in the order of registration, and the first that knows the name wins.
    for (const auto find : ColorFinders()) {
        if (const std::optional<Color> color = find(name)) return color;
    }
    return std::nullopt;
}

namespace json {

void Fail(const Json& where, std::string_view message) {
    throw ContentError(where, message);
}

bool IsNull(const Json& json) {
    return json.is_null();
}
bool IsText(const Json& json) {
    return json.is_string();
}
bool IsList(const Json& json) {
    return json.is_array();
}
bool IsMap(const Json& json) {
    return json.is_object();
}

const Json* Find(const Json& map, std::string_view key) {
    // Through the pairs themselves: the library's iterators, each compared with the end at every step, took a third
    // of the time of the loader's searches of each object's keys.
    if (!map.is_object()) return nullptr;
    for (const auto& [name, value] : map.get_ref<const Json::object_t&>()) {
        if (name == key) return &value;
    }
    return nullptr;
}

void ForEachItem(const Json& list, const Function<void(const Json&)>& visit) {
    if (!list.is_array()) Fail(list, "expected a list");
    for (const Json& item : list) visit(item);
}

void ForEachMember(const Json& map, const Function<void(const Json&, const Json&)>& visit) {
    if (!map.is_object()) Fail(map, "expected a map");
    // The key is a temporary string value, gone once `visit` returns.
    for (const auto& [key, value] : map.items()) visit(Json(key), value);
}

void SetNull(Json& json) {
    json = nullptr;
}
void SetList(Json& json) {
    json = Json::array();
}
void SetMap(Json& json) {
    json = Json::object();
}
// A null value becomes a list here. Growth may move the items, so a later Append can invalidate
// the returned reference.
Json& Append(Json& list) {
    return list.emplace_back();
}
Json& Member(Json& map, std::string_view key) {
    return map[std::string(key)];
}

Json& Member(Json& map, const Function<void(Json&)>& writeKey) {
    Json key;
    writeKey(key);
    // Keys of a JSON object are texts, so a written 7 becomes "7"; a string is taken as it is,
    // since dump would add quotes.
    return map[key.is_string() ? key.get<std::string>() : key.dump()];
}

void Parse(std::string_view text, const Function<void(const Json&)>& use) {
    std::string refusal;
    const Json json = ParseOutsideJson(text, &refusal);
    if (json.is_discarded()) throw ContentError(refusal);
    use(json);
}

std::string Print(const Function<void(Json&)>& write) {
    Json json;
    write(json);
    // Invalid UTF-8 is printed as the replacement character; the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace json
}  // namespace paxhaven
