/*
 * Gives a tab its click action and styles its button as selected or normal. Selecting stores the
 * flag first, so it changes even when there is no selector to take a style from.
 */
#include "ui/widgets/header_button.h"

#include "app/config/settings/ui_settings.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "ui/widgets/badge_notification.h"

namespace paxhaven {

REFLECT(HeaderButton, OPTIONAL(_badgeNotification), OPTIONAL(_customButtonSelector));

void HeaderButton::OnCreate() {
    // A callback set before creation is kept: the default goes in only while no subscription is
    // active.
    if (!_buttonDisposable.IsActive()) SetCallback([this] { SetSelected(true); });
}

void HeaderButton::SetCallback(Action action) {
    _buttonDisposable = GetComponent<Button>()->OnClick().Subscribe([action] {
        // An empty action is accepted and makes a click do nothing.
        if (action) action();
    });
}

void HeaderButton::SetShown(bool shown) {
    GetSceneObject().SetActive(shown);
    if (_badgeNotification) _badgeNotification->Refresh();
}

void HeaderButton::SetSelected(bool selected) {
    _selected = selected;
    const Ref<UIButtonSelector>& styles = _customButtonSelector ? _customButtonSelector : _selector;
    if (!styles) return;
    UserInterfaceUtils::SetButtonState(*GetComponent<Button>(), GetComponentInChildren<Text>(), {},
                                       *(selected ? styles->SelectedStateStyle() : styles->NormalStateStyle()));
}

}  // namespace paxhaven
