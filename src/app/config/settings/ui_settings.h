/*
 * Holds values that style and time the interface: toast timings, the look of popup timers and
 * buttons, and the entries of the shop. The classes are read through const getters and offer no
 * setters. Two of them derive from ServerUpdatableConfig and the others from Asset. The assets
 * refer to one another through Ref: a UIButtonSelector leads to three UIButtonStyle assets, and a
 * ShopCategoryInfo leads to a ShopScreenTypeInfo, which leads to the template of the screen.
 */
#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/assets/assets.h"
#include "shop/model/shop_offer.h"
#include "simulation/aircraft/aircraft_popup_status.h"

namespace paxhaven {

// Used here just as the argument of Ref, so a forward declaration is enough and the header stays
// light.
class Sprite;

/// The timing of the short messages and the toasts, in seconds.
class MicroUIConfig final : public ServerUpdatableConfig {
    REFLECTED(MicroUIConfig, ServerUpdatableConfig);

public:
    float MicroMessageAnimationDuration() const { return _microMessageAnimationDuration; }
    float MicroMessageDisplayTime() const { return _microMessageDisplayTime; }
    float ErrorMicroMessageDisplayTime() const { return _errorMicroMessageDisplayTime; }
    float MicroInfoAnimationDuration() const { return _microInfoAnimationDuration; }
    float MicroInfoDisplayTime() const { return _microInfoDisplayTime; }
    // A count of toasts, not a time in seconds like the durations around it.
    int MicroInfoMaxSimultaneous() const { return _microInfoMaxSimultaneous; }
    /// With more toasts waiting than this, they share MicroInfoDisplayTimeSum.
    int MicroInfoElementsBeforeAccelerating() const { return _microInfoElementsBeforeAccelerating; }
    // A total for the waiting toasts together, whereas MicroInfoDisplayTime is for a single one.
    float MicroInfoDisplayTimeSum() const { return _microInfoDisplayTimeSum; }
    float MicroInfoBuilderAnimationDuration() const { return _microInfoBuilderAnimationDuration; }
    float MicroInfoBuilderDisplayTime() const { return _microInfoBuilderDisplayTime; }
    /// Where a price starts from its building, and how far it then drifts.
    Vector2 MicroInfoBuilderInitialOffset() const { return _microInfoBuilderInitialOffset; }
    Vector2 MicroInfoBuilderEndOffset() const { return _microInfoBuilderEndOffset; }

private:
    // Without initial values these floats would be indeterminate. Zero is a placeholder, not a
    // tuned timing.
    float _microMessageAnimationDuration = 0;
    float _microMessageDisplayTime = 0;
    float _errorMicroMessageDisplayTime = 0;
    float _microInfoAnimationDuration = 0;
    float _microInfoDisplayTime = 0;
    int _microInfoMaxSimultaneous = 0;
    int _microInfoElementsBeforeAccelerating = 0;
    float _microInfoDisplayTimeSum = 0;
    float _microInfoBuilderAnimationDuration = 0;
    float _microInfoBuilderDisplayTime = 0;
    Vector2 _microInfoBuilderInitialOffset{0}, _microInfoBuilderEndOffset{0};
};

// Ties an icon, a title key and the choice to show steps to one AircraftPopupTimerStyleType.
class AircraftPopupTimerStyle final : public ServerUpdatableConfig {
    REFLECTED(AircraftPopupTimerStyle, ServerUpdatableConfig);

public:
    // A path rather than a Ref<Sprite> as in the assets below, so the user of the style has to
    // resolve it.
    const std::string& IconPath() const { return _iconPath; }
    const std::string& TitleKey() const { return _titleKey; }
    bool ShowSteps() const { return _showSteps; }
    AircraftPopupTimerStyleType Type() const { return _type; }

private:
    std::string _iconPath;
    std::string _titleKey;
    bool _showSteps = false;
    AircraftPopupTimerStyleType _type{};
};

// One look of a button. Selectors hold it through Ref, so several states or selectors can point to
// the same style, and a change to it then shows in all of those.
class UIButtonStyle final : public Asset {
    REFLECTED(UIButtonStyle, Asset);

public:
    const Ref<Sprite>& ButtonSprite() const { return _buttonSprite; }
    Color ButtonColor() const { return _buttonColor; }
    Color ButtonTextColor() const { return _buttonTextColor; }

private:
    Ref<Sprite> _buttonSprite;
    Color _buttonColor;
    Color _buttonTextColor;
};

/// The style of a toggle in each of its states.
class UIButtonSelector final : public Asset {
    REFLECTED(UIButtonSelector, Asset);

public:
    const Ref<UIButtonStyle>& NormalStateStyle() const { return _normalStateStyle; }
    const Ref<UIButtonStyle>& SelectedStateStyle() const { return _selectedStateStyle; }
    const Ref<UIButtonStyle>& LockedStateStyle() const { return _lockedStateStyle; }

private:
    Ref<UIButtonStyle> _normalStateStyle;
    Ref<UIButtonStyle> _selectedStateStyle;
    Ref<UIButtonStyle> _lockedStateStyle;
};

ENUM(ShopCategoryType, Content, Currency);

/// The screen of a shop category, and its kind: categories whose screens are of one kind share the screen.
class ShopScreenTypeInfo final : public Asset {
    REFLECTED(ShopScreenTypeInfo, Asset);

public:
    /// A prefab with a ShopBaseScreen.
    const AssetReference<>& ShopScreenTemplate() const { return _shopScreenTemplate; }
    // Has the prefix Get because a member function called ShopScreenType would clash with the enum
    // of that name inside the class.
    ShopScreenType GetShopScreenType() const { return _shopScreenType; }

private:
    AssetReference<> _shopScreenTemplate;
    ShopScreenType _shopScreenType = ShopScreenType::None;
};

class ShopCategoryInfo final : public Asset {
    REFLECTED(ShopCategoryInfo, Asset);

public:
    const Ref<Sprite>& Image() const { return _image; }
    const Ref<Sprite>& Background() const { return _background; }
    /// A file among the bucket's backgrounds; empty for none.
    const std::string& ScreenBackgroundS3Url() const { return _screenBackgroundS3Url; }
    ShopOfferCategory Category() const { return _category; }
    ShopCategoryType Type() const { return _type; }

    // Returned by value and defined out of line, unlike the other getters, so don't take it for a
    // plain read of _title.
    std::string Title() const;
    const Ref<ShopScreenTypeInfo>& GetShopScreenTypeInfo() const { return _shopScreenTypeInfo; }

private:
    Ref<Sprite> _image;
    Ref<Sprite> _background;
    std::string _screenBackgroundS3Url;
    std::string _title;
    ShopOfferCategory _category{};
    // ShopCategoryType has no None, so the default value does not reveal that a type was left
    // unset.
    ShopCategoryType _type{};
    // A reference rather than a copy, so two categories can point to one ShopScreenTypeInfo and so
    // to one screen template.
    Ref<ShopScreenTypeInfo> _shopScreenTypeInfo;
};

}  // namespace paxhaven
