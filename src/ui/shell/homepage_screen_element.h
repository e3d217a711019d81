#pragma once

#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

/// The HUD's screen. Besides a window above it, a scene that stands in front of the airport, such as the profile and
/// settings, hides it, for that scene's frame does not cover the HUD's bars. It keeps its entry in the stack meanwhile,
/// so that it shows again whichever way the scene goes: its close button, the back key, all the screens closed at
/// once, or another screen taking its place.
class HomepageScreenElement final : public ScreenElement {
    REFLECTED(HomepageScreenElement, ScreenElement);

protected:
    bool IsUncovered() const override;
};

}  // namespace paxhaven
