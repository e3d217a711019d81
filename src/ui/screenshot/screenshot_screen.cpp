/*
 * Handles two button clicks: one has the UI manager open the screenshot screen, the other closes
 * the screen element assigned to it.
 */
#include "ui/screenshot/screenshot_screen.h"

#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(UIScreenshotScreen);
REFLECT(OpenScreenshotScreenButton);
REFLECT(ScreenshotBackButton, _screenshotScreenElement);

void OpenScreenshotScreenButton::OnClick() {
    UIManager::Instance()->OpenScreenshotScreen(false);
}

void ScreenshotBackButton::OnClick() {
    _screenshotScreenElement->Close();
}

}  // namespace paxhaven
