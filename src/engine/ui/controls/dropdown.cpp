/*
 * Keeps option texts and a chosen index, shows the chosen text as the caption and opens a list
 * with one toggle for each option. A click leads to Show, which copies the template into _items; a
 * change of a toggle leads through Choose to SetValue. A filled _items also means that the list is
 * open, so the methods that change the options hide the list first and no toggle keeps a stale
 * index. Placing the list comes last, since it measures the finished items.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/ui_layout.h"

namespace paxhaven {

REFLECT(Dropdown, _options, _value, _captionText, _list, _itemTemplate, _maxListHeight, _onValueChanged, METHOD(Hide));

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    Hide();
    _options.insert(_options.end(), options.begin(), options.end());
    SetValueWithoutNotify(_value);
}

void Dropdown::ClearOptions() {
    Hide();
    _options.clear();
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compares clamped values: with three options and index 2 chosen, SetValue(7) stays at 2 and
    // raises nothing.
    if (_value != before) _onValueChanged.Invoke(int{_value});
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The order of min and max matters: without options the min gives -1, and the max then lifts
    // it to 0.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    _captionText->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Show() {
    if (IsExpanded() || _options.empty() || !IsInteractable()) return;
    for (int index = 0; index < std::ssize(_options); ++index) {
        const Ref<Toggle> item = Instantiate(_itemTemplate, _itemTemplate->GetSceneObject().Parent());
        item->GetComponentInChildren<Text>(Inactive::Include)->SetText(_options[index]);
        item->SetIsOnWithoutNotify(index == _value);
        item->GetSceneObject().SetActive(true);
        item->OnValueChanged().Subscribe([this, index] { Choose(index); }).AddTo(item);
        _items.push_back(item);
    }
    _list->GetSceneObject().SetActive(true);
    PlaceList();
}

void Dropdown::Hide() {
    _list->GetSceneObject().SetActive(false);
    // _items is emptied before the loop, so IsExpanded is already false while the toggles go.
    for (const Ref<Toggle>& item : std::exchange(_items, {})) {
        if (!item) continue;
        item->GetSceneObject().SetActive(false);
        Destroy(&item->GetSceneObject());
    }
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (!IsInteractable() || (event.pressHit && event.pressHit->IsChildOf(_list))) return;
    PlaySound();
    Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::Choose(int index) {
    // Closing first lets the listeners of the new value find the list closed.
    Hide();
    SetValue(index);
}

void Dropdown::PlaceList() {
    UiLayout::RebuildPending();
    const Ref<ScrollRect> scroll = _list->GetComponentInChildren<ScrollRect>();
    const float frame = _list->Size().y - scroll->Viewport()->Size().y;
    // A list of 200 around a viewport of 180 has a frame of 20, so content of 300 asks for 320,
    // and content of 600 is cut to 460 by the default limit.
    const float height = std::min(scroll->Content()->Size().y + frame, _maxListHeight);

    const bool below = GetTransform().TransformPoint({0, GetRectTransform().GetRect().y - height, 0}).y > 0;
    const float edge = below ? 0 : 1;
    // The sign depends on the side chosen last time, so only the size of the gap is carried over.
    const float gap = std::abs(_list->AnchoredPosition().y);
    _list->SetAnchorMin({0, edge});
    _list->SetAnchorMax({1, edge});
    _list->SetPivot({0.5F, 1 - edge});
    _list->SetAnchoredPosition({0, below ? -gap : gap});
    _list->SetSizeDelta({0, height});
    ScrollToChosen(*scroll);
}

// As little as it takes to show the chosen option whole: from the top if it is in view there, else from the chosen
// option itself, unless the end of the list comes first.
void Dropdown::ScrollToChosen(ScrollRect& scroll) const {
    UiLayout::RebuildPending();
    const Rect content = scroll.Content()->WorldRect();
    const float range = scroll.Content()->Size().y - scroll.Viewport()->Size().y;
    if (range <= 0 || content.height <= 0 || _items.empty()) return scroll.SetVerticalNormalizedPosition(1);
    const float scale = content.height / scroll.Content()->Size().y;
    const Rect chosen = _items[_value]->GetRectTransform().WorldRect();
    const float top = (content.Max().y - chosen.Max().y) / scale;
    const float bottom = top + chosen.height / scale;
    const float shift = bottom <= scroll.Viewport()->Size().y ? 0 : std::min(top, range);
    // With content of 1000 and a viewport of 440 the range is 560. An option from 420 to 480 does
    // not fit from the top, so the shift is 420 and the position 0.25.
    scroll.SetVerticalNormalizedPosition(1 - shift / range);
}

}  // namespace paxhaven
