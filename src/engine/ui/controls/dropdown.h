#pragma once

#include "engine/ui/controls/selectable.h"

namespace paxhaven {

class Text;
class ScrollRect;
class Toggle;

/// Shows one of several texts, and all of them in a list when it is clicked.
class Dropdown : public Selectable, public IPointerClickHandler {
    REFLECTED(Dropdown, Selectable);

public:
    const std::vector<std::string>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& options);
    /// Also goes back to index 0, silently.
    void ClearOptions();

    /// The index of the chosen option. Setting it clamps.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    const Event<int>& OnValueChanged() const { return _onValueChanged; }

    bool IsExpanded() const { return !_items.empty(); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Choose(int index);
    void PlaceList();
    void ScrollToChosen(ScrollRect& scroll) const;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _captionText;
    /// An inactive child that draws above everything, with a scroll rect in it.
    Ref<RectTransform> _list;
    /// Inactive, in that scroll rect's content. It is copied for each option.
    Ref<Toggle> _itemTemplate;
    float _maxListHeight = 460;
    Event<int> _onValueChanged;

    std::vector<Ref<Toggle>> _items;
};

}  // namespace paxhaven
