#include "ui/progression/level_up/level_up_popup_animation.h"

#include "engine/assets/assets.h"
#include "engine/locale/translations.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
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

// The gold lines, the level and the rewards land hard; the title and the collect button come in on the ordinary ease.
TEST_F(LevelUpAnimation, TheTitleAndTheCollectButtonComeInOnTheOrdinaryEase) {
    Boot();
    const Ref<SceneObject> popup = Instantiate(Assets::Load<SceneObject>("ui/progression/level_up/level_up_popup"));
    const float width = RectTransform::Of(popup.Get())->Size().x;
    RectTransform* title = nullptr;
    for (const Ref<Text>& text : popup->GetComponentsInChildren<Text>(Inactive::Include))
        if (text->GetText() == Translations::Translate("UI/LevelUp/Congratulations")) title = &text->GetRectTransform();
    ASSERT_TRUE(title && width > 0);
    const Ref<SceneObject> collect = popup->Find("Collect");
    ASSERT_TRUE(collect);
    popup->GetComponent<LevelUpPopupAnimation>()->LaunchAnimation();
    // At 60 % of their time each, 84 % of the way on the ordinary ease; a hard landing would be past 97 %.
    RunFor(TimeSpan::FromSeconds(0.15));
    EXPECT_NEAR(collect->GetTransform().LocalScale().x, 0.84F, 0.06F);
    RunFor(TimeSpan::FromSeconds(0.15));
    EXPECT_NEAR(title->AnchoredPosition().x / width, 0.16F, 0.05F);
}

}  // namespace
}  // namespace paxhaven
