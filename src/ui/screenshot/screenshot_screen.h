#pragma once

#include "ui/shell/ui_screen.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

/// Leaves the scene to itself, for a photograph: only its way back shows.
class UIScreenshotScreen final : public UIWindow {
    REFLECTED(UIScreenshotScreen, UIWindow);
};

class OpenScreenshotScreenButton final : public ObservableButton {
    REFLECTED(OpenScreenshotScreenButton, ObservableButton);

    void OnClick() override;
};

class ScreenshotBackButton final : public ObservableButton {
    REFLECTED(ScreenshotBackButton, ObservableButton);

    void OnClick() override;

    Ref<ScreenElement> _screenshotScreenElement;
};

}  // namespace paxhaven
