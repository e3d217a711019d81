#include "ui/widgets/mail_to_support.h"

#include <gmock/gmock.h>

#include "engine/input/desktop.h"
#include "engine/render/graphics.h"
#include "engine/render/window.h"
#include "foundation/device/device_info.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

using MailToSupportTest = RunningGameTest;

// Support reads on which machine and graphics device the game ran, beside the game's version and the player's id.
TEST_F(MailToSupportTest, AReportNamesTheMachineAndItsGraphicsDevice) {
    Boot();
    Window::EnsureContext();
    ASSERT_FALSE(Graphics::DeviceName().empty());
    MailToSupport::ReportIssue("General Issue");
    const std::string device =
        MailToSupport::EscapeURL("\nDevice: " + EngineUtils::DeviceModel() + " | " + Graphics::DeviceName() + "\n");
    EXPECT_THAT(Browser::LastUrl(), testing::HasSubstr(device));
    EXPECT_THAT(Browser::LastUrl(), testing::HasSubstr(MailToSupport::EscapeURL("General Issue")));
}

}  // namespace
}  // namespace paxhaven
