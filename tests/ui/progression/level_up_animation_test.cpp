#include "ui/progression/level_up/level_up_popup_animation.h"

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

using LevelUpAnimation = RunningGameTest;

// The collect button flashes as it grows; once the level has landed, the airport behind sinks further away.
TEST_F(LevelUpAnimation, TheButtonFlashesAndTheBackgroundDeepensOnceTheLevelHasLanded) {
    Boot();
    const Ref<SceneObject> popup = Instantiate(Assets::Load<SceneObject>("ui/progression/level_up/level_up_popup"));
    const Ref<Image> fade = popup->Find("BackgroundFade")->GetComponent<Image>();
    Ref<Image> flash;
    for (const Ref<Image>& image : popup->GetComponentsInChildren<Image>(Inactive::Include))
        if (image->GetSceneObject().Name() == "Flash") flash = image;
    ASSERT_TRUE(fade && flash);
    popup->GetComponent<LevelUpPopupAnimation>()->LaunchAnimation();
    EXPECT_EQ(fade->GetColor().a, 0);
    EXPECT_EQ(flash->GetColor().a, 1);
    RunFor(TimeSpan::FromSeconds(0.75));
    EXPECT_EQ(fade->GetColor().a, 0) << "the level is still landing";
    RunFor(TimeSpan::FromSeconds(0.6));
    EXPECT_NEAR(fade->GetColor().a, 0.8F, 1e-4F);
    EXPECT_EQ(flash->GetColor().a, 0);
}

}  // namespace
}  // namespace paxhaven
