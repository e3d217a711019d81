#pragma once

#include <map>

#include "engine/assets/asset.h"

namespace paxhaven {

ENUM(FontWeight, Regular, SemiBold, Bold);

struct TextStyle {
    REFLECTED(TextStyle);

    float size = 26;
    FontWeight weight = FontWeight::Regular;
    Color color = Color::Black();
    float lineSpacing = 1;
    /// In ems.
    float letterSpacing = 0;
    bool upperCase = false;
    /// Gives all digits one width, so that a counter does not wobble.
    bool tabularFigures = false;
};

/// The named colours and text styles of the interface, from `ui/theme`.
class Theme final : public Asset {
    REFLECTED(Theme, Asset);

public:
    static std::optional<Color> FindColor(std::string_view name);
    /// An unknown name logs an error and gives magenta.
    static Color GetColor(std::string_view name);
    /// Null for an unknown name.
    static const TextStyle* FindTextStyle(std::string_view name);

private:
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, TextStyle, std::less<>> _textStyles;
};

}  // namespace paxhaven
