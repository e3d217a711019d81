#include "ui/shell/window_header.h"

#include "app/config/config_images.h"
#include "app/config/settings/ui_settings.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/navigation/screen_stack_extensions.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/header_button.h"

namespace paxhaven {

REFLECT(UIWindowHeader, _tabStrip, _currentScreenImage, _title, _buttonStyleSelector);
REFLECT(BackButton, _screenStack, _screenElementsToCloseOnBack);
REFLECT(BackButtonView, _screenStack, _image, _closeSprite, _backSprite);

void UIWindowHeader::Enable(bool enable) {
    GetComponent<Canvas>()->SetEnabled(enable);
}

void UIWindowHeader::UpdateHeaderForWindow(const UIWindow& window) {
    UpdateHeaderButtons(window.AssociatedButton(), window.RelatedHeaderButtons());
    UpdateCurrentScreenIcon(UiIconNamed(window.IconName()));
    if (window.TitleKey().empty()) {
        _title->SetText({});
    } else {
        _title->SetTextKey(window.TitleKey());
    }
}

void UIWindowHeader::UpdateHeaderButtons(const Ref<HeaderButton>& associatedButton,
                                         const std::vector<Ref<HeaderButton>>& headerButtonsToShow) {
    _tabStrip->SetActive(associatedButton || !headerButtonsToShow.empty());
    for (const Ref<HeaderButton>& tab : _tabStrip->GetComponentsInChildren<HeaderButton>(Inactive::Include)) {
        tab->InitializeButtonStyles(_buttonStyleSelector);
        tab->SetShown(std::ranges::count(headerButtonsToShow, tab) > 0);
        tab->SetSelected(tab == associatedButton);
    }
}

void UIWindowHeader::UpdateCurrentScreenIcon(const Ref<Sprite>& icon) {
    _currentScreenImage->SetSprite(icon);
    _currentScreenImage->GetSceneObject().SetActive(static_cast<bool>(icon));
}

void BackButton::OnClick() {
    for (const Ref<ScreenElement>& element : _screenElementsToCloseOnBack) element->Close();
    _screenStack->PopLast();
}

void BackButtonView::OnCreate() {
    ScreenStackExtensions::OpenedScreenCount(_screenStack, {ScreenLayer::SubWindow, ScreenLayer::Window})
        .Subscribe([this](int count) { _image->SetSprite(count > 1 ? _backSprite : _closeSprite); })
        .AddTo(this);
}

}  // namespace paxhaven
