#include <gmock/gmock.h>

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
        WriteContent("test/languages.prefab.yaml", R"(components:
  Button: {}
  FoldButton: {}
  SettingLanguageDetails:
    { _foldButton: $self, _currentLanguage: $current, _arrow: $arrow, _details: $details, _list: $list,
      _toggleTemplate: ui/settings/language, _arrowOpening: $self#open, _arrowFolding: $self#fold,
      _arrowLighting: $self#light, _arrowDimming: $self#dim }
  TweenAnimationHolder#open: { _animation: ui/settings/language_arrow/turn, _resetStateOnPlay: false }
  TweenAnimationHolder#fold: { _animation: ui/settings/language_arrow/turn, _resetStateOnPlay: false }
  TweenAnimationHolder#light: { _animation: ui/settings/language_arrow/tint, _resetStateOnPlay: false }
  TweenAnimationHolder#dim: { _animation: ui/settings/language_arrow/tint, _resetStateOnPlay: false }
children:
  - { id: current, name: current, components: { Text: {} } }
  - { id: arrow, name: arrow, components: { Image: {} } }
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

}  // namespace
}  // namespace paxhaven
