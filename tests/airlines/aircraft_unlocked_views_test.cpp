/*
 * Builds small widget trees from YAML text, changes the state behind them and reads back what the
 * image components show. The first test gives a row model to a parent and looks at four children
 * that follow its unlocked flag. The second opens and closes a details panel and samples the arrow
 * while it turns and once it rests.
 */
#include "airlines/hangar/screens/aircraft_unlocked_views.h"

#include "airlines/hangar/screens/aircraft_hangar_screen.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test.h"

namespace paxhaven {
namespace {

using AircraftUnlockedViews = UiTest;

// A locked aircraft's picture is faded and keeps its colour, and its lock shows; inverted, the views read the other
// way.
TEST_F(AircraftUnlockedViews, ALockedAircraftIsFadedAndShowsItsLock) {
    // The model goes to Row alone, and the children pick it up from there. The blue of #336699 is
    // 0x99, 153 of 255, which is the 0.6 expected below.
    Show(R"(
- name: Row
  components: { ModelHolder: {} }
  children:
    - { name: Picture, components: { Image: { _color: "#336699" }, AircraftUnlockedTransparencyView: { _alpha: 0.3 } } }
    - { name: Faded, components: { Image: {}, AircraftUnlockedTransparencyView: { _alpha: 0.3, _invert: true } } }
    - { name: Lock, components: { Image: {}, AircraftUnlockedVisibilityView: { _invert: true } } }
    - { name: Tick, components: { Image: {}, AircraftUnlockedVisibilityView: {} } }
)");
    // The second case reuses the tree of the first, so it also shows that a new model undoes what
    // the last one set.
    const struct {
        bool unlocked;
        float picture, faded;
        bool lock;
    } cases[] = {{false, 0.3F, 1, true}, {true, 1, 0.3F, false}};
    for (const auto& [unlocked, picture, faded, lock] : cases) {
        AircraftViewModel row;
        row.AircraftUnlocked = unlocked;
        Get<ModelHolder>("Row")->SetModel(row);
        const Color color = Get<Image>("Row/Picture")->GetColor();
        EXPECT_FLOAT_EQ(color.a, picture) << unlocked;
        EXPECT_NEAR(color.b, 0.6F, 0.001F) << "the colour stays";
        EXPECT_FLOAT_EQ(Get<Image>("Row/Faded")->GetColor().a, faded) << unlocked;
        EXPECT_EQ(Get<Image>("Row/Lock")->Enabled(), lock) << unlocked;
        EXPECT_EQ(Get<Image>("Row/Tick")->Enabled(), !lock) << unlocked;
    }
}

// The arrow of a model's details is bright while they are open, and always turns the same way: a half turn as they
// open, and on round to where it began as they close.
TEST_F(AircraftUnlockedViews, TheDetailsArrowTurnsOnTheSameWayAndIsBrightWhileTheyAreOpen) {
    Show(R"(
- name: Details
  components:
    AircraftHangarDetailsDropdownAnimation:
      { _arrowImage: $arrow, _arrowOpenColor: white, _arrowCloseColor: white 0.6, _rotationAngle: 180,
        _detailsRectTransform: $figures, _detailsCanvasGroup: $figures, _arrowTurn: $self#turn, _arrowTint: $self#tint }
    TweenAnimationHolder#turn: { _animation: ui/kit/control_tweens/turn, _resetStateOnPlay: false }
    TweenAnimationHolder#tint: { _animation: ui/kit/control_tweens/tint, _resetStateOnPlay: false }
  children:
    - { id: arrow, name: Arrow, components: { Image: {} } }
    - { id: figures, name: Figures, components: { CanvasGroup: {} } })");
    const AircraftHangarDetailsDropdownAnimation& details = *Get<AircraftHangarDetailsDropdownAnimation>("Details");
    const auto angle = [&] { return Get("Details/Arrow")->GetTransform().LocalEulerAngles().z; };
    // While the arrow turns, its angle must lie between after and before. Closing is expected
    // between 180 and 360, so an arrow that swings back from 180 towards 0 fails.
    const struct {
        bool open;
        float after, before, end, alpha;
    } turns[] = {{true, 0, 180, 180, 1}, {false, 180, 360, 0, 0.6F}};
    for (const auto& [open, after, before, end, alpha] : turns) {
        details.DisplayAnimation(open);
        // One sample falls 0.1 s into the turn and the next at 0.3 s, so a turn has to outlast the
        // first and be over by the second.
        RunFor(TimeSpan::FromSeconds(0.1));
        EXPECT_GT(angle(), after) << open;
        EXPECT_LT(angle(), before) << open;
        RunFor(TimeSpan::FromSeconds(0.2));
        // The shift by 1 lets a full turn count as 0 from either side: 359.995 becomes 0.995 after
        // the remainder, then -0.005, where a bare remainder would leave 359.995.
        EXPECT_NEAR(std::fmod(angle() + 1, 360.0F) - 1, end, 0.01) << open;
        EXPECT_FLOAT_EQ(Get<Image>("Details/Arrow")->GetColor().a, alpha) << open;
    }
}

}  // namespace
}  // namespace paxhaven
