#include <gmock/gmock.h>

#include "airlines/unlock/airline_pass_list.h"
#include "airlines/unlock/airline_profile_items.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "app/content/game_data.h"
#include "app/saved_game.h"
#include "datastores/images/texture_container.h"
#include "engine/animation/gradient.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reflect/codec.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/models/model_holder.h"
#include "platform/local_service.h"
#include "support/engine_test.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/progression/airline_profile/airline_profile_records.h"
#include "ui/progression/airline_profile/airline_unlock_item_event_overlay.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/shell/ui_manager.h"
#include "ui/simviews/flight_texts.h"

namespace paxhaven {
namespace {

class AirlineProfileTest : public EngineTest {};
class AirlineProfileWindowTest : public SavedGame {};

// The window shows at the end of the frame, and a tab that opens before then finds its panel's items made, whichever
// tab it is. Aurelune flies long-haul airliners, of a kind that the first airport has no settings for.
TEST_F(AirlineProfileWindowTest, ATabOpenedBeforeTheWindowFirstShowsIsFilled) {
    using Tab = UIAirlineProfile::Tab;
    for (const Tab tab : {Tab::Relationship, Tab::Revenue, Tab::Pax, Tab::Aircraft, Tab::Overview}) {
        SCOPED_TRACE(ToString(tab));
        Start();
        ASSERT_TRUE(Ready());
        const auto profile = UIManager::Instance()->Get<UIAirlineProfile>();
        for (const char* airline : {"coralwing", "aurelune"}) {
            SCOPED_TRACE(airline);
            profile->Open(FindById(GameData::Get().AllAirlines, airline), tab, false);
            RunFrames(5);
            EXPECT_TRUE(profile->IsVisible().Value());
            EXPECT_EQ(profile->CurrentTab(), tab);
            EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
        }
        Restart();
    }
}

// The pass, opened as the event's card opens it, has a row for each rank that shows in its first frame, and while the
// bucket keeps its pictures back, each of them shows a waiting picture (dark in a dark card), or nothing where it lies
// over another, and never a blank white box.
TEST_F(AirlineProfileWindowTest, ThePassShowsItsRowsAtOnceAndWaitingPicturesUntilTheBucketsCome) {
    Start();
    ASSERT_TRUE(Ready());
    LocalService::SetCondition("bucket/Get", ServiceCondition::Hang);
    const auto profile = UIManager::Instance()->Get<UIAirlineProfile>();
    const auto rows = [&] { return profile->GetComponentsInChildren<ViewHolder>().size(); };
    for (const char* airline : {"skerry", "coralwing"}) {
        SCOPED_TRACE(airline);
        // Its overview first, laid out with the tabs; then its pass, as the card opens it, in the frame of the tap.
        // The window shows from the end of that frame.
        UIManager::Instance()->OpenAirlineProfile(FindById(GameData::Get().AllAirlines, airline),
                                                  UIAirlineProfile::Tab::Overview, true);
        RunFrames(5);
        UIManager::Instance()->QuitScreenToHomepage();
        RunFrames(5);
        UIManager::Instance()->OpenAirlineProfile(FindById(GameData::Get().AllAirlines, airline),
                                                  UIAirlineProfile::Tab::AirlinePass, true);
        RunFrames(2);
        const std::size_t first = rows();
        EXPECT_GE(first, 3U);
        RunFrames(10);
        EXPECT_EQ(rows(), first);
        int waiting = 0;
        for (const Ref<Image>& image : profile->GetComponentsInChildren<Image>()) {
            if (!image->GetComponent<TextureContainer>() || !image->IsActiveAndEnabled()) continue;
            SCOPED_TRACE(image->Path());
            const Ref<Sprite>& shown = image->ShownSprite();
            ASSERT_TRUE(shown) << "a blank box";
            const bool waits = shown->Name().starts_with("SP_RemoteImage_Waiting");
            EXPECT_TRUE(waits || shown->Name() == "SP_RemoteImage_Unseen") << shown->Name();
            waiting += waits;
        }
        EXPECT_GE(waiting, 3) << "the segment's picture and the rewards' backgrounds";
        UIManager::Instance()->QuitScreenToHomepage();
        RunFrames(5);
    }
    LocalService::SetCondition("all", ServiceCondition::Ok);
}

// The passengers tab tells how far the airline's passengers walk, how long they wait and how crowded they stand
// before they give nothing more: between the best and the worst of the areas, as far as the airline lets them go.
TEST_F(AirlineProfileWindowTest, ThePassengersTabTellsWhatThePassengersLooselyAccept) {
    Start();
    ASSERT_TRUE(Ready());
    const Ref<Airline> airline = FindById(GameData::Get().AllAirlines, "coralwing");
    const AirlinePaxSatisfaction& satisfaction = *airline->PaxSatisfaction();
    const auto profile = UIManager::Instance()->Get<UIAirlineProfile>();
    profile->Open(airline, UIAirlineProfile::Tab::Pax, false);
    RunFrames(5);
    std::vector<std::string> texts;
    for (const Ref<UIAirlineProfilePax>& page :
         profile->GetComponentsInChildren<UIAirlineProfilePax>(Inactive::Include))
        for (const Ref<Text>& text : page->GetComponentsInChildren<Text>(Inactive::Include))
            texts.push_back(text->GetText());
    const auto perMinute = [](int minutes) {
        return ReplaceAll(Translations::Translate("Menus/AirlineProfile/PaxPerMin"), "#TIME", std::to_string(minutes));
    };
    // Walks of 10 to 40 minutes with 70 % of the points to earn leave 19 minutes.
    EXPECT_EQ(satisfaction.GetLooselyExpectedTimeForPathfindingInMinutes(), 19);
    EXPECT_THAT(texts, testing::Contains(perMinute(19)));
    EXPECT_THAT(texts, testing::Contains(perMinute(satisfaction.GetLooselyExpectedTimeForDelayInMinutes())));
    EXPECT_THAT(texts, testing::Contains(Format("{0}<sprite=11>", satisfaction.GetLooselyExpectedDensity())));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

// The satisfaction of the month wears the good face from B up, the best grade too, and the bad one below D.
TEST_F(AirlineProfileWindowTest, TheMonthsSatisfactionWearsTheFaceOfItsGrade) {
    Start();
    ASSERT_TRUE(Ready());
    const Ref<Airline> airline = FindById(GameData::Get().AllAirlines, "coralwing");
    const auto profile = UIManager::Instance()->Get<UIAirlineProfile>();
    profile->Open(airline, UIAirlineProfile::Tab::Overview, false);
    RunFrames(5);
    const std::vector<Ref<PAXRanking>> views = profile->GetComponentsInChildren<PAXRanking>(Inactive::Include);
    ASSERT_EQ(views.size(), 1U);
    const Ref<ModelHolder> holder = views[0]->GetComponentInParent<ModelHolder>();
    ASSERT_TRUE(holder);
    const std::pair<float, const char*> cases[] = {{0.99F, "SP_PaxThought_Delighted"},
                                                   {0.9F, "SP_PaxThought_Delighted"},
                                                   {0.6F, "SP_PaxThought_Neutral"},
                                                   {0.1F, "SP_PaxThought_Angry"},
                                                   {-1, "SP_PaxThought_Neutral"}};
    for (const auto& [satisfaction, face] : cases) {
        AirlineOverviewUnlockedViewModel record =
            AirlineViewModelFactory::GetOverviewUnlockedAirline(AirlineUnlockedProfileModelData(airline));
        record.PAXRanking = satisfaction;
        holder->SetModel(record);
        std::vector<std::string> shown;
        for (const Ref<Image>& image : views[0]->GetComponentsInChildren<Image>(Inactive::Include))
            if (image->GetSprite()) shown.push_back(image->GetSprite()->Name());
        EXPECT_THAT(shown, testing::Contains(std::string(face))) << satisfaction;
    }
}

TEST_F(AirlineProfileTest, TheRelationshipGraphSamplesAtMostSevenOfTheEndedContractsAndKeepsTheLast) {
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {}},
        {1, {0}},
        {3, {1, 2, 2}},
        {10, {1, 2, 3, 4, 5, 6, 9}},
        {11, {2, 4, 6, 8, 10, 10, 10}},
        {21, {3, 6, 9, 12, 15, 18, 20}},
    };
    for (const auto& [finished, indices] : cases)
        EXPECT_EQ(UIAirlineProfileRelationship::SampleIndices(finished), indices) << finished;
}

TEST_F(AirlineProfileTest, TheMarkerOfNowStandsAtTheGraphsEndOrAtItsStartBeforeAnyContract) {
    EXPECT_EQ(UIAirlineProfileRelationship::IndicatorX(0, 640), 0) << "no contract: a place, not a NaN";
    EXPECT_EQ(UIAirlineProfileRelationship::IndicatorX(1, 640), 640);
    EXPECT_EQ(UIAirlineProfileRelationship::IndicatorX(12, 640), 640);
}

TEST_F(AirlineProfileTest, ThePassGlidesForASecondAtLeastAndLongerFarDown) {
    const std::pair<int, float> cases[] = {{0, 1}, {5, 1}, {20, 1.8F}, {100, 9}};
    for (const auto& [position, seconds] : cases)
        EXPECT_FLOAT_EQ(UIAirlineProfileAirlinePass::ScrollDuration(position), seconds) << position;
}

TEST_F(AirlineProfileTest, TheSatisfactionColourOfTheBestGradeIsTheGradientsStart) {
    const Gradient gradient({0, 1, 0, 1}, {1, 0, 0, 1});
    const std::pair<Ranking, float> cases[] = {
        {Ranking::APlus, 0}, {Ranking::A, 0}, {Ranking::B, 0.5F}, {Ranking::D, 0.75F}, {Ranking::F, 5.F / 6}};
    for (const auto& [grade, position] : cases)
        EXPECT_EQ(FlightTexts::GradeColor(gradient, grade), gradient.Evaluate(position)) << ToString(grade);
}

TEST_F(AirlineProfileTest, AToleratedDelayReadsInHoursFromAnHourOn) {
    EXPECT_EQ(UIAirlineProfileRelationshipItem::DelayText(5400), "01h30");
    EXPECT_EQ(UIAirlineProfileRelationshipItem::DelayText(1800), "30 min");
}

TEST_F(AirlineProfileTest, AnOffersTimeLeftShowsItsLeadingUnitsAndLeavesOutTheZeroOnes) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {86400 + 5 * 60, "1d 05m"}, {2 * 3600 + 30 * 60, "02h 30m"}, {5 * 60 + 7, "05m 07s"}, {59, "59s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(PurchasableBundleDurationView::DurationText(seconds), text) << seconds;
}

TEST_F(AirlineProfileTest, TheEventClockOverACardShowsOnlyWhileTheEventRunsAndTheAirlineIsNoPartner) {
    using Overlay = UIAirlineUnlockItemEventOverlay;
    const TimeSpan hour = TimeSpan::FromSeconds(3600);
    EXPECT_TRUE(Overlay::IsShown(hour, false));
    EXPECT_FALSE(Overlay::IsShown(hour, true)) << "a partner already";
    EXPECT_FALSE(Overlay::IsShown(TimeSpan::Zero(), false)) << "the event is over";
    EXPECT_FALSE(Overlay::IsShown(std::nullopt, false)) << "no event";
    EXPECT_EQ(Overlay::RemainingText(std::nullopt), "<sprite=22> ");
    EXPECT_EQ(Overlay::RemainingText(hour), "<sprite=22> 01h");
}

// The content gives an airline's points out of a hundred; the score rows show a step per tenth of the whole.
TEST_F(AirlineProfileTest, TheScoreRowsShowATenthOfThePassengersSatisfactionPerStep) {
    struct Case {
        int points, whole, scaled, shown;
        const char* text;
    };
    for (const Case& c : {Case{75, 100, 750, 7, "75%"}, Case{25, 100, 250, 2, "25%"}, Case{60, 100, 600, 6, "60%"},
                          Case{100, 100, 1000, 10, "100%"}, Case{300, 500, 600, 6, "60%"}, Case{0, 100, 0, 0, "0%"},
                          Case{40, 0, 0, 0, "0%"}}) {
        const int scaled = PointsOnScoreScale(c.points, c.whole);
        EXPECT_EQ(scaled, c.scaled) << c.points << " of " << c.whole;
        int shown = 0;
        for (int i = 0; i < 10; ++i) shown += IsPointShown(i, scaled) ? 1 : 0;
        EXPECT_EQ(shown, c.shown) << c.points << " of " << c.whole;
        EXPECT_EQ(ScoreScaleShareText(scaled), c.text);
    }
}

TEST_F(AirlineProfileTest, ARanksGaugeShowsItsHandleOnlyBetweenItsEnds) {
    EXPECT_FALSE(AirlinePassRankItem::ShowsHandle(0));
    EXPECT_TRUE(AirlinePassRankItem::ShowsHandle(0.5F));
    EXPECT_FALSE(AirlinePassRankItem::ShowsHandle(1));
}

}  // namespace
}  // namespace paxhaven
