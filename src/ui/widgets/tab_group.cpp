/*
 * Keeps one tab of a group selected, with its page shown and the previous one hidden. A toggle
 * that turns on leads through the subscription of OnStart to Select, which calls SetTabState for
 * the old tab and then the new one. The style setter works on its own while enabled, and chooses a
 * style from the toggle's value and whether it can be used.
 */
#include "ui/widgets/tab_group.h"

#include "app/config/settings/ui_settings.h"
#include "engine/core/log.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/navigation/ui_utils.h"

namespace paxhaven {

REFLECT(ToggleStyleSetter, OPTIONAL(_background), OPTIONAL(_icon), OPTIONAL(_text), _style, _bonusImages);
REFLECT(TabToggle);
REFLECT(TabPair, tab, target);
REFLECT(TabGroup, _tabPairs, OPTIONAL(_firstSelectedTab));

void ToggleStyleSetter::OnEnable() {
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    toggle->OnValueChanged().Subscribe([this](bool isOn) { UpdateStyle(isOn); }).AddToOnDisable(this);
    // Watched apart from the value, because the locked style takes precedence over both the
    // selected and the normal one.
    ObserveEveryValueChanged([toggle] {
        return toggle->Interactable();
    }).Subscribe([this] {
          Refresh();
      }).AddToOnDisable(this);
}

void ToggleStyleSetter::UpdateStyle(bool isOn) {
    if (!GetComponent<Toggle>()->Interactable()) return ApplyStyle(_style->LockedStateStyle());
    ApplyStyle(isOn ? _style->SelectedStateStyle() : _style->NormalStateStyle());
}

void ToggleStyleSetter::ApplyStyle(const Ref<UIButtonStyle>& style) {
    // Recorded even when null; the graphics then keep the look of the style before.
    _currentStyle = style;
    if (!style) return;
    if (_background) {
        _background->SetSprite(style->ButtonSprite());
        _background->SetColor(style->ButtonColor());
    }
    if (_icon) _icon->SetColor(style->ButtonTextColor());
    if (_text) _text->SetColor(style->ButtonTextColor());
    for (const Ref<Image>& image : _bonusImages) image->SetColor(style->ButtonTextColor());
}

void TabGroup::OnStart() {
    for (const TabPair& pair : _tabPairs)
        pair.tab->GetToggle()->OnValueChanged().WhereTrue().Subscribe([this, pair] { Select(pair); }).AddTo(this);
    ResetTabs();
}

void TabGroup::ResetTabs() {
    for (int index = 0; index < std::ssize(_tabPairs); ++index) SetTabState(index, false);
    // The selection is forced because this tab may already be the current one and has just been
    // turned off above. A first tab from outside the group is logged and replaced by tab 0.
    if (!_tabPairs.empty() && _firstSelectedTab) Select(FindTabIndex(_firstSelectedTab).value_or(0), true);
}

void TabGroup::Select(int index, bool force) {
    // Before the first selection `_currentTabIndex` is empty and equals no index, so that
    // selection passes.
    if (!force && index == _currentTabIndex) return;
    if (_currentTabIndex) SetTabState(*_currentTabIndex, false);
    _currentTabIndex = index;
    SetTabState(index, true);
}

void TabGroup::Select(const TabPair& pair) {
    if (const auto index = FindTabIndex(pair.tab)) Select(*index, false);
}

void TabGroup::SetTabCallback(int index, Function<void(bool)> callback) {
    if (const TabPair* pair = GetPairAt(index))
        pair->tab->GetToggle()->OnValueChanged().Subscribe([callback](bool on) { callback(on); }).AddTo(this);
}

const TabPair* TabGroup::GetPairAt(int index) const {
    return index >= 0 && index < std::ssize(_tabPairs) ? &_tabPairs[static_cast<std::size_t>(index)] : nullptr;
}

std::optional<int> TabGroup::FindTabIndex(const Ref<TabToggle>& tab) const {
    const auto found = std::ranges::find(_tabPairs, tab, &TabPair::tab);
    if (found != _tabPairs.end()) return static_cast<int>(found - _tabPairs.begin());
    Log::Error("Tab " + tab->GetSceneObject().Name() + " does not belong to tab group " + GetSceneObject().Name());
    return std::nullopt;
}

void TabGroup::SetTabState(int index, bool on) {
    const TabPair* pair = GetPairAt(index);
    if (!pair || !pair->tab || !pair->target) return;
    Canvases::SetActive(pair->target, on);
    // Set silently, since a notified change to on would come back into Select through OnStart's
    // subscription. The style setter listens to the same notification, so it is updated by hand
    // below.
    pair->tab->GetToggle()->SetIsOnWithoutNotify(on);
    if (const auto style = pair->tab->Style()) style->UpdateStyle(on);
}

}  // namespace paxhaven
