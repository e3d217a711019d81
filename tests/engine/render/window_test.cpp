#include <cstdlib>

#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

/// A window of the offscreen video driver, which the game takes for one on a screen, as it does on a desktop.
class WindowOpeningTest : public EngineTest {
protected:
    WindowOpeningTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ~WindowOpeningTest() override { unsetenv("SDL_VIDEODRIVER"); }

    void SetUp() override {
        // The captures' context is never closed, so that a window can open only in a process that has had none.
        if (Window::Current()) GTEST_SKIP() << "a context is open: run it in a process of its own";
    }

    static WindowOptions Options() { return {.title = "Opening", .size = {800, 450}}; }
};

TEST_F(WindowOpeningTest, FramesRunWhileItOpensAndDrawOnTheThreadThatTakesIt) {
    WindowOpening opening(Options());
    // The frames meanwhile lay out for it, and what they will show is got ready as for a window.
    EXPECT_EQ(Window::Current(), nullptr);
    EXPECT_TRUE(Window::IsOpening());
    EXPECT_TRUE(Graphics::DrawsFrames());
    EXPECT_EQ(Screen::Size(), Vector2Int(800, 450));

    opening.WaitForDisplay();
    Window* window = opening.Take(true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Window::Current(), window);
    EXPECT_FALSE(Window::IsOpening());
    EXPECT_FALSE(window->IsOffscreen());
    EXPECT_EQ(opening.Take(false), window);
    // The context is this thread's: without it the driver names nothing and a frame is not drawn.
    EXPECT_FALSE(Graphics::DeviceName().empty());
    const Bitmap frame = Graphics::CaptureFrame();
    EXPECT_EQ(frame.Width(), Screen::Width());
    EXPECT_EQ(frame.At(10, 10), kBlack);
}

TEST_F(WindowOpeningTest, ACaptureWhileItOpensDrawsInItRatherThanOpeningAnother) {
    WindowOpening opening(Options());
    Window::EnsureContext();
    ASSERT_NE(Window::Current(), nullptr);
    EXPECT_EQ(Window::Current(), opening.Take(false));
    EXPECT_FALSE(Window::Current()->IsOffscreen());
}

TEST_F(WindowOpeningTest, NoDisplayIsToldBeforeTheFirstFrameAndAgainWhenTheWindowIsTaken) {
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    WindowOpening opening(Options());
    EXPECT_THROW(opening.WaitForDisplay(), GraphicsError);
    EXPECT_THROW(opening.Take(true), GraphicsError);
    EXPECT_EQ(Window::Current(), nullptr);
    EXPECT_FALSE(Window::IsOpening());
}

}  // namespace
}  // namespace paxhaven
