#include "airport/builder/catalog/builder_widgets.h"

#include <cmath>

#include "engine/animation/ui_tweens.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

REFLECT(BuilderUIFilterButton, _face, _icon, OPTIONAL(_text), _normalColor, _selectedColor, _normalContentColor,
        _selectedContentColor);
REFLECT(UIBuilderAnimations, _backgroundFade, _filtersCanvasGroup, _scrollRectTransform, _categoriesRectTransform,
        _filtersRectTransform, _animationDuration, _delay);
REFLECT(HighlightButtonAnimation, _animatedPosition, _from, _to, _period, _playAnimation);

void BuilderUIFilterButton::SetButton(const Ref<Sprite>& icon, const std::string& text, bool isLogo, Action onClick) {
    _icon->SetSprite(icon);
    if (_text) _text->SetText(text);
    _isLogo = isLogo;
    _onClick = std::move(onClick);
    ChangeButtonStyle(false);
}

void BuilderUIFilterButton::ChangeButtonStyle(bool selected) {
    const Color content = selected ? _selectedContentColor : _normalContentColor;
    _face->SetColor(selected ? _selectedColor : _normalColor);
    _icon->SetColor(_isLogo ? Color::White() : content);
    if (_text) _text->SetColor(content);
}

Tween UIBuilderAnimations::Open(bool instant) {
    // An opening that is cut short must leave everything in its place.
    _opening.Complete();
    const Sequence opening = Sequence::Create(this);
    const auto slideIn = [&](const Ref<RectTransform>& part, Vector2 side) {
        const Vector2 place = part->AnchoredPosition();
        part->SetAnchoredPosition(place + side * part->Size());
        opening.Insert(_delay, TweenAnchoredPosition(part, place, instant ? 0 : _animationDuration));
    };
    slideIn(_scrollRectTransform, {0, -1});
    slideIn(_categoriesRectTransform, {-1, 0});
    slideIn(_filtersRectTransform, {0, 1});
    for (const Ref<CanvasGroup>& group : {_backgroundFade, _filtersCanvasGroup}) {
        group->SetAlpha(0);
        opening.Insert(_delay, TweenAlpha(group, 1, _animationDuration));
    }
    return _opening = opening;
}

void HighlightButtonAnimation::HighlightAnimation(bool playAnimation) {
    if (playAnimation && !_playAnimation) _elapsed = 0;
    _playAnimation = playAnimation;
}

void HighlightButtonAnimation::LateUpdate() {
    if (!_playAnimation) return;
    if (_period > 0) {
        _elapsed = std::fmod(_elapsed + Time::UnscaledDeltaTime(), _period);
        _animatedPosition = Lerp(_from, _to, _elapsed / _period);
    }
    GetComponent<Image>()->Values().SetVector("_Position", _animatedPosition);
}

}  // namespace paxhaven
