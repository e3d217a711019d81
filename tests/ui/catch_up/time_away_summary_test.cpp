#include <gmock/gmock.h>

#include "economy/wallet/financial_operation.h"
#include "engine/assets/assets.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"
#include "simulation/running_game_test.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

/// The summary of a time away, opened after a replay that stopped early with the given income and costs.
class TimeAwaySummary : public RunningGameTest {
protected:
    void SetUp() override {
        Boot();
        SeeTheDaysCalendars();
    }

    static Ref<ScreenElement> Summary() { return Assets::Load<ScreenElement>("ReconnectionScreen"); }

    static void OpenAfterAReplay(std::int64_t income, std::int64_t loss) {
        auto result = Make<SimulationResult>(0);
        result->SimulationStoppedEarly = true;
        result->Income = income;
        result->Loss = loss;
        OpenWith(result);
        RunFrames(30);
    }

    // A replay that ends with this result, and the summary that it opens.
    static void OpenWith(Ptr<SimulationResult> result) {
        LightSimulation::SetResult(std::move(result));
        LightSimulation::SimulationIsRunning().SetValue(true);
        RunFrames(2);
        LightSimulation::SimulationIsRunning().SetValue(false);
        for (int frame = 0; frame < 600 && !Summary()->IsVisible().Value(); ++frame) RunFrames();
        ASSERT_TRUE(Summary()->IsVisible().Value());
    }

    template <class Component>
    static Ref<Component> Named(std::string_view name) {
        for (const Ref<Component>& each :
             UIManager::Instance()->GetComponentsInChildren<Component>(Inactive::Include)) {
            if (each->GetSceneObject().Name() != name) continue;
            for (const SceneObject* at = &each->GetSceneObject(); at; at = at->Parent())
                if (at->Name() == "Summary") return each;
        }
        return nullptr;
    }
};

// A return of nothing, with nothing earned nor spent, is a dash whose capsule greys, as wide as that of a percentage: a
// dark round capsule around a lone dash read as a button to take something away.
TEST_F(TimeAwaySummary, ANilReturnGreysItsCapsuleWhichStaysAsWideAsAPercentage) {
    const struct {
        std::int64_t income, loss;
        const char* shown;
        const char* capsule;
    } cases[] = {
        {0, 0, "-", "disabled"},
        {5200, 0, "100 %", "ink"},
        {17223, 6310, "173 %", "ink"},
        {3000, 3000, "-", "disabled"},
    };
    std::vector<float> widths;
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.income << " earned, " << each.loss << " spent");
        OpenAfterAReplay(each.income, each.loss);
        const Ref<Text> figure = Named<Text>("return");
        ASSERT_TRUE(figure && figure->GetSceneObject().Parent());
        const Ref<Image> capsule = figure->GetSceneObject().Parent()->GetComponent<Image>();
        ASSERT_TRUE(capsule);
        EXPECT_EQ(figure->GetText(), each.shown);
        EXPECT_EQ(capsule->GetColor(), Theme::GetColor(each.capsule));
        widths.push_back(capsule->GetRectTransform().Size().x);
        Summary()->Close();
        RunFrames(30);
    }
    EXPECT_EQ(widths.front(), widths[1]) << "the dash's capsule is as wide as 100 %'s";
}

// Closing winds the gauge up and punches its figure; the summary fades during the pause after that, and the backdrop
// clears once the pause is over, before the summary leaves the screen. From the start of its fade, a tap goes through
// it and its backdrop to what lies below: faded, it would otherwise take taps unseen until it closed.
TEST_F(TimeAwaySummary, ClosingFadesTheSummaryDuringThePauseAndLetsTapsThroughAsItFades) {
    OpenAfterAReplay(500, 250);
    const Ref<Button> close = Named<Button>("Continue");
    const Ref<CanvasGroup> summary = Named<CanvasGroup>("Summary");
    const Ref<Image> backdrop = Named<Image>("backdrop");
    ASSERT_TRUE(close && summary && backdrop);
    const Vector2 middle = backdrop->GetRectTransform().WorldRect().Center();
    const auto tapsTheSummary = [&] {
        const std::vector<Ref<SceneObject>> hits = EventSystem::RaycastAll(middle);
        return std::ranges::any_of(
            hits, [&](const Ref<SceneObject>& hit) { return hit && hit->IsChildOf(summary->GetSceneObject()); });
    };
    const Color shown = backdrop->GetColor();
    PointerEvent tap;
    close->OnPointerClick(tap);
    // The gauge fills in 0.6 s and the punch takes 0.2 s; the pause lasts 0.1 s, the fades 0.2 s each.
    RunFrames(15, 0.05);
    EXPECT_TRUE(tapsTheSummary()) << "the summary in full sight holds the screen";
    RunFrames(2, 0.05);
    EXPECT_LT(summary->Alpha(), 1.0F) << "fading in the pause";
    EXPECT_FALSE(tapsTheSummary()) << "a summary on its way out took a tap";
    EXPECT_EQ(backdrop->GetColor(), shown) << "the backdrop waits for the pause to end";
    RunFrames(3, 0.05);
    EXPECT_LT(backdrop->GetColor().a, shown.a);
    EXPECT_FALSE(tapsTheSummary());
    RunFrames(30);
    EXPECT_FALSE(Summary()->IsVisible().Value());

    OpenAfterAReplay(500, 250);
    EXPECT_TRUE(tapsTheSummary()) << "opened again, it holds the screen again";
}

// The summary slides in from above the screen, whatever its shape: on a screen taller than the layout's, the canvas
// is taller too, and the panel starts out of sight all the same.
TEST_F(TimeAwaySummary, TheSummaryComesFromAboveATallScreen) {
    const struct Restored {
        Vector2Int size;
        ~Restored() { Screen::SetSize(size); }
    } wide{Screen::Size()};
    Screen::SetSize({1440, 1440});
    RunFrames(2);
    auto result = Make<SimulationResult>(0);
    result->SimulationStoppedEarly = true;
    LightSimulation::SetResult(result);
    LightSimulation::SimulationIsRunning().SetValue(true);
    RunFrames(2);
    LightSimulation::SimulationIsRunning().SetValue(false);
    for (int frame = 0; frame < 600 && !Summary()->IsVisible().Value(); ++frame) RunFrames();
    ASSERT_TRUE(Summary()->IsVisible().Value());
    const Ref<RectTransform> panel = Named<RectTransform>("frame");
    ASSERT_TRUE(panel);
    const Rect screen = Rect::FromMinMax(Vector2(0), Vector2(Screen::Size()));
    EXPECT_FALSE(screen.Overlaps(panel->WorldRect())) << "out of sight as it starts";
    RunFrames(60);
    EXPECT_TRUE(screen.Overlaps(panel->WorldRect()));
}

// The summary's figures fill its body: a perfect contract's notice that comes with it stands in none of their rows,
// where it parted a label from its count, at every size.
TEST_F(TimeAwaySummary, ANoticeThatComesWithItPartsNoLabelFromItsFigure) {
    const struct Restored {
        Vector2Int size;
        ~Restored() { Screen::SetSize(size); }
    } usual{Screen::Size()};
    auto result = Make<SimulationResult>(0);
    result->SimulationStoppedEarly = true;
    result->CommercialFlightsLandingCount = 7;
    result->ContractsSucceeded = 5;
    result->Income = 18706;
    OpenWith(result);
    const FinancialOperation tokens(FinancialOperationId::PerfectContractReward, CurrencyType::AirlineToken, 2,
                                    FinancialOperationCategory::Default, false);
    MicroMessageUI::Instance()->DisplayMessage("A perfect contract!", "SP_Icon_RewardContract", {tokens});
    const Ref<RectTransform> panel = Named<RectTransform>("frame");
    ASSERT_TRUE(panel);
    for (const Vector2Int& size : {Vector2Int{1920, 1080}, Vector2Int{1024, 768}, Vector2Int{2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetSize(size);
        RunFrames(30);
        const Rect toast = RectTransform::Of(&MicroMessageUI::Instance()->GetSceneObject())->WorldRect();
        for (const Ref<LayoutRow>& row : panel->GetComponentsInChildren<LayoutRow>()) {
            int words = 0;
            for (const Ref<Text>& text : row->GetComponentsInChildren<Text>()) words += !text->GetText().empty();
            if (words < 2) continue;
            EXPECT_FALSE(RectTransform::Of(&row->GetSceneObject())->WorldRect().Overlaps(toast))
                << row->GetSceneObject().Name();
        }
    }
}

}  // namespace
}  // namespace paxhaven
