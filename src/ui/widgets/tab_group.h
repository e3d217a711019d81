#pragma once

#include "engine/ui/controls/toggle.h"

namespace paxhaven {

class CanvasGroup;
class Image;
class Text;
class UIButtonSelector;
class UIButtonStyle;

/// Draws the Toggle of its object from a UIButtonSelector.
class ToggleStyleSetter : public Behaviour {
    REFLECTED(ToggleStyleSetter, Behaviour);

public:
    const Ref<Image>& Icon() const { return _icon; }
    const Ref<UIButtonSelector>& Style() const { return _style; }
    const Ref<UIButtonStyle>& CurrentStyle() const { return _currentStyle; }
    virtual void UpdateStyle(bool isOn);
    void Refresh() { UpdateStyle(GetComponent<Toggle>()->IsOn()); }

protected:
    void OnEnable() override;
    void ApplyStyle(const Ref<UIButtonStyle>& style);

private:
    Ref<Image> _background, _icon;
    Ref<Text> _text;
    Ref<UIButtonSelector> _style;
    std::vector<Ref<Image>> _bonusImages;
    Ref<UIButtonStyle> _currentStyle;
};

class TabToggle final : public Behaviour {
    REFLECTED(TabToggle, Behaviour);

public:
    Ref<Toggle> GetToggle() const { return GetComponent<Toggle>(); }
    /// Empty on a tab of the kit, which colours itself.
    Ref<ToggleStyleSetter> Style() const { return GetComponent<ToggleStyleSetter>(); }
};

struct TabPair {
    REFLECTED(TabPair);

    Ref<TabToggle> tab;
    Ref<CanvasGroup> target;
};

/// Shows the page of the selected tab, and hides the others.
class TabGroup : public Behaviour {
    REFLECTED(TabGroup, Behaviour);

public:
    void Select(int index, bool force);
    virtual void Select(const TabPair& pair);
    void SetTabCallback(int index, Function<void(bool)> callback);
    /// Null when there is none.
    const TabPair* GetPairAt(int index) const;
    /// Logs a tab of another group.
    std::optional<int> FindTabIndex(const Ref<TabToggle>& tab) const;

protected:
    void OnStart() override;
    void ResetTabs();

private:
    void SetTabState(int index, bool on);

    std::vector<TabPair> _tabPairs;
    Ref<TabToggle> _firstSelectedTab;
    std::optional<int> _currentTabIndex;
};

}  // namespace paxhaven
