/*
 * Builds a small folding language panel from inline content and drives its fold button through
 * engine time, checking the list's alpha and the arrow's colour and angle. The fixture's
 * constructor writes the prefab, instantiates it and runs two frames, so each test starts from a
 * settled, folded row. The tests act through Fold and read back from that one row.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "foundation/constants/colors.h"
#include "support/engine_test.h"
#include "ui/widgets/fold_button.h"

namespace paxhaven {
namespace {

class LanguageDetails : public EngineTest {
protected:
    LanguageDetails() {
        // The content already stands as a folded panel: the details are inactive at alpha 0, and
        // the arrow's -90 degrees read back as 270.
        WriteContent("test/languages.prefab.yaml", R"(components:
  Button: {}
  FoldButton: {}
  SettingLanguageDetails:
    { _foldButton: $self, _currentLanguage: $current, _arrow: $arrow, _details: $details, _list: $list,
      _toggleTemplate: ui/settings/language, _arrowTurn: $self#turn, _arrowTint: $self#tint }
  TweenAnimationHolder#turn: { _animation: ui/kit/control_tweens/turn, _resetStateOnPlay: false }
  TweenAnimationHolder#tint: { _animation: ui/kit/control_tweens/tint, _resetStateOnPlay: false }
children:
  - { id: current, name: current, components: { Text: {} } }
  - { id: arrow, name: arrow, rotation: [0, 0, -90], components: { Image: {} } }
  - { id: details, name: details, active: false, components: { CanvasGroup: { _alpha: 0 } }, children: [{ id: list }] }
)");
        _row = Instantiate(Assets::Load<SceneObject>("test/languages"));
        RunFrames(2);
    }

    Ref<Image> Arrow() const { return _row->Find("arrow")->GetComponent<Image>(); }
    float ListAlpha() const { return _row->Find("details")->GetComponent<CanvasGroup>()->Alpha(); }
    void Fold(bool folded) const { _row->GetComponent<FoldButton>()->SetFolded(folded); }

    Ref<SceneObject> _row;
};

TEST_F(LanguageDetails, TheArrowIsLitWhileTheListIsOpenAndTheListFadesInOnceItHasBegunToUnfold) {
    // Read before anything moves, as the last check compares with it; were it yellow already, the
    // colour checks would prove nothing.
    const Color own = Arrow()->GetColor();
    ASSERT_NE(own, Colors::YellowColor);
    Fold(false);
    RunFor(TimeSpan::FromSeconds(0.05));
    EXPECT_EQ(ListAlpha(), 0) << "the fade waits a tenth of a second";
    RunFor(TimeSpan::FromSeconds(0.4));
    EXPECT_EQ(ListAlpha(), 1);
    EXPECT_EQ(Arrow()->GetColor(), Colors::YellowColor);

    Fold(true);
    RunFor(TimeSpan::FromSeconds(0.3));
    EXPECT_EQ(ListAlpha(), 0);
    EXPECT_EQ(Arrow()->GetColor(), own);
}

// The arrow points down while the list is folded and up while it is open. From rest it turns the same way each time,
// up through the right and down through the left, and a list folded again as it unfolds sends it back the way it came.
TEST_F(LanguageDetails, TheArrowTurnsTheSameWayFromRestAndGoesBackTheWayItCame) {
    const auto angle = [&] { return _row->Find("arrow")->GetTransform().LocalEulerAngles().z; };
    // Each step runs for its seconds and then wants the z angle strictly between after and before;
    // an empty folded lets the last movement go on. Unfolding takes the arrow from 270 past 360,
    // so 0.1 s in it lies between 0 and 90. Folded again there, 0.05 s later it must lie between
    // 270 and 360; going on through the left would give 90 to 270.
    const struct {
        std::optional<bool> folded;
        double seconds;
        float after, before;
    } steps[] = {{false, 0.1, 0, 90},        {true, 0.05, 270, 360}, {{}, 0.3, 269.9F, 270.1F},
                 {false, 0.4, 89.9F, 90.1F}, {true, 0.05, 90, 270},  {{}, 0.3, 269.9F, 270.1F}};
    int step = 0;
    for (const auto& [folded, seconds, after, before] : steps) {
        if (folded) Fold(*folded);
        RunFor(TimeSpan::FromSeconds(seconds));
        EXPECT_GT(angle(), after) << "step " << step;
        EXPECT_LT(angle(), before) << "step " << step;
        ++step;
    }
}

}  // namespace
}  // namespace paxhaven
