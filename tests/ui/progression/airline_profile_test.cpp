#include "airlines/unlock/airline_profile_items.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "app/saved_game.h"
#include "engine/animation/gradient.h"
#include "support/engine_test.h"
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

}  // namespace
}  // namespace paxhaven
