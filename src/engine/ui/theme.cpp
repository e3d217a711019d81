/*
 * Looks up colours and text styles by name in one shared theme, which is fetched on first use and
 * then held. While none is found, lookups come back empty and the next one tries again.
 */
#include "engine/ui/theme.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace paxhaven {
namespace {

Static<Ref<Theme>> current;
const ColorNames themeColors(&Theme::FindColor);

const Theme* Current() {
    if (!*current) *current = Assets::Find<Theme>("ui/theme");
    return current->Get();
}

}  // namespace

REFLECT(TextStyle, size, weight, color, lineSpacing, letterSpacing, upperCase, tabularFigures);
REFLECT(Theme, _colors, _textStyles);

std::optional<Color> Theme::FindColor(std::string_view name) {
    const Theme* theme = Current();
    if (!theme) return std::nullopt;
    // The map's comparison is transparent, so the view is searched for without building a string.
    const auto found = theme->_colors.find(name);
    return found == theme->_colors.end() ? std::nullopt : std::optional(found->second);
}

Color Theme::GetColor(std::string_view name) {
    const std::optional<Color> color = FindColor(name);
    if (!color) Log::Error(fmt::format("The theme has no colour called \"{}\"", name));
    return color.value_or(Color{1, 0, 1, 1});
}

const TextStyle* Theme::FindTextStyle(std::string_view name) {
    const Theme* theme = Current();
    if (!theme) return nullptr;
    const auto found = theme->_textStyles.find(name);
    // The pointer leads into the theme's own map, so it must not outlive the theme or that entry.
    return found == theme->_textStyles.end() ? nullptr : &found->second;
}

}  // namespace paxhaven
