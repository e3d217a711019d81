/*
 * Checks the popups shown when an airline is unlocked or its pass gains ranks, and the wording of
 * unlock conditions. Unlocking puts an airline in a queue held by the airline manager, and its
 * reward popup opens some frames later, once no other popup is in the way. Some tests follow that
 * path on screen through the fixture's helpers, while others build the view models directly and
 * read their fields. Partners are changed through the running game's manager, so a test's later
 * steps build on its earlier ones.
 */
#include "ui/rewards/airline_unlock_popups.h"

#include <gmock/gmock.h>

#include "airlines/partnerships/airline_objective.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/models/model_holder.h"
#include "progression/objectives/airline_objective_data.h"
#include "simulation/running_game_test.h"
#include "ui/framework/lists/holders/view_holders.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/hud/ui_airline_unlock_requirement.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {
namespace {

class AirlineUnlockPopups : public RunningGameTest {
protected:
    void SetUp() override {
        Boot();
        SeeTheDaysCalendars();
        RunFrames(10);
    }

    static PlayerAirlineManager& Airlines() { return *PlayerAirlineManager::Instance(); }
    static Ptr<PlayerAirline> Partner(const char* id) {
        return Airlines().GetAirlinePlayerDataInCurrentAirport(std::string_view(id));
    }
    static Ref<ScreenElement> Screen(const char* id) { return Assets::Load<ScreenElement>(id); }
    static bool RewardPopupOpen() { return Screen("AirlineUnlockedRewardPopupScreen")->IsInStack().Value(); }
    /// The airline that the open popup names in its title.
    static std::string Title() {
        // An empty string comes back both when no popup is there and when no text in it holds the
        // phrase, so a comparison with Joins fails cleanly in either case.
        const Ref<AirlineUnlockedRewardPopup> popup = FindObjectOfType<AirlineUnlockedRewardPopup>();
        if (!popup) return {};
        for (const Ref<Text>& text : popup->GetComponentsInChildren<Text>())
            if (text->GetText().find("joins you") != std::string::npos) return text->GetText();
        return {};
    }
    // The ending must hold the phrase that Title searches for; if the popup's wording changes,
    // both have to follow.
    static std::string Joins(const char* airline) { return GameData::GetAirline(airline)->BaseName() + " joins you"; }
    // The frames after Close also give the next airline in the queue time to open its popup, so a
    // caller may find the popup open again straight after this.
    static void CloseRewardPopup() {
        Screen("AirlineUnlockedRewardPopupScreen")->Close();
        RunFrames(10);
    }
};

// Two airlines at once: the first at once, the second only once the first has gone, and another popup in the way
// holds the next one back until it closes too.
TEST_F(AirlineUnlockPopups, EachAirlineOfTheQueueHasItsPopupInTurnWhenNoOtherPopupIsOpen) {
    ASSERT_FALSE(RewardPopupOpen());
    // Both are unlocked before a frame runs, so the two are already waiting when the first popup
    // opens.
    Airlines().Unlock(Partner("skerry"));
    Airlines().Unlock(Partner("zipwing"));
    RunFrames(10);
    ASSERT_TRUE(RewardPopupOpen());
    EXPECT_EQ(Title(), Joins("skerry"));
    // The airline on show still counts: it leaves the queue when its popup closes, not when it
    // opens. Hence 2 here, 1 while the second is on show, and none at the end.
    EXPECT_EQ(Airlines().AirlinesUnlockedToShow.Count(), 2);

    CloseRewardPopup();
    ASSERT_TRUE(RewardPopupOpen()) << "the second follows";
    EXPECT_EQ(Title(), Joins("zipwing"));
    EXPECT_EQ(Airlines().AirlinesUnlockedToShow.Count(), 1);

    // The quit question is a popup too.
    CloseRewardPopup();
    // Opened before the unlock, so that it is already in the way when glacia joins the queue.
    Screen("QuitPopup")->Open(ScreenLayer::Popup);
    Airlines().Unlock(Partner("glacia"));
    RunFrames(10);
    EXPECT_FALSE(RewardPopupOpen()) << "it waits for the other popup";
    Screen("QuitPopup")->Close();
    RunFrames(10);
    EXPECT_TRUE(RewardPopupOpen());
    EXPECT_EQ(Title(), Joins("glacia"));
    CloseRewardPopup();
    EXPECT_TRUE(Airlines().AirlinesUnlockedToShow.IsEmpty());
}

// The pass's segments are in the list in the very frame in which the popup's model comes, not a frame later.
TEST_F(AirlineUnlockPopups, TheSegmentsFillTheListAsSoonAsThePopupHasItsModel) {
    Airlines().Unlock(Partner("skerry"));
    RunFrames(10);
    ASSERT_TRUE(RewardPopupOpen());
    const Ref<AirlineUnlockedRewardPopup> popup = FindObjectOfType<AirlineUnlockedRewardPopup>();
    const Ref<ViewTypeListAdapter> segments = popup->GetComponentInChildren<ViewTypeListAdapter>();
    ASSERT_TRUE(segments);
    const Ref<ModelHolder> holder = popup->GetComponent<ModelHolder>();
    const auto shown = holder->Model().As<AirlineUnlockedRewardViewModel>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(segments->Items().Count(), static_cast<int>(shown->ViewTypeList.size()));

    // The new model is a copy of the one on show, cut down to a single segment, so the expected
    // count differs from what the list already holds. No frame runs between SetModel and the
    // check, which is what proves that the list is filled within the call.
    auto fewer = Make<AirlineUnlockedRewardViewModel>(*shown);
    fewer->ViewTypeList.resize(1);
    holder->SetModel(fewer);
    EXPECT_EQ(segments->Items().Count(), 1);
    CloseRewardPopup();
}

// Each segment's picture is drawn at its own shape, not squeezed into the band above the ranks, which cut it off and
// made it look like a stand-in.
TEST_F(AirlineUnlockPopups, EachSegmentsPictureKeepsItsShape) {
    Airlines().Unlock(Partner("skerry"));
    RunFrames(10);
    ASSERT_TRUE(RewardPopupOpen());
    const Ref<AirlineUnlockedRewardPopup> popup = FindObjectOfType<AirlineUnlockedRewardPopup>();
    const auto segments = popup->GetComponentInChildren<ViewTypeListAdapter>()
                              ->GetSceneObject()
                              .GetComponentsInChildren<ReactiveViewHolder>();
    ASSERT_EQ(segments.size(), 3U);
    for (const Ref<ReactiveViewHolder>& segment : segments) {
        const Ref<SceneObject> header = segment->GetSceneObject().Find("header");
        ASSERT_TRUE(header);
        const Ref<Image> picture = header->GetComponent<Image>();
        // Pictures arrive asynchronously, so each segment is given up to 120 frames; without the
        // wait there would be no sprite to take the size from.
        for (int frame = 0; frame < 120 && !picture->ShownSprite(); ++frame) RunFrames(1);
        ASSERT_TRUE(picture->ShownSprite()) << "the picture came";
        const Vector2 size = picture->ShownSprite()->Size();
        const Rect drawn = header->GetComponent<RectTransform>()->WorldRect();
        // The ratios are compared, not the sizes, so the picture may be scaled freely. A sprite of
        // 400 by 200, for example, has the ratio 2, and a drawn width of 400 would need a height
        // of about 198 to 202.
        EXPECT_NEAR(drawn.width / drawn.height, size.x / size.y, 0.02F);
    }
    CloseRewardPopup();
}

TEST_F(AirlineUnlockPopups, ThePassShowsEachSegmentAndMarksTheCurrentOne) {
    const Ptr<PlayerAirline> coralwing = Partner("coralwing");
    ASSERT_TRUE(coralwing->IsUnlocked().Value());
    // The model is built straight from the airline, with no popup open. Coralwing suits this
    // because it is already unlocked at boot, as the assertion above makes sure.
    const auto model =
        AirlineUnlockedRewardViewModelFactory::GetAirlineUnlockedRewardPopupViewModel(coralwing->GetAirline());
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->AirlineUnlocked);
    EXPECT_EQ(model->Image, coralwing->GetAirline()->GetLogo());
    ASSERT_EQ(model->ViewTypeList.size(), 3U);
    // Ranks 1 to 10 are the only ones within reach: from 11 on the segments are shut.
    EXPECT_EQ(model->ViewTypeList[0].Text, "Ranks 1 to 10");
    // The particles mark the current segment, which is the furthest one within reach, and not
    // every open one: below, once the second segment opens, the first loses them.
    EXPECT_TRUE(model->ViewTypeList[0].ParticlesDisplay);
    EXPECT_EQ(model->ViewTypeList[1].Text, "Ranks 11 to 20, still shut");
    EXPECT_FALSE(model->ViewTypeList[1].ParticlesDisplay);
    EXPECT_FALSE(model->ViewTypeList[2].ParticlesDisplay);
    // A shut segment wears its padlock whether its picture has come or not.
    EXPECT_FALSE(model->ViewTypeList[0].Shut);
    EXPECT_TRUE(model->ViewTypeList[1].Shut);
    EXPECT_TRUE(model->ViewTypeList[2].Shut);
    // The header picture depends on the segment's index and on whether it is shut, so a segment
    // that opens also needs another address.
    EXPECT_EQ(model->ViewTypeList[1].HeaderImageUrl, AirlinePassRankViewModelFactory::GetSegmentHeader(1, true));
    EXPECT_EQ(model->ViewTypeList[0].HeaderImageUrl, AirlinePassRankViewModelFactory::GetSegmentHeader(0, false));

    // A second airport opens the next segment.
    coralwing->UpdatePassExtraSegments(1);
    // The model is built anew after the change. With one extra segment, index 1 drops its "still
    // shut" ending and its padlock and becomes the current one, while index 2 stays shut.
    const auto wider =
        AirlineUnlockedRewardViewModelFactory::GetAirlineUnlockedRewardPopupViewModel(coralwing->GetAirline());
    EXPECT_EQ(wider->ViewTypeList[1].Text, "Ranks 11 to 20");
    EXPECT_FALSE(wider->ViewTypeList[1].Shut);
    EXPECT_FALSE(wider->ViewTypeList[0].ParticlesDisplay);
    EXPECT_TRUE(wider->ViewTypeList[1].ParticlesDisplay);
    EXPECT_EQ(wider->ViewTypeList[2].Text, "Ranks 21 to 30, still shut");
}

TEST_F(AirlineUnlockPopups, TheUnlockPopupNamesTheAirportAndTheRanksOfTheCurrentSegment) {
    const Ptr<PlayerAirline> coralwing = Partner("coralwing");
    // One extra segment makes ranks 11 to 20 the current segment, and the model takes its two
    // bounds from there; without this call they would be those of the first segment.
    coralwing->UpdatePassExtraSegments(1);
    const auto model = Make<AirlineUnlockPopupModel>("faro_airport", coralwing);
    EXPECT_EQ(model->NewRanksMin, 11);
    EXPECT_EQ(model->NewRanksMax, 20);
    // The segment's aircraft is the airline's own, which its pass gives near the segment's end.
    ASSERT_EQ(model->Aircrafts.size(), 1u);
    EXPECT_TRUE(model->Aircrafts[0]);

    // Setting the model is enough to bring up the screen; the test never opens it itself.
    AirlineUnlockPopup::SetModel(model);
    RunFrames(10);
    ASSERT_TRUE(Screen("AirlineUnlockPopupScreen")->IsInStack().Value());
    const Ref<AirlineUnlockPopup> popup = FindObjectOfType<AirlineUnlockPopup>();
    ASSERT_TRUE(popup);
    std::vector<std::string> texts;
    // Inactive children are not asked for, so a line that the popup keeps hidden does not count as
    // shown.
    for (const Ref<Text>& text : popup->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    EXPECT_THAT(texts, testing::Contains("Opened in Faro"));
    EXPECT_THAT(texts, testing::Contains("Ranks 11 to 20 can now be reached"));

    Screen("AirlineUnlockPopupScreen")->Close();
    RunFrames(10);
    EXPECT_FALSE(AirlineUnlockPopup::CurrentModel().Value()) << "the model goes with its popup";
}

// A locked airline's condition reads its title, then what it asks.
TEST_F(AirlineUnlockPopups, ARequirementReadsItsTitleAndWhatItAsks) {
    const Ptr<PlayerAirline> zipwing = Partner("zipwing");
    std::vector<std::string> lines;
    // The condition supplies the id, and the partner's own objective with that id supplies the
    // text. ElementsAre then checks the number of conditions and their order as well as the
    // wording.
    for (const Ref<AirlineObjectiveData>& condition : zipwing->UnlockConditionsFinal())
        lines.push_back(UIAirlineUnlockRequirement::GetText(*zipwing->FindObjective(condition->Id())));
    EXPECT_THAT(lines, testing::ElementsAre("Reach level 3 - Flights and new buildings earn experience.",
                                            "Sign 3 contracts with Fernway - Sign 3 contracts with Fernway."));
}

}  // namespace
}  // namespace paxhaven
