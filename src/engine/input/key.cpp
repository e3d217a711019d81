/*
 * Maps a key's name to its enumerator, by arithmetic for the capital letters and by a table for
 * the rest; an unknown name gives nothing.
 */
#include "engine/input/key.h"

namespace paxhaven {

std::optional<Key> KeyNamed(std::string_view name) {
    // Relies on A to Z opening the enumeration in order: "C" gives 2, which is `Key::C`.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<Key>(name[0] - 'A');

    // A new key that is not a letter needs an entry here to be found by name.
    static constexpr std::pair<std::string_view, Key> kNames[] = {
        {"Escape", Key::Escape},
        {"Enter", Key::Enter},
        {"Tab", Key::Tab},
        {"Backspace", Key::Backspace},
        {"Delete", Key::Delete},
        {"Space", Key::Space},
        {"BackQuote", Key::BackQuote},
        {"Left", Key::Left},
        {"Right", Key::Right},
        {"Up", Key::Up},
        {"Down", Key::Down},
        {"Home", Key::Home},
        {"End", Key::End},
        {"Shift", Key::Shift},
        {"Control", Key::Control},
        {"Alt", Key::Alt},
    };
    for (const auto& [keyName, key] : kNames)
        if (keyName == name) return key;
    return std::nullopt;
}

}  // namespace paxhaven
