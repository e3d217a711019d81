/*
 * Checks the trust track's calculations without running the game: how full the bar is, on which
 * side the progress marker has left the view, and how steps are sorted and their pictures placed.
 * The functions are called directly on small inputs, and the one config needed is written as a
 * test asset and loaded back.
 */
#include "ui/progression/trust_track/trust_track.h"

#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class TrustTrackTest : public EngineTest {};

TEST_F(TrustTrackTest, TheBarMeetsEachStepAtItsRequirement) {
    const std::vector<int> steps{100, 200, 300};
    // The stretch before the first step is shorter than those between steps: 50 points from 0 add
    // 0.1284, while 50 points from 100 add 0.1668. At 299 the bar is at 0.9205, and reaching the
    // last requirement fills it at once; anything beyond stays at 1.
    const std::pair<int, float> cases[] = {{0, 0},         {50, 0.1284F}, {100, 0.2567F}, {150, 0.4235F},
                                           {299, 0.9205F}, {300, 1},      {5000, 1}};
    for (const auto& [relationship, ratio] : cases) {
        EXPECT_NEAR(DurevAdUzudiProgressBarModelSetter::CalculateProgressRatio(steps, relationship), ratio, 1e-4)
            << relationship;
    }
    // A negative relationship gives an empty bar and logs one error, whereas a track without steps
    // counts as full, even at 0.
    EXPECT_EQ(DurevAdUzudiProgressBarModelSetter::CalculateProgressRatio(steps, -1), 0);
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(DurevAdUzudiProgressBarModelSetter::CalculateProgressRatio(std::vector<int>(), 0), 1);
}

TEST_F(TrustTrackTest, TheMarkerCountsAsSeenWhileAnEdgeOfItIsInView) {
    // The view spans x from 100 to 900. The marker at -80 is 100 wide and ends at 20, so it is
    // hidden on the left; the one at 901 starts just past the right bound.
    const Rect viewport{100, 0, 800, 400};
    const std::pair<Rect, CurrentProgressVisibility> cases[] = {
        {{50, 10, 100, 40}, CurrentProgressVisibility::Visible},  // straddles the left edge
        {{850, 10, 100, 40}, CurrentProgressVisibility::Visible},
        {{900, 10, 60, 40}, CurrentProgressVisibility::Visible},  // its left edge on the right bound
        {{-80, 10, 100, 40}, CurrentProgressVisibility::HiddenOnTheLeft},
        {{901, 10, 60, 40}, CurrentProgressVisibility::HiddenOnTheRight},
    };
    for (const auto& [indicator, visibility] : cases) {
        EXPECT_EQ(DurevAdUzudiSnapButtonObserver::GetCurrentProgressPosition(viewport, indicator), visibility)
            << indicator.x;
    }
}

TEST_F(TrustTrackTest, StepsSortByRequirementKeepingTheirOrderAndPlaceTheirPictureByKind) {
    // Steps c and b share the requirement 30, and the file lists c first, so the order must come
    // out as a, c, b. A sort that did not keep ties in place could give "abc".
    WriteContent("t/track.asset.yaml",
                 "type: DurevAdUzudiConfig\n_rewards:\n"
                 "  - { _id: c, _requiredGlobalRelationship: 30, _reward: { rewardType: Buildable } }\n"
                 "  - { _id: a, _requiredGlobalRelationship: 10, _reward: { rewardType: Currency } }\n"
                 "  - { _id: b, _requiredGlobalRelationship: 30, _reward: { rewardType: Experience } }\n");
    const auto config = Assets::Load<DurevAdUzudiConfig>("t/track");
    std::string order;
    for (const auto* step : DurevAdUzudiDataAccess::SortedThresholds(*config)) order += step->Id();
    EXPECT_EQ(order, "acb");

    const RectTransformParameters places{{1, 1}, {2, 2}, {10, 10}, {20, 20}};
    // Rewards keeps the file's order, so steps[0] is the Buildable and steps[1] the Currency. The
    // Buildable takes the second size, (20, 20), and the Currency the first position, (1, 1).
    const auto& steps = config->Rewards();
    EXPECT_EQ(DurevAdUzudiDataAccess::GetRewardRectTransformParameters(steps[0], places).Size, Vector2(20, 20));
    EXPECT_EQ(DurevAdUzudiDataAccess::GetRewardRectTransformParameters(steps[1], places).AnchoredPosition,
              Vector2(1, 1));
}

}  // namespace
}  // namespace paxhaven
