/*
 * Reads, writes, copies and checks values of C++ types, choosing the way for each type at compile
 * time. ReadValue, WriteValue, CopyValue and CheckValue look for the matching member of Codec<T>;
 * all but reading have a fallback when it is absent. Codecs of containers and wrappers call these
 * functions again for their parts, so nesting resolves itself. Reflected classes go to their
 * TypeInfo instead, which TypeOf registers from the traits that ReflectAccess collects.
 * kValueTypeOf offers the same four operations behind void pointers, and FromJson and ToJson
 * connect them to text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/enum.h"
#include "engine/core/object.h"
#include "engine/core/ptr.h"
#include "engine/core/time_span.h"
#include "engine/reflect/contexts.h"
#include "engine/reflect/type_info.h"

namespace paxhaven {

// Declared only, to spare this header their includes. Code that uses their codecs needs the full
// definitions.
class DateTime;
template <class T>
class ReactiveProperty;

/// How a type is read from and written to content and JSON. Specialise it for a type with a form of its own:
///
///     template <> struct Codec<Money> {
///         static void Read(Money& value, const Json& json, ReadContext& context);
///         static void Write(const Money& value, Json& json, const JsonOptions& options);  // may be left out
///     };
///
/// It may also have a `kKind`, a `Copy` (else the value is assigned), a `Check`, and `kReadsNull` (else a null
/// gives the default value in content and changes nothing in JSON).
template <class T>
struct Codec;

// Declared ahead because the codecs and TraitsOf below use it before its definition.
template <class T>
const TypeInfo& TypeOf();

/// Lets reflection use the private members of the classes that befriend it.
struct ReflectAccess {
    // An inherited ReflectedSelf counts too, so a subclass that adds none of its own is still
    // reflected, as its nearest described base.
    template <class T>
    static constexpr bool kIsReflected = requires { typename T::ReflectedSelf; };
    /// T, or its nearest base that says REFLECTED.
    template <class T>
    struct Nearest {
        using Type = typename T::ReflectedSelf;
    };

    template <class T>
    static TypeInfo::Traits TraitsOf();
};

template <class T>
concept Reflected = std::is_class_v<T> && ReflectAccess::kIsReflected<T>;

// The fallback lets a Codec leave out `kKind` altogether.
template <class T>
constexpr ValueKind KindOf() {
    if constexpr (requires { Codec<T>::kKind; }) {
        return Codec<T>::kKind;
    } else {
        return ValueKind::Other;
    }
}

template <class T>
void ReadValue(T& value, const Json& json, ReadContext& context) {
    // Only the presence of kReadsNull is tested, not its value. A codec that has it receives the
    // null itself.
    if constexpr (!requires { Codec<T>::kReadsNull; }) {
        if (json::IsNull(json)) {
            // A type that cannot be default-constructed and assigned keeps its value on null, even
            // in a strict context.
            if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
                if (context.IsStrict()) value = T();
            }
            return;
        }
    }
    Codec<T>::Read(value, json, context);
}

template <class T>
void WriteValue(const T& value, Json& json, const JsonOptions& options = {}) {
    // The address can only be taken if Write exists and is not overloaded. A type without one is
    // written as null.
    if constexpr (requires { &Codec<T>::Write; }) {
        Codec<T>::Write(value, json, options);
    } else {
        json::SetNull(json);
    }
}

template <class T>
void CopyValue(T& to, const T& from, const CopyContext& context) {
    if constexpr (requires { &Codec<T>::Copy; }) {
        Codec<T>::Copy(to, from, context);
    } else {
        // Plain assignment ignores `context`, so a type that holds references to copied objects
        // needs a Copy of its own to have them redirected.
        to = from;
    }
}

template <class T>
void CheckValue([[maybe_unused]] const T& value, [[maybe_unused]] ContentCheck& check, [[maybe_unused]] bool required) {
    // Without a Check in the codec, `required` has no effect on the value.
    if constexpr (requires { &Codec<T>::Check; }) Codec<T>::Check(value, check, required);
}

// One table of type-erased operations for each type. The pointers passed in must come from a T*
// exactly, since a static_cast from void* cannot adjust the address of a base or derived object.
template <class T>
inline constexpr ValueType kValueTypeOf{
    KindOf<T>(),
    typeid(T),
    [](void* value, const Json& json, ReadContext& context) { ReadValue(*static_cast<T*>(value), json, context); },
    [](const void* value, Json& json, const JsonOptions& options) {
        WriteValue(*static_cast<const T*>(value), json, options);
    },
    [](void* to, const void* from, const CopyContext& context) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), context);
    },
    [](const void* value, ContentCheck& check, bool required) {
        CheckValue(*static_cast<const T*>(value), check, required);
    },
};

/// Declares a Codec whose Read and Write are defined in a `.cpp`.
#define DECLARE_CODEC(Type, Kind)                                                     \
    template <>                                                                       \
    struct Codec<Type> {                                                              \
        static constexpr ValueKind kKind = ValueKind::Kind;                           \
        static void Read(Type& value, const Json& json, ReadContext& context);        \
        static void Write(const Type& value, Json& json, const JsonOptions& options); \
    }

// A full specialisation wins over the std::integral one below, so bool is not read as a whole
// number.
DECLARE_CODEC(bool, Bool);
DECLARE_CODEC(float, Real);
DECLARE_CODEC(double, Real);
DECLARE_CODEC(std::string, Text);
/// ISO 8601.
DECLARE_CODEC(DateTime, Date);
/// "1.02:30:00", a number of seconds, or a number with a unit: "90s", "5m", "2h", "3d".
DECLARE_CODEC(TimeSpan, Duration);
/// `[x, y]`, `{x: 1, y: 2}`, or one number for every axis.
DECLARE_CODEC(Vector2, Other);
DECLARE_CODEC(Vector3, Other);
DECLARE_CODEC(Vector4, Other);
DECLARE_CODEC(Vector2Int, Other);
DECLARE_CODEC(Vector3Int, Other);
/// Three Euler angles.
DECLARE_CODEC(Quaternion, Other);
/// A name, "#RRGGBB", either followed by an opacity ("ink 0.5"), or `[r, g, b, a]`.
DECLARE_CODEC(Color, Other);
/// `[x, y, width, height]`.
DECLARE_CODEC(Rect, Other);
/// `{center: ..., size: ...}`.
DECLARE_CODEC(Bounds, Other);

namespace detail {

// `min` and `max` are inclusive. One 64-bit function serves every integer type.
std::int64_t ReadInteger(const Json& json, const ReadContext& context, std::int64_t min, std::int64_t max);
void WriteInteger(std::int64_t value, Json& json);
int ReadEnum(const Json& json, const ReadContext& context, const EnumTable& table);
void WriteEnum(int value, Json& json, const JsonOptions& options, const EnumTable& table);
void WriteReference(const AnyRef& reference, Json& json);
/// The class that the value's "type" names, else `declared`, which may be null.
const TypeInfo& ClassToCreate(const Json& json, const TypeInfo* declared);
void ReadCreated(const TypeInfo& type, void* object, const Json& json, ReadContext& context);
[[noreturn]] void FailWrongClass(const Json& json, const TypeInfo& found, const std::type_info& wanted);

template <class T>
concept MapLike = requires { typename T::mapped_type; };
// Inserting at end() suits both a vector, where it appends, and a set, where the position is a
// mere hint. Maps are excluded because they have a codec of their own, and std::array fails the
// test as it has no insert.
template <class T>
concept ListLike = !MapLike<T> && !std::is_same_v<T, std::string> &&
                   requires(T list, typename T::value_type item) { list.insert(list.end(), std::move(item)); };

}  // namespace detail

template <std::integral T>
struct Codec<T> {
    static constexpr ValueKind kKind = ValueKind::Integer;
    // Clamped because values travel as std::int64_t: a std::uint64_t stops at INT64_MAX, while a
    // std::uint8_t keeps its 255.
    static constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);

    static void Read(T& value, const Json& json, ReadContext& context) {
        // The cast cannot lose anything, since ReadInteger has already refused what lies outside
        // T: 300 for a std::uint8_t fails there.
        value = static_cast<T>(detail::ReadInteger(json, context, std::numeric_limits<T>::min(), kMax));
    }
    static void Write(const T& value, Json& json, const JsonOptions&) { detail::WriteInteger(value, json); }
};

template <NamedEnum T>
struct Codec<T> {
    static constexpr ValueKind kKind = ValueKind::Enum;

    static void Read(T& value, const Json& json, ReadContext& context) {
        // Every enumeration passes through int here, so one untemplated function serves them all.
        value = static_cast<T>(detail::ReadEnum(json, context, EnumTableOf(value)));
    }
    static void Write(const T& value, Json& json, const JsonOptions& options) {
        detail::WriteEnum(static_cast<int>(value), json, options, EnumTableOf(value));
    }
};

template <Reflected T>
struct Codec<T> {
    using Described = typename ReflectAccess::Nearest<T>::Type;
    static constexpr ValueKind kKind = ValueKind::Record;

    // Taking Described& converts a T to its described base before the address becomes a void
    // pointer. TypeOf<T>() describes that base, so the address must be the base's, which may
    // differ from that of the T.
    static void Read(Described& value, const Json& json, ReadContext& context) {
        TypeOf<T>().Read(&value, json, context);
    }
    static void Write(const Described& value, Json& json, const JsonOptions& options) {
        TypeOf<T>().Write(&value, json, options);
    }
    static void Copy(Described& to, const Described& from, const CopyContext& context) {
        TypeOf<T>().Copy(&to, &from, context);
    }
    static void Check(const Described& value, ContentCheck& check, bool required) {
        // A record that is not required is skipped along with everything in it.
        if (required) TypeOf<T>().Check(&value, check);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static constexpr ValueKind kKind = KindOf<T>();
    static constexpr bool kReadsNull = true;

    static void Read(std::optional<T>& value, const Json& json, ReadContext& context) {
        if (json::IsNull(json)) return value.reset();
        // An existing value is kept and read over, so fields that the JSON leaves out survive.
        // Only an empty optional starts from a new value.
        if (!value) value.emplace();
        ReadValue(*value, json, context);
    }
    static void Write(const std::optional<T>& value, Json& json, const JsonOptions& options) {
        value ? WriteValue(*value, json, options) : json::SetNull(json);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyContext& context) {
        from ? CopyValue(to.emplace(), *from, context) : to.reset();
    }
    static void Check(const std::optional<T>& value, ContentCheck& check, bool) {
        // A value that is present counts as required, so that a record inside gets its own check.
        // An empty optional passes.
        if (value) CheckValue(*value, check, true);
    }
};

/// A vector, a set and the like. Reading replaces the whole list.
template <detail::ListLike List>
struct Codec<List> {
    using Item = typename List::value_type;
    static constexpr ValueKind kKind = ValueKind::List;

    static void Read(List& list, const Json& json, ReadContext& context) {
        // Cleared before reading, so if an item fails, the list holds just the items before it.
        list.clear();
        json::ForEachItem(json, [&](const Json& source) {
            // Each item starts fresh, so nothing carries over from the previous one when the JSON
            // leaves fields out.
            Item item{};
            ReadValue(item, source, context);
            list.insert(list.end(), std::move(item));
        });
    }
    static void Write(const List& list, Json& json, const JsonOptions& options) {
        json::SetList(json);
        for (const Item& item : list) WriteValue(item, json::Append(json), options);
    }
    static void Copy(List& to, const List& from, const CopyContext& context) {
        // `to` and `from` must be different lists, or this would empty the source as well.
        to.clear();
        for (const Item& source : from) {
            Item item{};
            // Copied item by item rather than by assigning the list, so that references within the
            // items are redirected through `context`.
            CopyValue(item, source, context);
            to.insert(to.end(), std::move(item));
        }
    }
    static void Check(const List& list, ContentCheck& check, bool required) {
        // Records are checked even in a list that is not required, so an empty Ptr among the items
        // is reported. Other items follow the list's own flag, and an empty list passes in either
        // case.
        for (const Item& item : list) CheckValue(item, check, required || KindOf<Item>() == ValueKind::Record);
    }
};

template <class Item, std::size_t Size>
struct Codec<std::array<Item, Size>> {
    static constexpr ValueKind kKind = ValueKind::List;

    static void Read(std::array<Item, Size>& list, const Json& json, ReadContext& context) {
        std::size_t count = 0;
        json::ForEachItem(json, [&](const Json& source) {
            // Surplus items are counted but not read, which keeps the index in range. With a Size
            // of 4 and five items, four are stored, the count reaches 5 and the read fails,
            // leaving those four in place.
            if (count < Size) ReadValue(list[count], source, context);
            ++count;
        });
        if (count != Size) json::Fail(json, "expected " + std::to_string(Size) + " items");
    }
    static void Write(const std::array<Item, Size>& list, Json& json, const JsonOptions& options) {
        json::SetList(json);
        for (const Item& item : list) WriteValue(item, json::Append(json), options);
    }
    static void Copy(std::array<Item, Size>& to, const std::array<Item, Size>& from, const CopyContext& context) {
        for (std::size_t i = 0; i < Size; ++i) CopyValue(to[i], from[i], context);
    }
    static void Check(const std::array<Item, Size>& list, ContentCheck& check, bool required) {
        for (const Item& item : list) CheckValue(item, check, required);
    }
};

/// A map whose keys can be written as text: texts, numbers, enumerations, references.
template <detail::MapLike Map>
struct Codec<Map> {
    using Key = typename Map::key_type;
    static constexpr ValueKind kKind = ValueKind::Map;

    static void Read(Map& map, const Json& json, ReadContext& context) {
        map.clear();
        json::ForEachMember(json, [&](const Json& name, const Json& source) {
            // Member names are texts, and a strict context refuses a number in quotes. The lenient
            // one lets "3" become the key 3. Other keys use the caller's context, which references
            // need in order to be resolved.
            ReadContext lenient;
            Key key{};
            ReadValue(key, name, std::is_arithmetic_v<Key> ? lenient : context);
            // The entry is created on first use. If two names give the same key, the second is
            // read over the first.
            ReadValue(map[key], source, context);
        });
    }
    static void Write(const Map& map, Json& json, const JsonOptions& options) {
        json::SetMap(json);
        for (const auto& [key, value] : map) {
            // The key is written with default options, whatever `options` asks for the values.
            WriteValue(value, json::Member(json, [&](Json& name) { WriteValue(key, name); }), options);
        }
    }
    static void Copy(Map& to, const Map& from, const CopyContext& context) {
        to.clear();
        for (const auto& [sourceKey, source] : from) {
            Key key{};
            // Keys are copied through the context as well, so a reference used as a key follows
            // its object to the copy.
            CopyValue(key, sourceKey, context);
            CopyValue(to[key], source, context);
        }
    }
    static void Check(const Map& map, ContentCheck& check, bool required) {
        // Only the values are checked, not the keys.
        for (const auto& entry : map) CheckValue(entry.second, check, required);
    }
};

/// "$id" within a prefab or scene, the path or key of an asset or a prefab, or an asset written in place.
template <class T>
struct Codec<Ref<T>> {
    static constexpr ValueKind kKind = ValueKind::Reference;
    static constexpr bool kReadsNull = true;

    static void Read(Ref<T>& value, const Json& json, ReadContext& context) {
        // The cast gives null if the resolved object is no T, so `value` is then left empty.
        value = json::IsNull(json) ? nullptr : dynamic_cast<T*>(context.Resolve(json, ObjectFilter::Of<T>()));
    }
    static void Write(const Ref<T>& value, Json& json, const JsonOptions&) { detail::WriteReference(value, json); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyContext& context) {
        // A reference to an object that was copied along moves to the copy. If the context knows
        // no copy, the original stays the target.
        Object* copy = context.CopyOf(from.GetObject());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
    static void Check(const Ref<T>& value, ContentCheck& check, bool required) {
        check.Require(value || !required, "a required reference is missing");
    }
};

/// An owned record of the class that its "type" names (by default T), or just a class's name. Copies are deep.
template <class T>
struct Codec<Ptr<T>> {
    static constexpr ValueKind kKind = ValueKind::Record;
    static constexpr bool kReadsNull = true;

    static void Read(Ptr<T>& value, const Json& json, ReadContext& context) {
        if (json::IsNull(json)) return value.reset();
        const TypeInfo& type = detail::ClassToCreate(json, Declared());
        const std::shared_ptr<void> object = type.CreateShared();
        // `object` points to the start of the created class. A T inside it may lie at another
        // address, so Cast has to find it.
        T* target = type.Cast<T>(object.get());
        if (!target) detail::FailWrongClass(json, type, typeid(T));
        // Reads through the created class, not through T, so the fields of a subclass are filled
        // too.
        detail::ReadCreated(type, object.get(), json, context);
        // Shares ownership with `object`, which still destroys the class it created, while
        // pointing at the T inside. Assigned last, so a failed read leaves the old value alone.
        value = std::shared_ptr<T>(object, target);
    }
    static void Write(const Ptr<T>& value, Json& json, const JsonOptions& options) {
        if (!value) return json::SetNull(json);
        const TypeInfo& type = ClassOf(*value);
        type.Write(AddressOf(*value), json, options);
        // "type" is added only if the class is not the declared one, and not if the class has
        // written such a member itself. A Ptr to a base that holds a subclass thus reads back as
        // that subclass.
        if (&type != Declared() && !json::Find(json, "type")) WriteValue(type.FullName(), json::Member(json, "type"));
    }
    static void Copy(Ptr<T>& to, const Ptr<T>& from, const CopyContext& context) {
        if (!from) return to.reset();
        const TypeInfo& type = ClassOf(*from);
        const std::shared_ptr<void> object = type.CreateShared();
        // The new object has the class of the source, not T, so a subclass is not cut down to its
        // base.
        type.Copy(object.get(), AddressOf(*from), context);
        to = std::shared_ptr<T>(object, type.Cast<T>(object.get()));
    }
    static void Check(const Ptr<T>& value, ContentCheck& check, bool required) {
        check.Require(value || !required, "a required value is missing");
        // A value that is present is checked in full even where it is not required.
        if (value) ClassOf(*value).Check(AddressOf(*value), check);
    }

private:
    static const TypeInfo* Declared() {
        // Null for a T that is not reflected. ClassToCreate then needs the JSON to name a class.
        if constexpr (Reflected<T>) return &TypeOf<T>();
        return nullptr;
    }
    static const TypeInfo& ClassOf(const T& value) {
        // The lookup by type is needed only when the object is of another class than T. typeid
        // sees the actual class only if T is polymorphic.
        return Declared() && typeid(value) == typeid(T) ? *Declared() : TypeInfo::NearestTo(typeid(value));
    }
    static const void* AddressOf(const T& value) {
        // Casting to a void pointer gives the start of the whole object, which the description of
        // its actual class works from. The language allows this cast only for polymorphic types.
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(&value);
        return &value;
    }
};

/// Stored as its value.
template <class T>
struct Codec<ReactiveProperty<T>> {
    static constexpr ValueKind kKind = KindOf<T>();
    static constexpr bool kReadsNull = true;

    static void Read(ReactiveProperty<T>& property, const Json& json, ReadContext& context) {
        // Reads into a copy of the current value, so what the JSON leaves out is kept. The
        // property is set once at the end, and not at all if reading throws.
        T value = property.Value();
        ReadValue(value, json, context);
        property.SetValue(std::move(value));
    }
    static void Write(const ReactiveProperty<T>& property, Json& json, const JsonOptions& options) {
        WriteValue(property.Value(), json, options);
    }
    static void Copy(ReactiveProperty<T>& to, const ReactiveProperty<T>& from, const CopyContext& context) {
        // Starts from a new value, not from the target's, so nothing of the old one remains in the
        // result.
        T value{};
        CopyValue(value, from.Value(), context);
        to.SetValue(std::move(value));
    }
};

template <class T>
TypeInfo::Traits ReflectAccess::TraitsOf() {
    TypeInfo::Traits traits{.id = typeid(T), .describe = &T::DescribeMembers};
    // A ReflectedBase that is not a reflected class leaves both base traits unset.
    if constexpr (Reflected<typename T::ReflectedBase>) {
        using Base = typename Nearest<typename T::ReflectedBase>::Type;
        // Stores the function, not its result, so collecting the traits of T does not register the
        // base yet.
        traits.base = &TypeOf<Base>;
        // Goes through T first, because a void pointer cannot be shifted to a base that does not
        // lie at the start of the object.
        traits.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        // An abstract class, or one without a default constructor, gets no creator and can still
        // be described.
        if constexpr (requires { new T(); }) traits.createObject = []() -> Object* { return new T(); };
        if constexpr (requires { typename T::RequiredTransform; }) {
            traits.requiredTransform = &TypeOf<typename T::RequiredTransform>;
        }
    } else {
        if constexpr (requires { delete new T(); }) {
            // shared_ptr<void> remembers how to delete a T, so the object is destroyed properly
            // although its type is no longer visible.
            traits.createShared = [] { return std::shared_ptr<void>(new T()); };
            // A handler that catches a pointer to an accessible base also catches a T*, with the
            // address adjusted. This permits a conversion to a base that is known only where the
            // exception is caught.
            traits.throwPointer = [](void* self) { throw static_cast<T*>(self); };
        }
        // The hooks are found by their presence, so a record opts in by declaring the method.
        // Classes derived from Object do not get here.
        if constexpr (requires(T record) { record.OnFieldsRead(); }) {
            traits.onFieldsRead = [](void* self) { static_cast<T*>(self)->OnFieldsRead(); };
        }
        if constexpr (requires(const T record, ContentCheck check) { record.CheckContent(check); }) {
            traits.checkContent = [](const void* self, ContentCheck& check) {
                static_cast<const T*>(self)->CheckContent(check);
            };
        }
    }
    return traits;
}

/// The description of T or, if T does not say REFLECTED itself, of its nearest base that does.
template <class T>
const TypeInfo& TypeOf() {
    using Described = typename ReflectAccess::Nearest<T>::Type;
    // Registered on the first call and kept from then on. Each T has its own static, so several
    // subclasses that share a described base each call Register for it.
    static const TypeInfo& type = TypeInfo::Register(ReflectAccess::TraitsOf<Described>());
    return type;
}

/// Reads JSON from outside, leniently. Throws ContentError when the text is no JSON or does not fit.
template <class T>
void FromJson(std::string_view text, T& value) {
    json::Parse(text, [&](const Json& json) {
        // The default context is the lenient one, so a null leaves a field as it was and numbers
        // may be given as texts.
        ReadContext context;
        ReadValue(value, json, context);
    });
}

template <class T>
T FromJson(std::string_view text) {
    // Starts from a value-initialised T, so what the text does not mention keeps its default.
    T value{};
    FromJson(text, value);
    return value;
}

template <class T>
std::string ToJson(const T& value, const JsonOptions& options = {}) {
    return json::Print([&](Json& json) { WriteValue(value, json, options); });
}

}  // namespace paxhaven
