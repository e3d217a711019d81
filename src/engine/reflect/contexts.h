#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/function.h"
#include "engine/core/json_fwd.h"
#include "engine/core/math.h"

namespace paxhaven {

class Object;

/// The class or interface that someone wants an Object to be.
struct ObjectFilter {
    const std::type_info& id;
    bool (*accepts)(const Object*);

    template <class T>
    static ObjectFilter Of() {
        return {typeid(T), [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; }};
    }
};

/// How values are being read. By itself it reads JSON from outside leniently: keys in any letter case, unknown keys
/// ignored, numbers and texts converted into each other, and a null that a value cannot hold leaves it as it is.
/// Content is read strictly, by a subclass.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    virtual bool IsStrict() const { return false; }
    /// The object that a reference names: here, an asset or a prefab by path or key. Throws when there is none.
    virtual Object* Resolve(const Json& reference, const ObjectFilter& wanted);
};

struct JsonOptions {
    bool enumsAsNumbers = false;
    bool omitNulls = false;
};

/// Turns references into the original of a copied hierarchy into references into the copy.
class CopyContext {
public:
    void Add(const Object* original, Object* copy) { _copies.emplace(original, copy); }
    /// Null for an object that was not copied.
    Object* CopyOf(const Object* original) const;

private:
    std::unordered_map<const Object*, Object*> _copies;
};

/// Collects what is wrong with the object under the content check. It knows the file, the line and the field.
class ContentCheck {
public:
    explicit ContentCheck(std::string place) : _place(std::move(place)) {}

    void Fail(std::string_view message) const;
    void Require(bool condition, std::string_view message) const {
        if (!condition) Fail(message);
    }
    ContentCheck InField(std::string_view field) const { return ContentCheck(_place + "." + std::string(field)); }

private:
    std::string _place;
};

/// A namespace-scope object that lets content write colours by name.
class ColorNames {
public:
    explicit ColorNames(std::optional<Color> (*find)(std::string_view name));
    static std::optional<Color> Find(std::string_view name);
};

/// Enough of JSON for a Codec, without the cost of including it. What does not fit throws ContentError.
namespace json {

[[noreturn]] void Fail(const Json& where, std::string_view message);

bool IsNull(const Json& json);
bool IsText(const Json& json);
bool IsList(const Json& json);
bool IsMap(const Json& json);
/// Null when the member is missing.
const Json* Find(const Json& map, std::string_view key);
void ForEachItem(const Json& list, const Function<void(const Json&)>& visit);
void ForEachMember(const Json& map, const Function<void(const Json& key, const Json& value)>& visit);

void SetNull(Json& json);
void SetList(Json& json);
void SetMap(Json& json);
Json& Append(Json& list);
Json& Member(Json& map, std::string_view key);
/// The member whose key is the text of what `writeKey` writes.
Json& Member(Json& map, const Function<void(Json&)>& writeKey);

/// Parses `text` and hands the value to `use`.
void Parse(std::string_view text, const Function<void(const Json&)>& use);
/// The compact text of what `write` writes.
std::string Print(const Function<void(Json&)>& write);

}  // namespace json
}  // namespace paxhaven
