#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "support/engine_test.h"
#include "ui/missions/mission_screens.h"

namespace paxhaven {
namespace {

class GaugeStepTest : public EngineTest {
protected:
    static float Luminance(const Color& c) {
        const auto linear = [](float v) { return v <= 0.04045F ? v / 12.92F : std::pow((v + 0.055F) / 1.055F, 2.4F); };
        return 0.2126F * linear(c.r) + 0.7152F * linear(c.g) + 0.0722F * linear(c.b);
    }

    /// The colour drawn right behind the middle of the step, under `mark`: the last shape drawn before it that is
    /// filled there, not a ring round it.
    static Color Behind(const SceneObject& step, const SceneObject& mark) {
        std::vector<const SceneObject*> order;
        const auto walk = [&](const auto& self, const SceneObject& object) -> void {
            if (!object.ActiveInHierarchy()) return;
            order.push_back(&object);
            for (const SceneObject* child : object.Children()) self(self, *child);
        };
        walk(walk, step);
        Color behind = Color::Clear();
        for (const SceneObject* object : order) {
            if (object == &mark) break;
            const Ref<Image> image = object->GetComponent<Image>();
            if (image && image->Enabled() && image->Stroke() <= 0 && image->GetColor().a > 0)
                behind = image->GetColor();
        }
        return behind;
    }

    static float Contrast(const Color& one, const Color& other) {
        const float a = Luminance(one), b = Luminance(other);
        return (std::max(a, b) + 0.05F) / (std::min(a, b) + 0.05F);
    }
};

// A step of the daily gift's gauge shows its number until its mission is collected, and a tick once it is: each reads
// against the disc behind it, in the yellow of a gauge in progress and in the green of a full one. The tick took the
// step's yellow over a disc of that yellow, and the collected steps showed as blank dots before the numbers.
TEST_F(GaugeStepTest, ItsNumberAndItsTickReadAgainstItsDisc) {
    struct Case {
        Color color;
        bool collected, full;
    };
    for (const Case& test : {Case{Colors::MissionYellow, true, false}, Case{Colors::MissionYellow, false, false},
                             Case{Colors::OkGreen, true, true}}) {
        const Ref<SceneObject> step = Instantiate(Assets::Load<SceneObject>("ui/missions/gauge_step"));
        const Ref<UIDailyMissionHeaderGaugeStep> gauge = step->GetComponent<UIDailyMissionHeaderGaugeStep>();
        ASSERT_TRUE(gauge);
        // In the order the gauge calls them: a full gauge colours its steps once they show their ticks.
        if (!test.full) gauge->SetColor(test.color);
        test.collected ? gauge->SetCompleted() : gauge->SetIndex(2);
        if (test.full) gauge->SetColor(test.color);
        RunFrames(1);
        const Ref<SceneObject> tick = step->Find("tick");
        const Ref<SceneObject> number = step->Find("number");
        ASSERT_TRUE(tick && number);
        EXPECT_EQ(tick->ActiveInHierarchy(), test.collected);
        EXPECT_EQ(number->ActiveInHierarchy(), !test.collected);
        const SceneObject& mark = test.collected ? *tick : *number;
        const Color shown =
            test.collected ? tick->GetComponent<Image>()->GetColor() : number->GetComponent<Text>()->GetColor();
        EXPECT_GE(Contrast(shown, Behind(*step, mark)), 3.0F) << test.collected << " " << test.full;
        if (!test.collected) EXPECT_EQ(number->GetComponent<Text>()->GetText(), "2");
    }
}

}  // namespace
}  // namespace paxhaven
