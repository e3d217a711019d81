#include "airlines/hangar/screens/aircraft_unlocked_views.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test.h"

namespace paxhaven {
namespace {

using AircraftUnlockedViews = UiTest;

// A locked aircraft's picture is faded and keeps its colour, and its lock shows; inverted, the views read the other
// way.
TEST_F(AircraftUnlockedViews, ALockedAircraftIsFadedAndShowsItsLock) {
    Show(R"(
- name: Row
  components: { ModelHolder: {} }
  children:
    - { name: Picture, components: { Image: { _color: "#336699" }, AircraftUnlockedTransparencyView: { _alpha: 0.3 } } }
    - { name: Faded, components: { Image: {}, AircraftUnlockedTransparencyView: { _alpha: 0.3, _invert: true } } }
    - { name: Lock, components: { Image: {}, AircraftUnlockedVisibilityView: { _invert: true } } }
    - { name: Tick, components: { Image: {}, AircraftUnlockedVisibilityView: {} } }
)");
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

}  // namespace
}  // namespace paxhaven
