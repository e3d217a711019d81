/*
 * Styles the tabs and filters of the catalogue, passes on their clicks and slides its panels in. A
 * tab or filter is set up first, which subscribes its click and stores the colours or styles that
 * later restyling depends on. The buttons don't decide what is selected: their owner tells them,
 * through CheckSelectedStyle for tabs and ChangeButtonStyle for filters. The opening animation is
 * separate and remembers only its last sequence.
 */
#include "airport/builder/catalog/builder_widgets.h"

#include "airport/buildables/buildable_extensions.h"
#include "app/config/airlines/airline.h"
#include "app/config/settings/ui_settings.h"
#include "engine/animation/ui_tweens.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

REFLECT(BuilderUICategoryButton, categoryImage, categoryText, button, _selectedSprite, _disabledSprite, _normalSprite,
        _disabledColor);
REFLECT(BuilderUISubCategoryButton, subCategoryImage, button, buttonSelector);
REFLECT(UIBuilderAnimations, _backgroundFade, _filtersCanvasGroup, _scrollRectTransform, _categoriesRectTransform,
        _filtersRectTransform, _animationDuration, _delay);

void BuilderUICategoryButton::SetButton(BuildableCategory category, Action onClick, bool unavailableCategory) {
    _associatedBuildableCategory.SetValue(category);
    categoryImage->SetSprite(BuildableHelpers::GetIcon(category));
    categoryText->SetText(EnumHelper::ToLocalizedString(category));
    // Each call adds a subscription, so a tab is set up once: a second call would leave both
    // actions running on a click.
    button->OnClick().Subscribe(std::move(onClick)).AddTo(this);
    KeepPressedColor();
    SetButtonInteractable(!unavailableCategory);
}

void BuilderUICategoryButton::SetCallback(Action onClick) {
    button->OnClick().Subscribe(std::move(onClick)).AddTo(this);
    KeepPressedColor();
    SetButtonInteractable(true);
}

void BuilderUICategoryButton::KeepPressedColor() {
    // Has to be read before CheckSelectedStyle first runs, since that overwrites the pressed
    // colour with white on the selected tab.
    _onPressColor = button->Colors().pressedColor;
}

Ref<Image> BuilderUICategoryButton::Face() const {
    // The looks are swapped by sprite, so the button's target graphic has to be an Image.
    return button->TargetGraphic().As<Image>();
}

void BuilderUICategoryButton::SetButtonInteractable(bool interactable) {
    button->SetInteractable(interactable);
    // Switching a tab on gives it the normal look, even if it was selected; the next
    // CheckSelectedStyle brings the selected look back.
    Face()->SetSprite(interactable ? _normalSprite : _disabledSprite);
    const Color content = interactable ? Color::White() : _disabledColor;
    categoryImage->SetColor(content);
    categoryText->SetColor(content);
}

void BuilderUICategoryButton::CheckSelectedStyle(BuildableCategory selected) {
    const bool isSelected = selected == _associatedBuildableCategory.Value();
    // This is a copy, so the changed colours have to be set on the button again to take effect.
    ColorBlock colors = button->Colors();
    colors.pressedColor = isSelected ? Color::White() : _onPressColor;
    button->SetColors(colors);
    // A tab that is switched off keeps looking so, or it would read as one that does nothing.
    if (!isSelected && !button->Interactable()) return SetButtonInteractable(false);
    Face()->SetSprite(isSelected ? _selectedSprite : _normalSprite);
    const Color content = isSelected ? kSelectedColor : Color::White();
    categoryText->SetColor(content);
    categoryImage->SetColor(content);
}

void BuilderUISubCategoryButton::SetButton(BuildableSubCategory subCategory, const Ref<Sprite>& sprite,
                                           Action onClick) {
    SubCategory = subCategory;
    subCategoryImage->SetSprite(sprite);
    TakeStyles();
    Listen(std::move(onClick));
}

void BuilderUISubCategoryButton::SetButton(const Ref<class Airline>& airline,
                                           Function<void(const Ref<BuilderUISubCategoryButton>&)> onClick) {
    Airline = airline;
    SubCategory = BuildableSubCategory::None;
    subCategoryImage->SetSprite(airline->GetLogoSmall());
    _isLogo = true;
    TakeStyles();
    // Wraps the handler so that it receives this button and can read the airline from it. The
    // subscription is tied to the button, as is the captured pointer.
    Listen([this, onClick = std::move(onClick)] { onClick(Ref<BuilderUISubCategoryButton>(this)); });
}

// ChangeButtonStyle dereferences both styles, so the set-up has to come before the first
// highlight.
void BuilderUISubCategoryButton::TakeStyles() {
    _selectedStateStyle = buttonSelector->SelectedStateStyle();
    _normalStateStyle = buttonSelector->NormalStateStyle();
}

void BuilderUISubCategoryButton::Listen(Action onClick) {
    button->OnClick().Subscribe(std::move(onClick)).AddTo(this);
}

void BuilderUISubCategoryButton::ChangeButtonStyle(bool selected) {
    if (!button->Interactable()) return;
    const UIButtonStyle& style = *(selected ? _selectedStateStyle : _normalStateStyle);
    button->TargetGraphic()->SetColor(style.ButtonColor());
    // A logo keeps its own colours; an icon takes the style's ink, to read on the face.
    subCategoryImage->SetColor(_isLogo ? Color::White() : style.ButtonTextColor());
}

Tween UIBuilderAnimations::Open(bool instant) {
    // An opening that is cut short must leave everything in its place.
    _opening.Complete();
    const Sequence opening = Sequence::Create(this);
    const auto slideIn = [&](const Ref<RectTransform>& part, Vector2 side) {
        // The resting place is read from the part itself. That works only because the previous
        // opening was completed above: read in the middle of a slide, a halfway point would become
        // the new resting place.
        const Vector2 place = part->AnchoredPosition();
        // Moves the part out by its own size before it slides back. A part 400 high that rests at
        // y = 0, with side {0, -1}, starts at y = -400.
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
    // Kept so that the next opening can complete this one first.
    return _opening = opening;
}

}  // namespace paxhaven
