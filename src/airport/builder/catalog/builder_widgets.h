#pragma once

#include "app/config/buildables/buildable_category.h"
#include "engine/animation/tween.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Airline;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
class UIButtonSelector;
class UIButtonStyle;

/// A tab of the catalogue: one category, or the airlines' own buildables. Its face is a sprite for each of its looks.
class BuilderUICategoryButton final : public Behaviour {
    REFLECTED(BuilderUICategoryButton, Behaviour);

public:
    /// The icon and the name of the selected tab.
    static constexpr Color kSelectedColor{1, 235.0F / 255, 4.0F / 255, 1};

    /// None until it is set up, and for the airlines' tab.
    ReadOnlyReactiveProperty<BuildableCategory> AssociatedBuildableCategory() const {
        return _associatedBuildableCategory;
    }
    const Ref<Button>& GetButton() const { return button; }

    /// An unavailable category shows, switched off.
    void SetButton(BuildableCategory category, Action onClick, bool unavailableCategory);
    /// The airlines' tab: its icon and its name are its prefab's.
    void SetCallback(Action onClick);
    void SetButtonInteractable(bool interactable);
    /// Selected when that is its own category.
    void CheckSelectedStyle(BuildableCategory selected);

private:
    /// Remembers the face's pressed tint, which a selected tab gives up.
    void KeepPressedColor();
    Ref<Image> Face() const;

    Ref<Image> categoryImage;
    Ref<Text> categoryText;
    Ref<Button> button;
    Ref<Sprite> _selectedSprite, _disabledSprite, _normalSprite;
    ReactiveProperty<BuildableCategory> _associatedBuildableCategory{BuildableCategory::None};
    Color _onPressColor = Color::White();
    Color _disabledColor = Color::White().WithAlpha(0.5F);
};

/// A filter of the catalogue's tab: a sub-category, or one airline of the airlines' tab.
class BuilderUISubCategoryButton final : public Behaviour {
    REFLECTED(BuilderUISubCategoryButton, Behaviour);

public:
    BuildableSubCategory SubCategory = BuildableSubCategory::None;
    /// Only on an airline's filter.
    Ref<Airline> Airline;

    const Ref<Button>& GetButton() const { return button; }
    void SetButton(BuildableSubCategory subCategory, const Ref<Sprite>& sprite, Action onClick);
    /// Shows the airline's logo, in its own colours.
    void SetButton(const Ref<class Airline>& airline, Function<void(const Ref<BuilderUISubCategoryButton>&)> onClick);
    /// A filter that is switched off keeps its look.
    void ChangeButtonStyle(bool selected);

private:
    void TakeStyles();
    void Listen(Action onClick);

    Ref<Image> subCategoryImage;
    Ref<Button> button;
    Ref<UIButtonSelector> buttonSelector;
    Ref<UIButtonStyle> _selectedStateStyle, _normalStateStyle;
    bool _isLogo = false;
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

}  // namespace paxhaven
