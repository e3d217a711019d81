#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/json_fwd.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

class ContentCheck;
class CopyContext;
class Object;
class ReadContext;
struct JsonOptions;

/// What a value is, for those who store it in a form of their own. A wrapper, such as an optional, has the kind of
/// what it holds.
enum class ValueKind { Bool, Integer, Real, Text, Enum, Date, Duration, List, Map, Record, Reference, Other };

/// The operations on the values of one C++ type. They come from its Codec.
struct ValueType {
    ValueKind kind;
    const std::type_info& id;
    void (*read)(void* value, const Json& json, ReadContext& context);
    void (*write)(const void* value, Json& json, const JsonOptions& options);
    void (*copy)(void* to, const void* from, const CopyContext& context);
    void (*check)(const void* value, ContentCheck& check, bool required);
};

struct FieldInfo {
    /// The key in content and JSON: the member's name, unless KEY renames it.
    std::string_view name;
    /// The column in a database row: the same, unless COLUMN renames it.
    std::string_view column;
    const ValueType* type = nullptr;
    std::size_t offset = 0;
    bool optional = false;
    /// Read from a database row with the white space around it.
    bool untrimmed = false;
};

/// A method of at most one parameter that content may call: from an event or, as a shorthand, like setting a field.
struct MethodInfo {
    std::string_view name;
    /// These two are null when it takes nothing.
    const ValueType* parameter = nullptr;
    std::shared_ptr<void> (*makeArgument)() = nullptr;
    void (*invoke)(void* self, const void* argument) = nullptr;
    bool shorthand = false;
};

/// A member of one object: `address` is the field's value or, for a method, its `self`.
template <class Info>
struct BoundMember {
    const Info* info = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return info != nullptr; }
    const Info* operator->() const { return info; }
};

using BoundField = BoundMember<FieldInfo>;
using BoundMethod = BoundMember<MethodInfo>;

/// A reflected class. Every `object` below is the address of an instance of exactly this class or, from a base's
/// TypeInfo, of that base within an instance.
class TypeInfo {
public:
    /// What REFLECT knows of a class at compile time.
    struct Traits {
        const std::type_info& id;
        const TypeInfo& (*base)() = nullptr;
        void* (*toBase)(void*) = nullptr;
        void (*describe)(TypeBuilder&) = nullptr;
        Object* (*createObject)() = nullptr;
        std::shared_ptr<void> (*createShared)() = nullptr;
        void (*throwPointer)(void*) = nullptr;
        void (*onFieldsRead)(void*) = nullptr;
        void (*checkContent)(const void*, ContentCheck&) = nullptr;
        const TypeInfo& (*requiredTransform)() = nullptr;
    };

    /// An empty `name` stands for the class's own, with any inner namespace or outer class.
    static const TypeInfo& Register(const Traits& traits, std::string_view name = {});
    /// By the full name or, when only one class has it, by the short one. Null when there is none.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
    /// That class or its nearest reflected base. Throws when there is none.
    static const TypeInfo& NearestTo(const std::type_info& id);
    static std::vector<const TypeInfo*> All();

    /// Without any inner namespace or outer class.
    std::string_view Name() const;
    const std::string& FullName() const { return _fullName; }
    const std::type_info& Id() const { return _traits.id; }
    const TypeInfo* Base() const { return _traits.base ? &_traits.base() : nullptr; }
    bool IsA(const TypeInfo& other) const;
    /// The class of transform that a component needs, if it needs a special one.
    const TypeInfo* RequiredTransform() const;

    /// The class's own fields, then those of its base.
    std::vector<BoundField> Fields(const void* object) const;
    /// The same list without an object.
    std::vector<const FieldInfo*> Fields() const;
    BoundField FindField(const void* object, std::string_view name, bool ignoreCase = false) const;
    BoundMethod FindMethod(const void* object, std::string_view name) const;

    bool CanCreate() const { return _traits.createObject || _traits.createShared; }
    /// For the engine: a scene object or the asset store must take the result.
    Object* CreateObject() const;
    /// A default instance of a class that is no Object.
    std::shared_ptr<void> CreateShared() const;
    /// `object` as any of its bases or interfaces, reflected or not; null when it is not one.
    template <class Target>
    Target* Cast(void* object) const {
        return static_cast<Target*>(CastWith(object, typeid(Target), [](void (*thrower)(void*), void* self) -> void* {
            try {
                thrower(self);
            } catch (Target* target) {
                return target;
            } catch (...) {
            }
            return nullptr;
        }));
    }

    /// Sets the fields that the JSON object names. A key "type" is skipped unless it is a field.
    void Read(void* object, const Json& json, ReadContext& context) const;
    /// Sets one field or calls one shorthand. False when the class has neither of that name.
    bool ReadMember(void* object, std::string_view key, const Json& json, ReadContext& context) const;
    void Write(const void* object, Json& json, const JsonOptions& options) const;
    void Copy(void* to, const void* from, const CopyContext& context) const;
    void Check(const void* object, ContentCheck& check) const;

private:
    friend class TypeBuilder;
    using Catcher = void* (*)(void (*)(void*), void*);

    TypeInfo(const Traits& traits, std::string fullName) : _traits(traits), _fullName(std::move(fullName)) {}

    template <class Visitor>
    bool AnyInChain(const void* object, Visitor visit) const;
    void* CastWith(void* object, const std::type_info& target, Catcher catcher) const;

    Traits _traits;
    std::string _fullName;
    std::vector<FieldInfo> _fields;
    std::vector<MethodInfo> _methods;
};

/// Receives the members that REFLECT lists.
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : _type(type) {}

    TypeBuilder& Field(const char* name, const ValueType& type, std::size_t offset);
    TypeBuilder& Method(const char* name, MethodInfo method);

    // These change the member that was added last.
    TypeBuilder& Optional();
    TypeBuilder& Untrimmed();
    TypeBuilder& Column(const char* column);
    TypeBuilder& Key(const char* key);
    TypeBuilder& Shorthand(const char* key);

private:
    TypeInfo& _type;
};

}  // namespace paxhaven
