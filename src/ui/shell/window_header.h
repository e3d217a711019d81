#pragma once

#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class HeaderButton;
class Image;
class RectTransform;
class ScreenStack;
class Sprite;
class Text;
class UIButtonSelector;
class UIWindow;

/// The bar that the windows share: the open one's icon and title, and the tabs that lead to its relatives.
class UIWindowHeader final : public Behaviour {
    REFLECTED(UIWindowHeader, Behaviour);

public:
    void Enable(bool enable);
    void UpdateHeaderForWindow(const UIWindow& window);
    void UpdateHeaderButtons(const Ref<HeaderButton>& associatedButton,
                             const std::vector<Ref<HeaderButton>>& headerButtonsToShow);
    void UpdateCurrentScreenIcon(const Ref<Sprite>& icon);

private:
    /// Every HeaderButton under it is a tab. It is as wide as those that show.
    Ref<SceneObject> _tabStrip;
    Ref<Image> _currentScreenImage;
    Ref<Text> _title;
    Ref<UIButtonSelector> _buttonStyleSelector;
};

/// Whether a canvas group over it, up to one that ignores the groups above it, has faded it out.
bool IsFadedOut(const SceneObject& object);
/// The header of the window kit that a screen is made of, where the screen holds its window deeper down, or the bar
/// that the airport's windows share; one that has faded out, as a closing popup's, is left out.
const SceneObject* FindWindowHeader(const SceneObject& screen);
/// Windows, popups and scenes each draw on a canvas of their own, the frontmost sorted last: the header of the
/// frontmost one that shows one, if any does.
Ref<RectTransform> FrontmostWindowHeader();
/// The bars at the top of the windows that show, in screen pixels, which hold their titles, tabs and close buttons:
/// that header, as found, and the bar of a sheet at the screen's foot, as the Build menu's.
std::vector<Rect> WindowHeads(const RectTransform* header);
/// The rows of tabs that show in the window that an object is drawn in, on the same root canvas, in screen pixels:
/// each a row of toggles of which one is on, as the kit's tabs, that name the pages the window turns between.
std::vector<Rect> WindowTabRows(const SceneObject& inWindow);

/// Does what the back key does, after closing the listed screens.
class BackButton final : public BaseButton {
    REFLECTED(BackButton, BaseButton);

    void OnClick() override;

    Ref<ScreenStack> _screenStack;
    std::vector<Ref<ScreenElement>> _screenElementsToCloseOnBack;
};

/// An arrow while there is a window to go back to, else a cross.
class BackButtonView final : public Behaviour {
    REFLECTED(BackButtonView, Behaviour);

    void OnCreate() override;

    Ref<ScreenStack> _screenStack;
    Ref<Image> _image;
    Ref<Sprite> _closeSprite, _backSprite;
};

}  // namespace paxhaven
