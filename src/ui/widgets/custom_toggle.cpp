/*
 * Runs a toggle that is drawn from styles, and the group that keeps its toggles exclusive. Clicks
 * and calls meet in SetSelected, which raises the change event, stores the state and redraws. The
 * redraw is also what tells the group about a selected toggle, and the group answers by
 * deselecting the former one. The group must have gathered its toggles through Refresh before this
 * can work.
 */
#include "ui/widgets/custom_toggle.h"

#include "app/config/settings/ui_settings.h"
#include "engine/art/sprite.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

REFLECT(CustomToggle, OPTIONAL(_buttonStyleSelector), OPTIONAL(_selected), _image, OPTIONAL(_iconImage),
        OPTIONAL(_text), _allowDeselect, _onValueChanged, _onSelected);
REFLECT(CustomToggleGroup, OPTIONAL(_firstSelected));

void CustomToggle::OnEnable() {
    Selectable::OnEnable();
    // Catches changes of the interactable state that do not come through SetInteractable.
    ObserveEveryValueChanged([this] { return Interactable(); }).Subscribe([this] { Refresh(); }).AddToOnDisable(this);
}

void CustomToggle::SetSelected(bool value, bool notifyListeners) {
    if (!Interactable()) return;
    // Listeners hear only real changes, while the redraw below happens even for an equal value.
    if (value != _isSelected && notifyListeners) _onValueChanged.Invoke(value);
    _isSelected = value;
    Refresh();
}

void CustomToggle::SetInteractable(bool value) {
    Selectable::SetInteractable(value);
    Refresh();
}

void CustomToggle::OnPointerClick(PointerEvent&) {
    // Unless _allowDeselect is set, a click on the selected toggle does nothing, not even play the
    // sound.
    if (!IsInteractable() || (_isSelected && !_allowDeselect)) return;
    PlaySound();
    SetSelected(!_isSelected, true);
}

void CustomToggle::OnPointerExit(PointerEvent& event) {
    Selectable::OnPointerExit(event);
    // Comes after the base has handled the exit, so the toggle's own look is applied last.
    if (Interactable()) Refresh();
}

void CustomToggle::Refresh() {
    const Ref<UIButtonSelector>& styles = _buttonStyleSelector;
    // Leaves early, so a locked toggle neither reports to its group nor raises _onSelected, even
    // if it is selected.
    if (!Interactable() && styles) return Apply(*styles->LockedStateStyle());
    if (_isSelected && _toggleGroup) _toggleGroup->SetCurrentlySelected(this);
    if (_isSelected && _selected) _image->SetSprite(_selected);
    if (styles) Apply(*(_isSelected ? styles->SelectedStateStyle() : styles->NormalStateStyle()));
    if (_isSelected) _onSelected.Invoke();
}

void CustomToggle::Apply(const UIButtonStyle& style) {
    _image->SetSprite(style.ButtonSprite());
    _image->SetColor(style.ButtonColor());
    if (_iconImage) _iconImage->SetColor(style.ButtonTextColor());
    if (_text) _text->SetColor(style.ButtonTextColor());
}

void CustomToggleGroup::OnStart() {
    // Must come first, because ResetDefaultSelected accepts only a toggle that is already in
    // _toggles.
    Refresh();
    ResetDefaultSelected(false);
}

void CustomToggleGroup::Refresh() {
    _toggles = GetComponentsInChildren<CustomToggle>(Inactive::Include);
    for (const Ref<CustomToggle>& toggle : _toggles) toggle->SetToggleGroup(this);
}

void CustomToggleGroup::ResetDefaultSelected(bool notifyListeners) {
    if (_firstSelected && std::ranges::count(_toggles, _firstSelected) > 0)
        _firstSelected->SetSelected(true, notifyListeners);
}

void CustomToggleGroup::SetCurrentlySelected(const Ref<CustomToggle>& toggle) {
    // A selected toggle reports itself at every redraw, so without the comparison it would
    // deselect itself. The former one redraws as unselected and does not report back, which ends
    // the exchange.
    if (_currentSelectedToggle && _currentSelectedToggle != toggle) _currentSelectedToggle->Deselect();
    _currentSelectedToggle = toggle;
}

void CustomToggleGroup::DeselectEverything() {
    for (const Ref<CustomToggle>& toggle : _toggles) {
        // A toggle may have been destroyed since the last Refresh.
        if (toggle) toggle->Deselect();
    }
}

}  // namespace paxhaven
