#pragma once

/// Opens a class or struct whose fields are authored, stored or sent. List the fields with REFLECT in its `.cpp`.
/// It adds no data and no virtual function, and leaves the access level as it is.
///
///     class Ramp : public Behaviour {
///         REFLECTED(Ramp, Behaviour);
#define REFLECTED(Class, ...)                                                                          \
    friend struct ::paxhaven::ReflectAccess;                                                           \
    using ReflectedSelf [[maybe_unused]] = Class;                                                      \
    using ReflectedBase [[maybe_unused]] = typename ::paxhaven::detail::BaseOrVoid<__VA_ARGS__>::Type; \
    static void DescribeMembers(::paxhaven::TypeBuilder& type)

namespace paxhaven {

class TypeBuilder;
class TypeInfo;
struct ReflectAccess;

namespace detail {
template <class Base = void>
struct BaseOrVoid {
    using Type = Base;
};
}  // namespace detail

}  // namespace paxhaven
