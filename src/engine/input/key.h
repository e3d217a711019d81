#pragma once

#include <optional>
#include <string_view>

namespace paxhaven {

/// A key by what it means in the player's layout. The left and right twins of a modifier are one key.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Escape, Enter, Tab, Backspace, Delete, Space, BackQuote,
    Left, Right, Up, Down, Home, End,
    Shift, Control, Alt,
    // clang-format on
};

/// The key of that name, spelt as in the enumeration.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace paxhaven
