#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/art/sprite.h"

namespace paxhaven {

/// Sprites that were baked together, and share textures. Its address is its name: "A_UI_Icons".
class SpriteSheet final : public Asset {
    REFLECTED(SpriteSheet, Asset);

public:
    explicit SpriteSheet(std::string name) : _sheet(std::move(name)) {}

    /// The names of the sheets that have this label, in order.
    static std::vector<std::string> NamesWithLabel(std::string_view label);

    /// By a name in any sheet, or by "sheet/name". Empty when there is none.
    static Ref<Sprite> FindSprite(std::string_view address);

    /// Empty when the sheet has no such sprite.
    Ref<Sprite> GetSprite(std::string_view name) const;
    std::vector<std::string> SpriteNames() const;

private:
    std::string _sheet;
};

}  // namespace paxhaven
