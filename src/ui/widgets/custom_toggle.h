#pragma once

#include "engine/scene/event.h"
#include "engine/ui/controls/selectable.h"

namespace paxhaven {

class CustomToggleGroup;
class Image;
class Sprite;
class Text;
class UIButtonSelector;
class UIButtonStyle;

/// A two-state control that is drawn from a UIButtonSelector.
class CustomToggle : public Selectable, public IPointerClickHandler {
    REFLECTED(CustomToggle, Selectable);

public:
    bool Selected() const { return _isSelected; }
    /// Ignored while it is not interactable.
    void SetSelected(bool value, bool notifyListeners);
    void SetInteractable(bool value);
    void Deselect() { SetSelected(false, true); }
    void SetToggleGroup(const Ref<CustomToggleGroup>& group) { _toggleGroup = group; }

    /// Comes before Selected changes.
    const Event<bool>& OnValueChanged() const { return _onValueChanged; }
    /// Comes at every redraw while it is selected, not only at the change.
    const Event<>& OnSelected() const { return _onSelected; }

    void OnPointerClick(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void Refresh();
    void Apply(const UIButtonStyle& style);

    Ref<UIButtonSelector> _buttonStyleSelector;
    Ref<Sprite> _selected;
    Ref<Image> _image, _iconImage;
    Ref<Text> _text;
    bool _allowDeselect = false;
    Event<bool> _onValueChanged;
    Event<> _onSelected;
    Ref<CustomToggleGroup> _toggleGroup;
    bool _isSelected = false;
};

/// At most one of the CustomToggles below it is selected.
class CustomToggleGroup : public Behaviour {
    REFLECTED(CustomToggleGroup, Behaviour);

public:
    /// Call it after adding toggles.
    void Refresh();
    void ResetDefaultSelected(bool notifyListeners);
    /// Also while none is selected yet.
    bool IsDefaultSelected() const { return !_currentSelectedToggle || _currentSelectedToggle == _firstSelected; }
    void SetCurrentlySelected(const Ref<CustomToggle>& toggle);
    void DeselectEverything();

protected:
    void OnStart() override;

private:
    Ref<CustomToggle> _firstSelected, _currentSelectedToggle;
    std::vector<Ref<CustomToggle>> _toggles;
};

}  // namespace paxhaven
