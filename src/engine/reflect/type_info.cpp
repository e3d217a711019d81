#include "engine/reflect/type_info.h"

#include <cxxabi.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/reflect/contexts.h"

namespace paxhaven {
namespace {

struct Registry {
    std::recursive_mutex mutex;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byId;
    /// Null for a short name that several classes have. Made anew after a registration.
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::map<std::pair<const TypeInfo*, std::type_index>, std::optional<std::ptrdiff_t>> castOffsets;
};

Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

const TypeInfo* NearestOrNull(const std::type_info& id) {
    if (const TypeInfo* type = TypeInfo::Find(id)) return type;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&id)) {
        return NearestOrNull(*single->__base_type);
    }
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&id)) {
        for (const auto& base : std::span(several->__base_info, several->__base_count)) {
            if (const TypeInfo* type = NearestOrNull(*base.__base_type)) return type;
        }
    }
    return nullptr;
}

char* Bytes(const void* address) {
    return static_cast<char*>(const_cast<void*>(address));
}

/// A member's name against a key, by length and first letter before the letters themselves: a key of content is
/// compared with most members of its class and its bases, and nearly all differ there.
bool SameName(std::string_view name, std::string_view key) {
    return name.size() == key.size() && (key.empty() || (name.front() == key.front() && name == key));
}

/// What a key sets in a class (its bases' members among them): the field, the shorthand method, or neither; and the
/// class of the chain that has it, as the number of bases up from the class.
struct FoundMember {
    enum class Kind : std::uint8_t { None, Field, Shorthand };
    Kind kind = Kind::None;
    std::uint8_t depth = 0;
    /// For a field whose name is the key after an underscore.
    bool underscored = false;
    /// A FieldInfo or a MethodInfo.
    const void* info = nullptr;

    std::string_view Name() const {
        const std::string_view name = kind == Kind::Field ? static_cast<const FieldInfo*>(info)->name
                                                          : static_cast<const MethodInfo*>(info)->name;
        return name.substr(underscored ? 1 : 0);
    }
};

/// The members lately found for each class and key that content reads. Content sets the same few keys of each class
/// thousands of times at a start, and each search walked the members of the class and of all its bases, three times
/// over for a key of a shorthand or of another component: a new game reads some 114,000 keys to its first playable
/// frame, of some 7,000 classes and keys. A slot for each of a few thousand hashes keeps the last found there, which
/// holds the member's own name as the key; a key that is no member is kept in a smaller table with its text, if short.
/// Held for the run, a table of every class and key found held 0.9 MiB more at the start's peak. One for each thread
/// that reads, as the classes are read from several.
class FoundMembers {
public:
    template <class Search>
    FoundMember Find(const TypeInfo* type, std::string_view key, Search search) {
        const std::size_t hash = Hash(type, key);
        Slot& slot = _found[hash % _found.size()];
        if (slot.type == type && slot.member.Name() == key) return slot.member;
        Missing& missing = _missing[hash % _missing.size()];
        if (missing.type == type && std::string_view(missing.key.data(), missing.length) == key) return {};

        const FoundMember member = search();
        if (member.kind != FoundMember::Kind::None) {
            slot = {type, member};
        } else if (key.size() <= missing.key.size()) {
            missing.type = type;
            missing.length = static_cast<std::uint8_t>(key.size());
            std::ranges::copy(key, missing.key.begin());
        }
        return member;
    }

private:
    struct Slot {
        const TypeInfo* type = nullptr;
        FoundMember member;
    };
    struct Missing {
        const TypeInfo* type = nullptr;
        std::array<char, 23> key{};
        std::uint8_t length = 0;
    };

    /// Keys are short: a step a letter, then mixed, as nearby classes and keys differ only in their low bits.
    static std::size_t Hash(const TypeInfo* type, std::string_view key) {
        std::uint64_t hash = std::bit_cast<std::uintptr_t>(type);
        for (const char letter : key) hash = hash * 131 + static_cast<unsigned char>(letter);
        hash ^= hash >> 29;
        hash *= 0x9E3779B97F4A7C15U;
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }

    std::array<Slot, 2039> _found{};
    std::array<Missing, 251> _missing{};
};

/// Content's reading only: outside values, read leniently, may name anything in any letters.
template <class Search>
FoundMember Found(const TypeInfo* type, std::string_view key, bool strict, Search search) {
    if (!strict) return search();
    // Never let go, as the registry is not: nothing is destroyed at exit that could still be read.
    thread_local FoundMembers* found = nullptr;
    if (!found) found = new FoundMembers;
    return found->Find(type, key, search);
}

}  // namespace

/// Visits the class and then each base, with its part of the object, until the visitor says true.
template <class Visitor>
bool TypeInfo::AnyInChain(const void* object, Visitor visit) const {
    char* self = Bytes(object);
    for (const TypeInfo* type = this; type; type = type->Base()) {
        if (visit(*type, self)) return true;
        if (type->_traits.toBase) self = Bytes(type->_traits.toBase(self));
    }
    return false;
}

const TypeInfo& TypeInfo::Register(const Traits& traits, std::string_view name) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    std::unique_ptr<TypeInfo>& type = registry.byId[traits.id];
    const bool added = !type;
    if (added) {
        type.reset(new TypeInfo(traits, TypeNameOf(traits.id)));
        TypeBuilder builder(*type);
        traits.describe(builder);
    }
    if (!name.empty() && type->_fullName != name) {
        type->_fullName = name;
        registry.byName.clear();
    } else if (added && !registry.byName.empty()) {
        // Classes keep coming at the first use of their descriptions, long after the names were first looked up. A
        // short name that another class has already is no one's, unless it is that class's full name.
        const auto [entry, isFirst] = registry.byName.emplace(type->Name(), type.get());
        if (!isFirst && entry->second && entry->second->FullName() != type->Name()) entry->second = nullptr;
        registry.byName[type->FullName()] = type.get();
    }
    return *type;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    if (registry.byName.empty()) {
        for (const auto& [id, type] : registry.byId) {
            const auto [entry, isFirst] = registry.byName.emplace(type->Name(), type.get());
            if (!isFirst) entry->second = nullptr;
        }
        for (const auto& [id, type] : registry.byId) registry.byName[type->FullName()] = type.get();
    }
    const auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
    // By the address of the type's identity first: the registry hashes its whole mangled name, at the first GetType of
    // each of the start's objects. A slot keeps the class last found of those whose identities' addresses share it; a
    // class found stays registered, and one that is not may be registered later, so only the found are kept.
    static std::array<std::atomic<const TypeInfo*>, 2048> known{};
    std::atomic<const TypeInfo*>& slot = known[(std::bit_cast<std::uintptr_t>(&id) >> 4) % known.size()];
    if (const TypeInfo* type = slot.load(std::memory_order_acquire); type && &type->Id() == &id) return type;
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.byId.find(id);
    if (found == registry.byId.end()) return nullptr;
    slot.store(found->second.get(), std::memory_order_release);
    return found->second.get();
}

const TypeInfo& TypeInfo::NearestTo(const std::type_info& id) {
    if (const TypeInfo* type = NearestOrNull(id)) return *type;
    throw InvalidOperationError(TypeNameOf(id) + " is not reflected");
}

std::vector<const TypeInfo*> TypeInfo::All() {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    std::vector<const TypeInfo*> types;
    for (const auto& [id, type] : registry.byId) types.push_back(type.get());
    std::ranges::sort(types, {}, &TypeInfo::FullName);
    return types;
}

std::string_view TypeInfo::Name() const {
    const std::size_t scope = _fullName.rfind("::", _fullName.find('<'));
    return std::string_view(_fullName).substr(scope == std::string::npos ? 0 : scope + 2);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (Base() && Base()->IsA(other));
}

const TypeInfo* TypeInfo::RequiredTransform() const {
    if (_traits.requiredTransform) return &_traits.requiredTransform();
    return Base() ? Base()->RequiredTransform() : nullptr;
}

std::vector<BoundField> TypeInfo::Fields(const void* object) const {
    std::vector<BoundField> fields;
    AnyInChain(object, [&](const TypeInfo& type, char* self) {
        for (const FieldInfo& field : type._fields) fields.push_back({&field, self + field.offset});
        return false;
    });
    return fields;
}

std::vector<const FieldInfo*> TypeInfo::Fields() const {
    std::vector<const FieldInfo*> fields;
    for (const TypeInfo* type = this; type; type = type->Base()) {
        for (const FieldInfo& field : type->_fields) fields.push_back(&field);
    }
    return fields;
}

BoundField TypeInfo::FindField(const void* object, std::string_view name, bool ignoreCase) const {
    BoundField found;
    AnyInChain(object, [&](const TypeInfo& type, char* self) {
        const auto field = std::ranges::find_if(type._fields, [&](const FieldInfo& candidate) {
            return ignoreCase ? EqualsIgnoreCase(candidate.name, name) : SameName(candidate.name, name);
        });
        if (field != type._fields.end()) found = {&*field, self + field->offset};
        return static_cast<bool>(found);
    });
    return found;
}

BoundMethod TypeInfo::FindMethod(const void* object, std::string_view name) const {
    BoundMethod found;
    AnyInChain(object, [&](const TypeInfo& type, char* self) {
        const auto method = std::ranges::find_if(
            type._methods, [&](const MethodInfo& candidate) { return SameName(candidate.name, name); });
        if (method != type._methods.end()) found = {&*method, self};
        return static_cast<bool>(found);
    });
    return found;
}

Object* TypeInfo::CreateObject() const {
    if (!_traits.createObject) throw InvalidOperationError(_fullName + " cannot be created by its name");
    return _traits.createObject();
}

std::shared_ptr<void> TypeInfo::CreateShared() const {
    if (!_traits.createShared) throw InvalidOperationError(_fullName + " cannot be created as a record");
    return _traits.createShared();
}

void* TypeInfo::CastWith(void* object, const std::type_info& target, Catcher catcher) const {
    if (target == Id()) return object;
    if (!_traits.throwPointer) return nullptr;
    // Catching a thrown pointer is the only conversion that C++ offers between types known at different places.
    // It is slow, but the distance that it finds holds for every instance.
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    const auto [entry, isNew] = registry.castOffsets.try_emplace({this, target});
    if (isNew) {
        if (void* converted = catcher(_traits.throwPointer, object)) entry->second = Bytes(converted) - Bytes(object);
    }
    return entry->second ? Bytes(object) + *entry->second : nullptr;
}

void TypeInfo::Read(void* object, const Json& json, ReadContext& context) const {
    if (!json.is_object()) json::Fail(json, fmt::format("expected the fields of {}", _fullName));
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        if (ReadMember(object, key, value, context) || key == "type" || !context.IsStrict()) continue;
        json::Fail(value, fmt::format("{} has no field '{}'", _fullName, key));
    }
    if (_traits.onFieldsRead) _traits.onFieldsRead(object);
}

bool TypeInfo::ReadMember(void* object, std::string_view key, const Json& json, ReadContext& context) const {
    const bool strict = context.IsStrict();
    // A copy: reading the value may read members of other objects, and those may find members of their own.
    const FoundMember found = Found(this, key, strict, [&] {
        FoundMember member;
        const auto note = [&](FoundMember::Kind kind, const TypeInfo& owner, const void* info, bool underscored) {
            std::uint8_t depth = 0;
            for (const TypeInfo* type = this; type != &owner; type = type->Base()) ++depth;
            member = {.kind = kind, .depth = depth, .underscored = underscored, .info = info};
            return true;
        };
        const auto field = [&](bool underscored, auto same) {
            return AnyInChain(object, [&](const TypeInfo& type, char*) {
                const auto found = std::ranges::find_if(type._fields, same);
                return found != type._fields.end() && note(FoundMember::Kind::Field, type, &*found, underscored);
            });
        };
        if (field(false, [&](const FieldInfo& candidate) { return SameName(candidate.name, key); })) return member;
        if (!strict) {
            field(false, [&](const FieldInfo& candidate) { return EqualsIgnoreCase(candidate.name, key); });
            return member;
        }
        // The first method of that name, when it is a shorthand that takes a value; else the field of that name after
        // an underscore, compared in place: a text made for each key was a fiftieth of a start.
        AnyInChain(object, [&](const TypeInfo& type, char*) {
            const auto found = std::ranges::find_if(
                type._methods, [&](const MethodInfo& candidate) { return SameName(candidate.name, key); });
            if (found == type._methods.end()) return false;
            if (found->shorthand && found->parameter) note(FoundMember::Kind::Shorthand, type, &*found, false);
            return true;
        });
        if (member.kind == FoundMember::Kind::Shorthand) return member;
        field(true, [&](const FieldInfo& candidate) {
            return candidate.name.size() == key.size() + 1 && candidate.name.starts_with('_') &&
                   SameName(candidate.name.substr(1), key);
        });
        return member;
    });
    if (found.kind == FoundMember::Kind::None) return false;

    char* self = Bytes(object);
    const TypeInfo* type = this;
    for (int depth = 0; depth < found.depth; ++depth, type = type->Base()) {
        if (type->_traits.toBase) self = Bytes(type->_traits.toBase(self));
    }
    if (found.kind == FoundMember::Kind::Field) {
        const auto* field = static_cast<const FieldInfo*>(found.info);
        field->type->read(self + field->offset, json, context);
        return true;
    }
    const auto* setter = static_cast<const MethodInfo*>(found.info);
    const std::shared_ptr<void> argument = setter->makeArgument();
    setter->parameter->read(argument.get(), json, context);
    setter->invoke(self, argument.get());
    return true;
}

void TypeInfo::Write(const void* object, Json& json, const JsonOptions& options) const {
    json = Json::object();
    for (const BoundField& field : Fields(object)) {
        Json value;
        field->type->write(field.address, value, options);
        if (!value.is_null() || !options.omitNulls) json[std::string(field->name)] = std::move(value);
    }
}

void TypeInfo::Copy(void* to, const void* from, const CopyContext& context) const {
    for (const FieldInfo& field : _fields)
        field.type->copy(Bytes(to) + field.offset, Bytes(from) + field.offset, context);
    if (const TypeInfo* base = Base()) base->Copy(_traits.toBase(to), _traits.toBase(Bytes(from)), context);
    if (_traits.onFieldsRead) _traits.onFieldsRead(to);
}

void TypeInfo::Check(const void* object, ContentCheck& check) const {
    for (const BoundField& field : Fields(object)) {
        ContentCheck inField = check.InField(field->name);
        field->type->check(field.address, inField, !field->optional);
    }
    AnyInChain(object, [&](const TypeInfo& type, char* self) {
        if (type._traits.checkContent) type._traits.checkContent(self, check);
        return false;
    });
}

TypeBuilder& TypeBuilder::Field(const char* name, const ValueType& type, std::size_t offset) {
    _type._fields.push_back({.name = name, .column = name, .type = &type, .offset = offset});
    return *this;
}

TypeBuilder& TypeBuilder::Method(const char* name, MethodInfo method) {
    _type._methods.emplace_back(method).name = name;
    return *this;
}

TypeBuilder& TypeBuilder::Optional() {
    _type._fields.back().optional = true;
    return *this;
}

TypeBuilder& TypeBuilder::Untrimmed() {
    _type._fields.back().untrimmed = true;
    return *this;
}

TypeBuilder& TypeBuilder::Column(const char* column) {
    _type._fields.back().column = column;
    return *this;
}

TypeBuilder& TypeBuilder::Key(const char* key) {
    _type._fields.back().name = key;
    return *this;
}

TypeBuilder& TypeBuilder::Shorthand(const char* key) {
    _type._methods.back().name = key;
    _type._methods.back().shorthand = true;
    return *this;
}

}  // namespace paxhaven
