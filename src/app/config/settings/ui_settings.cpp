/*
 * Registers the styles and settings of messages, buttons and shop categories with reflection, and
 * translates the shop category's title.
 */
#include "app/config/settings/ui_settings.h"

#include "engine/art/sprite.h"
#include "engine/locale/translations.h"

namespace paxhaven {

REFLECT(MicroUIConfig, _microMessageAnimationDuration, _microMessageDisplayTime, _errorMicroMessageDisplayTime,
        _microInfoAnimationDuration, _microInfoDisplayTime, _microInfoMaxSimultaneous,
        _microInfoElementsBeforeAccelerating, _microInfoDisplayTimeSum, _microInfoBuilderAnimationDuration,
        _microInfoBuilderDisplayTime, _microInfoBuilderInitialOffset, _microInfoBuilderEndOffset);
REFLECT(AircraftPopupTimerStyle, _iconPath, _titleKey, _showSteps, _type);
REFLECT(UIButtonStyle, OPTIONAL(_buttonSprite), _buttonColor, _buttonTextColor);
REFLECT(UIButtonSelector, _normalStateStyle, _selectedStateStyle, _lockedStateStyle);
REFLECT(ShopScreenTypeInfo, _shopScreenTemplate, _shopScreenType);
// The title is listed as it is stored, a translation key, and not as the text that Title()
// returns.
REFLECT(ShopCategoryInfo, _image, _background, OPTIONAL(_screenBackgroundS3Url), _title, _category, _type,
        _shopScreenTypeInfo);

// Looks the key up on every call and caches nothing, so the result is a new string each time and
// the stored key stays unchanged.
std::string ShopCategoryInfo::Title() const {
    return Translations::Translate(_title);
}

}  // namespace paxhaven
