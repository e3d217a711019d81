/*
 * Pushes raw device events and checks the touches, keys and mouse state that each frame makes of
 * them. Events wait in a queue until a frame begins, so what is pushed together is normally seen
 * together. The state is static and carries over from frame to frame within a test, and the
 * fixture resets it afterwards.
 */
#include "engine/input/input.h"

#include "engine/core/statics.h"
#include "engine/input/desktop.h"

namespace paxhaven {
namespace {

class InputTest : public testing::Test {
protected:
    void TearDown() override { ResetStatics(); }

    static void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) Input::Push(event);
        Input::BeginFrame();
    }
};

using Change = FingerChanged::Change;

TEST_F(InputTest, TheMouseIsATouchOnlyWhileItsLeftButtonIsHeld) {
    // The drag counts from the press of the button, so the first move adds nothing and the second
    // gives 15 - 10 = 5.
    Frame({MouseMoved{{10, 10}}, MouseButtonChanged{MouseButton::Right, true}, MouseMoved{{15, 10}}});
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::RightDrag(), Vector2(5, 0));

    Frame({MouseButtonChanged{MouseButton::Left, true}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame({MouseMoved{{20, 10}}, MouseMoved{{20, 30}}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The moves of one frame add up, from (15, 10) to (20, 30).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 20));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Frame({MouseButtonChanged{MouseButton::Left, false}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for one frame and then goes.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AMouseNudgedAndBackWithinOneFrameHasMoved) {
    Frame({MouseMoved{{10, 10}}});
    EXPECT_TRUE(Input::MouseMovedInFrame());
    Frame();
    EXPECT_FALSE(Input::MouseMovedInFrame());
    Frame({MouseMoved{{16, 10}}, MouseMoved{{10, 10}}});
    // Movement is noted from the events, not from the delta, which is zero here because the mouse
    // ends where it began.
    EXPECT_TRUE(Input::MouseMovedInFrame());
    EXPECT_EQ(Input::MouseDelta(), Vector2(0, 0));
}

TEST_F(InputTest, AMouseBackOverTheWindowHasMovedOnlyIfItComesBackElsewhere) {
    struct Case {
        Vector2 back;
        bool moved;
    };
    // The second round runs on the state the first one left. Coming back at x = 13 counts as
    // movement, but the jump from the place where the mouse left gives no delta.
    for (const Case& test : {Case{{10, 10}, false}, Case{{13, 10}, true}}) {
        Frame({MouseMoved{{10, 10}}});
        Frame({MouseLeft{}});
        EXPECT_FALSE(Input::MousePosition());
        Frame({MouseMoved{test.back}});
        EXPECT_EQ(Input::MouseMovedInFrame(), test.moved) << test.back.x;
        EXPECT_EQ(Input::MousePosition(), test.back);
        EXPECT_EQ(Input::MouseDelta(), Vector2(0, 0));
    }
}

TEST_F(InputTest, ADoubleTapWithinOneSlowFrameLosesNoPhase) {
    // All four changes are queued before any frame runs.
    for (int tap = 0; tap < 2; ++tap)
        for (const Change change : {Change::Down, Change::Up}) Input::Push(FingerChanged{7, change, {1, 1}});

    // One finger gets one phase a frame, so the rest of its changes wait and the two taps take
    // four frames.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        Frame();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
    }
}

TEST_F(InputTest, AFingerKeepsItsIdWhenAnOlderOneLifts) {
    Frame({FingerChanged{50, Change::Down, {}}, FingerChanged{51, Change::Down, {}}});
    Frame({FingerChanged{50, Change::Up, {}}});
    // Finger 50 had id 0 and finger 51 id 1. The new finger takes over the freed id 0 but stands
    // after the older touch, so an index is not an id.
    Frame({FingerChanged{52, Change::Down, {}}});
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(InputTest, ARepeatingKeyTypesButGoesDownOnceAndAnInterruptionReleasesEverything) {
    Frame({KeyChanged{Key::Escape, true}, FingerChanged{1, Change::Down, {}}});
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    // A second press without a release between them is a repeat: it counts as a keystroke, not as
    // the key going down.
    Frame({KeyChanged{Key::Escape, true}});
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(Input::Keystrokes().size(), 1U);

    Frame({InputInterrupted{}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::AnyHeld());
}

TEST_F(InputTest, OnlyWebAndMailAddressesAreOpened) {
    Browser::OpenUrl("https://example.org/help");
    // A refused address leaves the last opened one as it was.
    Browser::OpenUrl("file:///usr/bin/xterm");
    EXPECT_EQ(Browser::LastUrl(), "https://example.org/help");
}

}  // namespace
}  // namespace paxhaven
