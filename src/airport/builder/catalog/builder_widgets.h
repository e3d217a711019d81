#pragma once

#include "engine/animation/tween.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;

/// Chooses a category, a sub-category or an airline in the catalogue.
class BuilderUIFilterButton final : public BaseButton {
    REFLECTED(BuilderUIFilterButton, BaseButton);

public:
    /// A logo keeps its own colours.
    void SetButton(const Ref<Sprite>& icon, const std::string& text, bool isLogo, Action onClick);
    void ChangeButtonStyle(bool selected);

private:
    void OnClick() override { _onClick(); }

    Ref<Image> _face, _icon;
    Ref<Text> _text;
    Color _normalColor, _selectedColor, _normalContentColor, _selectedContentColor;
    bool _isLogo = false;
    Action _onClick;
};

/// Brings the parts of the catalogue in: the cards from below, the categories from the left, the filters from above.
class UIBuilderAnimations final : public Component {
    REFLECTED(UIBuilderAnimations, Component);

public:
    Tween Open(bool instant);

private:
    Ref<CanvasGroup> _backgroundFade, _filtersCanvasGroup;
    Ref<RectTransform> _scrollRectTransform, _categoriesRectTransform, _filtersRectTransform;
    float _animationDuration = 0.35F, _delay = 0.25F;
    Tween _opening;
};

/// Hands a moving position to the material of its Image, as "_Position", while it plays. The position runs from
/// `_from` to `_to` in `_period` seconds, over and over; with no period it stays where it is.
class HighlightButtonAnimation final : public Behaviour {
    REFLECTED(HighlightButtonAnimation, Behaviour);

public:
    /// Each start sets out from `_from`.
    void HighlightAnimation(bool playAnimation);

private:
    void LateUpdate() override;

    Vector4 _animatedPosition{0};
    Vector4 _from{0}, _to{0};
    float _period = 0;
    bool _playAnimation = false;
    float _elapsed = 0;
};

}  // namespace paxhaven
