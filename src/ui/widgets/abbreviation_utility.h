#pragma once

#include "foundation/core/asset_singleton.h"

namespace paxhaven {

/// None words the suffix as Literal does.
ENUM(AbbreviationMode, None, Short, Literal);

struct AbbreviationInfo {
    REFLECTED(AbbreviationInfo);

    std::int64_t Threshold = 0;
    std::string Short, Literal;
};

class AbbreviationUtilitySettings final : public AssetSingleton<AbbreviationUtilitySettings> {
    REFLECTED(AbbreviationUtilitySettings, AssetSingleton);
    friend class AbbreviationUtility;

    void CheckContent(ContentCheck& check) const override;

    int _decimals = 2;
    /// Always shows all the decimals.
    bool _padding = false;
    std::string _format = "{0}{1}";
    int _fontSizeOffset = 0;
    /// The suffixes are translation keys.
    bool _localized = false;
    std::vector<AbbreviationInfo> _abbrevations;
};

/// Writes 1,500 as "1.5K". The suffix opens a size tag, which is left open.
class AbbreviationUtility {
public:
    static std::string Format(std::int64_t number, AbbreviationMode mode);
    static std::string Format(std::int64_t number, AbbreviationMode mode, int decimals, std::string_view format);
};

}  // namespace paxhaven
