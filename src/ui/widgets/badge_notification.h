#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class Text;

/// A badge that decides by itself whether it shows. Its object is the badge; the component that holds it calls
/// Refresh when it matters.
class UIBadgeNotification : public Behaviour {
    REFLECTED(UIBadgeNotification, Behaviour);

public:
    virtual void Refresh() = 0;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool visible);
    void SetText(const std::string& text);

protected:
    void OnEnable() override { RegisterListeners(); }
    void OnDisable() override { UnregisterListeners(); }
    virtual void RegisterListeners() {}
    virtual void UnregisterListeners() {}

private:
    Ref<Text> _text;
};

/// The badge of a tab of the windows' header, which refreshes it whenever the tab shows or hides.
class UIWindowHeaderNotification : public UIBadgeNotification {
    REFLECTED(UIWindowHeaderNotification, UIBadgeNotification);
};

}  // namespace paxhaven
