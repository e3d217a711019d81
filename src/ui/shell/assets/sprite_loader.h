#pragma once

#include "engine/assets/assets.h"
#include "engine/tasks/task.h"

namespace paxhaven {

class Sprite;

/// Finds sprites, and never throws: a missing one is an empty reference.
class SpriteLoader {
public:
    struct SheetNames {
        static constexpr const char* AirlineLogos = "A_AirlineLogos";
        static constexpr const char* Common = "A_UI_Common";
        static constexpr const char* Icons = "A_UI_Icons";
        static constexpr const char* BigIcons = "A_UI_BigIcons";
        static constexpr const char* Achievements = "A_UI_AchievementIcons";
    };
    struct Label {
        static constexpr const char* LogoSmall = "LogoSmall";
        static constexpr const char* LogoTransparent = "LogoTransparent";
    };

    /// Loads the sheets labelled "SpriteSheet", so that no screen has to wait for one.
    static Task<> PreloadSheets();

    /// The cheap way, for list items. Only a missing sheet is logged.
    static Ref<Sprite> LoadFromSheet(std::string_view address, std::string_view sheetName);
    /// Logs nothing.
    static Ref<Sprite> LoadFromSheet(const AssetReference<Sprite>& reference);
    /// These log a missing sprite; an empty id is none.
    static Ref<Sprite> Load(std::string_view spriteId);
    static Ref<Sprite> Load(std::string_view spriteId, const std::string& label);
    static Ref<Sprite> LoadSingle(const AssetReference<Sprite>& reference);
};

}  // namespace paxhaven
