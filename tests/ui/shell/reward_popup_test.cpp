/*
 * Plays the reveal of the airline pass reward popup and checks where its caption ends and what it
 * says. Each test puts the popup under the kit's canvas, hands it a reward through SetContent and
 * runs sixty frames, so that the reveal is over before the final text is read.
 */
#include "airlines/liveries/livery.h"
#include "app/config/airlines/airline.h"
#include "economy/economy_test.h"
#include "economy/rewards/rewards.h"
#include "engine/locale/translations.h"
#include "engine/ui/graphics/text.h"
#include "ui/rewards/reward_popups.h"

namespace paxhaven {
namespace {

using RewardPopups = EconomyTest;

TEST_F(RewardPopups, ARevealThatIsCutShortByAnotherStillEndsInPlace) {
    const Ref<SceneObject> canvas = Instantiate(Assets::Load<SceneObject>("ui/kit/canvas"));
    const auto popup =
        Instantiate(Assets::Load<UIAirlinePassRewardPopup>("ui/rewards/airline_pass_reward_popup"), canvas);
    const Ref<Text> caption = popup->GetSceneObject().Find("band/caption")->GetComponent<Text>();
    RunFrames();
    // Read before the first SetContent, while the caption still stands at rest; the end of the
    // reveal is measured against it.
    const Vector3 place = caption->GetTransform().Position();

    popup->SetContent(3, ExperienceReward(10), {});
    RunFrames(5);
    EXPECT_NE(caption->GetTransform().Position(), place);
    // Comes five frames into the first reveal, with the caption off its place. A second reveal
    // that took its goal from where the caption stands now would leave it there.
    popup->SetContent(4, ExperienceReward(1500), {});
    RunFrames(60);
    EXPECT_EQ(caption->GetText(), "x1,500");
    EXPECT_LT(glm::distance(caption->GetTransform().Position(), place), 0.01F);
    EXPECT_EQ(caption->GetColor().a, 1);
}

// An airline given by a rank shows its name, and a livery its own name with the word for a livery.
TEST_F(RewardPopups, AnAirlineOrALiveryOfARankShowsItsName) {
    const Ref<SceneObject> canvas = Instantiate(Assets::Load<SceneObject>("ui/kit/canvas"));
    const auto popup =
        Instantiate(Assets::Load<UIAirlinePassRewardPopup>("ui/rewards/airline_pass_reward_popup"), canvas);
    const Ref<Text> caption = popup->GetSceneObject().Find("band/caption")->GetComponent<Text>();
    const Ref<Airline> airline = Assets::Load<Airline>("airlines/fleet/airlines/coralwing");
    ASSERT_TRUE(airline);
    popup->SetContent(5, AirlineReward(airline), airline);
    RunFrames(60);
    EXPECT_EQ(caption->GetText(), airline->BaseName());

    const Ref<Livery> reef = Assets::Load<Livery>("airlines/fleet/liveries/coralwing_reef");
    ASSERT_TRUE(reef);
    popup->SetContent(6, AircraftLiveryReward(reef), airline);
    RunFrames(60);
    // Built from the translation and not from a fixed word, so it holds in whichever language the
    // test runs.
    EXPECT_EQ(caption->GetText(), reef->GetDisplayName() + " " + Translations::Translate("IAP/Info/Livery"));
}

}  // namespace
}  // namespace paxhaven
