#pragma once

#include "engine/ui/rect_transform.h"

namespace paxhaven {

class UIButtonSelector;
class UIWindowHeaderNotification;

/// A tab of a header, on a Button.
class HeaderButton : public UiBehaviour {
    REFLECTED(HeaderButton, UiBehaviour);

public:
    /// Replaces what a click does, which at first is to select it.
    void SetCallback(Action action);
    /// Its own selector, if it has one, wins.
    void InitializeButtonStyles(const Ref<UIButtonSelector>& selector) { _selector = selector; }
    float GetButtonWidth() const { return GetRectTransform().SizeDelta().x; }
    /// Shows or hides its object.
    virtual void SetShown(bool shown);
    void SetSelected(bool selected);
    /// The tab of the window that is open: a tap on it changes nothing.
    bool IsSelected() const { return _selected; }

protected:
    void OnCreate() override;

private:
    Ref<UIWindowHeaderNotification> _badgeNotification;
    Ref<UIButtonSelector> _customButtonSelector, _selector;
    Subscription _buttonDisposable;
    bool _selected = false;
};

}  // namespace paxhaven
