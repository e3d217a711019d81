#pragma once

#include "engine/reflect/codec.h"

namespace paxhaven {

/// Whether content can write a value of this type. A variable of any other type has no initial value.
template <class T>
inline constexpr bool kAuthorable = requires { sizeof(Codec<T>); };
template <class T>
inline constexpr bool kAuthorable<std::optional<T>> = kAuthorable<T>;
template <class T>
inline constexpr bool kAuthorable<std::vector<T>> = kAuthorable<T>;
template <class T>
inline constexpr bool kAuthorable<Ptr<T>> = Reflected<T>;

}  // namespace paxhaven
