#pragma once

#include <cstddef>

#include "engine/reflect/codec.h"

/// Lists the members of a REFLECTED class, once, in its `.cpp`, and makes the class known to content by its name.
/// The classes that its Refs point to must be complete there.
///
///     REFLECT(Ramp, _size, OPTIONAL(_bridge), COLUMN(_level, "lvl"), METHOD(Close));
///
/// A record that is no Object may have `void OnFieldsRead()`, which runs after it is read or copied, and
/// `void CheckContent(ContentCheck&) const`. Copying an object copies the listed fields and nothing else.
#define REFLECT(Class, ...)                                                                                         \
    PAXHAVEN_START_UP_CODE void Class::DescribeMembers(::paxhaven::TypeBuilder& type) PAXHAVEN_MEMBERS(__VA_ARGS__) \
        PAXHAVEN_AT_START(::paxhaven::TypeOf<Class>())

/// For a template or a header-only record: `REFLECTED(Range) REFLECT_HERE(min, max);` inside the class.
#define REFLECT_HERE(...) PAXHAVEN_MEMBERS(__VA_ARGS__) static_assert(true)
/// Makes such a class known to content: `REGISTER_TYPE("IntVariable", Variable<int>);` in a `.cpp`.
#define REGISTER_TYPE(name, ...) \
    PAXHAVEN_AT_START(::paxhaven::TypeInfo::Register(::paxhaven::ReflectAccess::TraitsOf<__VA_ARGS__>(), name))

// These wrap a member in the list, and may be nested.

/// A reference that content may leave empty.
#define OPTIONAL(field) (PAXHAVEN_MEMBER(field).Optional())
/// Another name in content and JSON.
#define KEY(field, key) (PAXHAVEN_MEMBER(field).Key(key))
/// Another name in a database row.
#define COLUMN(field, column) (PAXHAVEN_MEMBER(field).Column(column))
#define UNTRIMMED(field) (PAXHAVEN_MEMBER(field).Untrimmed())
/// A method that an event in a prefab may call. It takes one parameter or none, and is not overloaded.
#define METHOD(name) (type.Method(#name, ::paxhaven::detail::DescribeMethod<ReflectedSelf, &ReflectedSelf::name>()))
/// Lets content write `key: value` to call a setter. The setter runs on the template, so it must set listed fields.
#define SHORTHAND(key, setter) (METHOD(setter).Shorthand(#key))

#define PAXHAVEN_MEMBERS(...)                                   \
    {                                                           \
        static_cast<void>(type);                                \
        __VA_OPT__(PAXHAVEN_RESCAN(PAXHAVEN_EACH(__VA_ARGS__))) \
    }
#define PAXHAVEN_EACH(member, ...) \
    PAXHAVEN_MEMBER(member);       \
    __VA_OPT__(PAXHAVEN_EACH_AGAIN PAXHAVEN_PARENTHESES(__VA_ARGS__))
#define PAXHAVEN_EACH_AGAIN() PAXHAVEN_EACH
#define PAXHAVEN_PARENTHESES ()
#define PAXHAVEN_RESCAN(...) PAXHAVEN_RESCAN_16(PAXHAVEN_RESCAN_16(PAXHAVEN_RESCAN_16(PAXHAVEN_RESCAN_16(__VA_ARGS__))))
#define PAXHAVEN_RESCAN_16(...) PAXHAVEN_RESCAN_4(PAXHAVEN_RESCAN_4(PAXHAVEN_RESCAN_4(PAXHAVEN_RESCAN_4(__VA_ARGS__))))
#define PAXHAVEN_RESCAN_4(...) PAXHAVEN_SAME(PAXHAVEN_SAME(PAXHAVEN_SAME(PAXHAVEN_SAME(__VA_ARGS__))))
#define PAXHAVEN_SAME(...) __VA_ARGS__

// A member in parentheses is already an expression; a bare name is a field.
#define PAXHAVEN_MEMBER(member) PAXHAVEN_SECOND(PAXHAVEN_IF_PARENTHESISED member, PAXHAVEN_FIELD, )(member)
#define PAXHAVEN_IF_PARENTHESISED(...) ~, PAXHAVEN_EXPRESSION
#define PAXHAVEN_SECOND(...) PAXHAVEN_SECOND_OF(__VA_ARGS__)
#define PAXHAVEN_SECOND_OF(first, second, ...) second
#define PAXHAVEN_EXPRESSION(expression) expression
#define PAXHAVEN_FIELD(name) \
    type.Field(#name, ::paxhaven::kValueTypeOf<decltype(ReflectedSelf::name)>, __builtin_offsetof(ReflectedSelf, name))

/// Code that runs once, as the program starts, before `main`. The GNU linker that links `release` puts it beside the
/// static initialisers that the compiler writes, at the front of the program's code (mold leaves it among its file's
/// code). The system maps 64 KB or more of the program around each page that it first runs: with every class's
/// description among the rest of its file's code, the start had mapped 16 of the program's 18 MiB of code before
/// `main`.
#define PAXHAVEN_START_UP_CODE [[gnu::section(".text.startup")]]
#define PAXHAVEN_AT_START(...) \
    [[maybe_unused]] static const auto& PAXHAVEN_JOIN(registeredType, __COUNTER__) = __VA_ARGS__
#define PAXHAVEN_JOIN(a, b) PAXHAVEN_JOIN_EXPANDED(a, b)
#define PAXHAVEN_JOIN_EXPANDED(a, b) a##b

namespace paxhaven::detail {

template <class Class, class Result, class Parameter>
std::decay_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Class, class Result, class Parameter>
std::decay_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);

template <class Self, auto Method>
MethodInfo DescribeMethod() {
    if constexpr (requires { ParameterOf(Method); }) {
        using Parameter = decltype(ParameterOf(Method));
        return {
            .parameter = &kValueTypeOf<Parameter>,
            .makeArgument = [] { return std::shared_ptr<void>(new Parameter()); },
            .invoke =
                [](void* self, const void* argument) {
                    (static_cast<Self*>(self)->*Method)(*static_cast<const Parameter*>(argument));
                },
        };
    } else {
        return {.invoke = [](void* self, const void*) { (static_cast<Self*>(self)->*Method)(); }};
    }
}

}  // namespace paxhaven::detail
