#include <gmock/gmock.h>

#include "airlines/partnerships/player_airline_manager.h"
#include "app/startup/airport.h"
#include "app/startup/game_master.h"
#include "app/startup/scene_transition.h"
#include "app/startup/scene_utils.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "liveops/hub/planet_hub.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

// The curtain's slanted edges as its picture draws them: closing, its front comes in from the left; going, its back
// follows, and the words at the middle of the screen stay covered for a while.
TEST(SceneTransitionCurtain, HidesARectangleOnlyBetweenItsEdges) {
    const Rect screen{0, 0, 1, 1};
    const Rect withinTheScreen{0.01F, 0.01F, 0.98F, 0.98F};
    const Rect middle{0.35F, 0.4F, 0.3F, 0.2F};
    const Rect leftEdge{0, 0, 0.05F, 0.3F};
    const struct {
        float progress;
        Rect shares;
        bool hidden;
    } cases[] = {
        {0.5F, withinTheScreen, true}, {0.3F, leftEdge, true},   {0.3F, middle, false},
        {0.52F, middle, true},         {0.52F, leftEdge, false}, {0.64F, middle, true},
        {0.75F, middle, false},        {0, middle, false},       {1, middle, false},
        {0.49F, screen, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneTransition::Hides(c.progress, c.shares), c.hidden)
            << "at " << c.progress << ", " << c.shares.x << "," << c.shares.y << " " << c.shares.width << "x"
            << c.shares.height;
    }
}

// What the cameras may leave undrawn under the curtain is wholly hidden by it, and it is all that is: a little more
// on its open side is not.
TEST(SceneTransitionCurtain, LeavesUndrawnOnlyWhatItHides) {
    EXPECT_FALSE(SceneTransition::HiddenShares(0));
    EXPECT_FALSE(SceneTransition::HiddenShares(1));
    EXPECT_FALSE(SceneTransition::HiddenShares(0.1F)) << "its front has not yet passed the top left";
    const std::optional<Rect> closed = SceneTransition::HiddenShares(SceneTransition::kCovered);
    ASSERT_TRUE(closed);
    EXPECT_NEAR(closed->width * closed->height, 1, 1e-3F);
    for (float progress = 0.15F; progress < 0.99F; progress += 0.05F) {
        const std::optional<Rect> hidden = SceneTransition::HiddenShares(progress);
        if (!hidden) {
            EXPECT_GT(progress, 0.85F) << progress;
            continue;
        }
        constexpr float kInset = 1e-3F, kMore = 0.02F;
        const Rect inside = Rect::FromMinMax(hidden->Min() + kInset, hidden->Max() - kInset);
        EXPECT_TRUE(SceneTransition::Hides(progress, inside)) << progress;
        const bool closing = progress < SceneTransition::kCovered;
        const Rect more = closing ? Rect::FromMinMax(inside.Min(), {inside.Max().x + kMore, inside.Max().y})
                                  : Rect::FromMinMax({inside.Min().x - kMore, inside.Min().y}, inside.Max());
        EXPECT_FALSE(SceneTransition::Hides(progress, more)) << progress;
    }
}

class HubOpening : public RunningGameTest {
protected:
    void SetUp() override {
        Boot();
        SeeTheDaysCalendars();
    }

    static float Progress() {
        return SceneTransition::Instance()->GetComponent<Image>()->Values().GetFloat("_Loading");
    }

    static bool Shown(std::string_view path) {
        const Ref<SceneObject> object = SceneTransition::Instance()->GetSceneObject().Find(path);
        return object && object->ActiveInHierarchy();
    }
};

// A transition is drawn at its start from the frame that plays it; each frame after shows it as far as the frames
// before that one have taken it, and it stops in the frame that reaches its end, which it draws.
TEST_F(HubOpening, TheCurtainShowsTheTimeOfTheFramesBeforeEachAndStopsAtItsEnd) {
    const struct {
        float start, end;
        std::vector<float> drawn;
    } cases[] = {
        {0, SceneTransition::kCovered, {0, 0, 0.125F, 0.25F, 0.375F, 0.5F}},
        {SceneTransition::kCovered, 1, {0.5F, 0.5F, 0.625F, 0.75F, 0.875F, 1}},
        {0.25F, 1, {0.25F, 0.25F, 0.375F, 0.5F, 0.625F, 0.75F, 0.875F, 1}},
        {1, SceneTransition::kCovered, {1, 0.5F}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.start << " to " << each.end);
        bool stopped = false;
        SceneTransition::Instance()
            ->Play(each.start, each.end)
            .Subscribe([&] { stopped = true; })
            .AddTo(SceneTransition::Instance());
        std::vector<float> drawn{Progress()};
        while (!stopped && drawn.size() < 20) {
            RunFrames(1, 0.125);
            drawn.push_back(Progress());
        }
        EXPECT_THAT(drawn, testing::Pointwise(testing::FloatNear(1e-4F), each.drawn));
    }
}

// The words of the curtain that begins to lift off the globe stay while it hides them, and the world is drawn under
// it from then on.
TEST_F(HubOpening, TheCurtainMovesAfterTheClickAndKeepsItsWordsWhileItHidesThem) {
    GameMaster::Instance()->NavigateToPlanetHub(true, {});
    EXPECT_FLOAT_EQ(Progress(), 0);
    RunFrames(2, 0.1);
    EXPECT_NEAR(Progress(), 0.1F, 1e-4F) << "the curtain is on its way by the second frame after the click";

    for (int frame = 0; frame < 600 && !GameMaster::Instance()->PlanetHubLoaded().Value(); ++frame) RunFrames(1, 0.1);
    ASSERT_TRUE(GameMaster::Instance()->PlanetHubLoaded().Value());
    EXPECT_FLOAT_EQ(Progress(), SceneTransition::kCovered);
    EXPECT_TRUE(Shown("heading"));
    EXPECT_TRUE(Shown("Cover"));

    RunFrames(2, 0.02);
    EXPECT_NEAR(Progress(), 0.52F, 1e-4F);
    EXPECT_TRUE(Shown("heading")) << "the curtain that began to lift showed no words";
    EXPECT_FALSE(Shown("Cover")) << "the globe must be drawn where the curtain has gone";

    // The words go while the curtain is still drawn over most of the screen, before its edge reaches them.
    for (int frame = 0; frame < 60 && Shown("heading"); ++frame) RunFrames(1, 0.02);
    EXPECT_FALSE(Shown("heading"));
    EXPECT_GT(Progress(), 0.55F);
    EXPECT_LT(Progress(), 0.8F);
}

// The hub's trust track shows once it has its figure, never as an empty pill with a bare gauge before it.
// From the frame the curtain has closed over the airport until the globe is there, and from the frame it has closed
// over the globe until the loading screen is, each frame stays covered: by the curtain, by the screen between two
// airports or by the loading screen, and never shows a bare airport or nothing at all.
TEST_F(HubOpening, EveryFrameBetweenTheAirportAndTheGlobeIsCovered) {
    const auto covered = [] {
        const Ref<SceneTransition> curtain = SceneTransition::Instance();
        const bool closed =
            curtain && curtain->IsDrawn() && std::abs(curtain->Progress() - SceneTransition::kCovered) < 1e-4F;
        return closed || VelkorSceneUtils::IsSceneLoaded("LoadingBuffer") ||
               VelkorSceneUtils::IsSceneLoaded(SceneNames::Loading);
    };
    const auto journey = [&](const std::function<bool()>& arrived) {
        int frame = 0;
        for (; frame < 600 && !covered(); ++frame) RunFrames(1, 0.1);
        for (; frame < 600 && !arrived(); ++frame) {
            RunFrames(1, 0.1);
            ASSERT_TRUE(covered()) << "frame " << frame << " of the journey showed what lies behind the curtain";
        }
        EXPECT_TRUE(arrived());
    };
    GameMaster::Instance()->NavigateToPlanetHub(true, {});
    journey([] { return GameMaster::Instance()->PlanetHubLoaded().Value(); });
    ASSERT_FALSE(VelkorSceneUtils::IsSceneLoaded(SceneNames::Gameplay));

    RunFrames(20, 0.1);
    PlanetHubSceneController::Instance()->NavigateToLastAirport();
    journey([] { return !VelkorSceneUtils::IsSceneLoaded(SceneNames::PlanetHub) && Airport::Loaded(); });
}

TEST_F(HubOpening, TheTrustTrackShowsOnlyWithItsFigure) {
    GameMaster::Instance()->NavigateToPlanetHub(true, {});
    const std::string figure = std::to_string(PlayerAirlineManager::CurrentGlobalRelationship().Value());
    int framesShown = 0;
    for (int frame = 0; frame < 600 && framesShown < 10; ++frame) {
        RunFrames();
        const Ref<PlanetHubUIController> hub = FindObjectOfType<PlanetHubUIController>();
        if (!hub) continue;
        const Ref<SceneObject> track = hub->GetSceneObject().Find("SafeArea/TrustTrack");
        ASSERT_TRUE(track);
        const std::vector<Ref<Text>> texts = track->GetComponentsInChildren<Text>();
        ASSERT_FALSE(texts.empty());
        if (!Canvas::Shows(texts.front())) continue;
        EXPECT_THAT(texts.front()->GetText(), testing::StartsWith(figure + " ")) << "at frame " << frame;
        ++framesShown;
    }
    EXPECT_EQ(framesShown, 10);
}

}  // namespace
}  // namespace paxhaven
