/*
 * Moves a drawer between its open and closed places and keeps its holder, its toggle's tint and
 * its opened flag in step. ToggleThoughtPanel applies a state, while CloseThoughtPanel only
 * changes the toggle.
 */
#include "ui/simviews/ui_popup_pax_thought_panel.h"

#include "airport/camera/scene_object_focuser.h"
#include "airport/passengers/passenger.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constants/colors.h"

namespace paxhaven {

REFLECT(UIPopupPaxThoughtPanel, panelRectTransform, thoughtsHolder, panelToggle, toggleFeedbackImage,
        METHOD(ToggleThoughtPanel), METHOD(CloseThoughtPanel));
REFLECT(UIPopupPaxThoughtPanelItem, thoughtImage, thoughtText);

void UIPopupPaxThoughtPanel::OnCreate() {
    // Must be read before the drawer first opens: afterwards it would be the open place, and
    // closing would not move the drawer.
    _initialPanelLocalPosition = panelRectTransform->AnchoredPosition();
    // The first filter drops an empty selection before GetComponent is called on it, and the
    // second drops objects that are not passengers.
    SceneObjectFocuser::ObjectSelected()
        .Where([this](const Ref<FocusableSceneObject>& focused) { return focused && panelToggle->IsOn(); })
        .Select([](const Ref<FocusableSceneObject>& focused) { return focused->GetComponent<Passenger>(); })
        .Where([](const Ref<Passenger>& passenger) { return static_cast<bool>(passenger); })
        .Subscribe([this](const Ref<Passenger>& passenger) { UpdateThoughts(passenger); })
        .AddTo(this);
}

void UIPopupPaxThoughtPanel::ToggleThoughtPanel(bool on) {
    thoughtsHolder->SetActive(on);
    panelRectTransform->SetAnchoredPosition(on ? Vector2(0, 0) : _initialPanelLocalPosition);
    toggleFeedbackImage->SetColor(on ? Colors::YellowColor : Color::White());
    _isOpened = on;
}

void UIPopupPaxThoughtPanel::CloseThoughtPanel() {
    // Going through the toggle keeps its own state right, which the selection filter in OnCreate
    // reads.
    panelToggle->SetIsOn(false);
}

void UIPopupPaxThoughtPanel::UpdateThoughts(const Ref<Passenger>&) {}

void UIPopupPaxThoughtPanelItem::SetContent(const PaxSatisfactionEventInfo&) {}

}  // namespace paxhaven
