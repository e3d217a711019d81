/*
 * Simulates input and frame time, and has each event that fires append a letter to one string, so
 * that a single comparison checks which gestures were reported, how often and in what order. The
 * tap test pushes raw finger changes through Input, while the hold and click tests call a
 * component's pointer handlers directly and let time run between them.
 */
#include "foundation/helpers/input/act_on_hold.h"
#include "foundation/helpers/input/custom_click_controller.h"
#include "foundation/helpers/input/inputs.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class GesturesTest : public EngineTest {
protected:
    // The handler captures this, so it may run only while the fixture lives; listeners keeps the
    // subscription beside the string it writes to.
    void Listen(const Event<>& event, char letter) {
        listeners.Add(event.Subscribe([this, letter] { heard += letter; }));
    }

    std::string heard;
    CompositeDisposable listeners;
    PointerEvent pointer;
};

TEST_F(GesturesTest, OnlyALoneTapIsReported) {
    listeners.Add(Inputs::ObserveTapDown().Subscribe([this] { heard += 't'; }));
    for (const int taps : {1, 2}) {
        for (int i = 0; i < taps; ++i) {
            Input::Push(FingerChanged{1, FingerChanged::Change::Down, {5, 5}});
            Input::Push(FingerChanged{1, FingerChanged::Change::Up, {5, 5}});
            RunFrames(3);
        }
        // The dot closes a round. A lone tap is reported after it, within the next ten frames,
        // because a second tap could still follow; two taps three frames apart leave just the dot.
        heard += '.';
        RunFrames(10);
    }
    EXPECT_EQ(heard, ".t.");
}

TEST_F(GesturesTest, AHoldEitherSucceedsOrStopsEarly) {
    const auto hold = SceneObject::Create("Hold")->AddComponent<ActOnHold>();
    hold->SetAction([&] { heard += '!'; });
    Listen(hold->OnSuccessfulHolding(), 's');
    Listen(hold->OnEarlyStop(), 'e');
    // Releasing after 0.5 s gives 'e'. Holding for 1.2 s runs the action before the success event,
    // hence "!s". The exit that follows each release must add no letter.
    for (const double seconds : {0.5, 1.2}) {
        hold->OnPointerDown(pointer);
        RunFor(TimeSpan::FromSeconds(seconds));
        hold->OnPointerUp(pointer);
        hold->OnPointerExit(pointer);
    }
    EXPECT_EQ(heard, "e!s");
}

TEST_F(GesturesTest, QuickClicksCountAsOneGesture) {
    const auto clicks = SceneObject::Create("Clicks")->AddComponent<CustomClickController>();
    Listen(clicks->OnAtLeastOneClick, '+');
    Listen(clicks->OnSingleClick, '1');
    Listen(clicks->OnDoubleClick, '2');
    Listen(clicks->OnTripleClick, '3');
    // Clicks 0.2 s apart belong together. The extra 0.2 s after a round makes 0.4 s of silence,
    // which ends the gesture before the next round starts.
    for (const int count : {3, 2, 1}) {
        for (int i = 0; i < count; ++i) {
            clicks->OnPointerClick(pointer);
            RunFor(TimeSpan::FromSeconds(0.2));
        }
        RunFor(TimeSpan::FromSeconds(0.2));
    }
    pointer.button = MouseButton::Right;
    clicks->OnPointerClick(pointer);
    EXPECT_EQ(heard, "+3+2+1");
}

}  // namespace
}  // namespace paxhaven
