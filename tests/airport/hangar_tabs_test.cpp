/*
 * Checks that a tab recolours its face and icon as a shared key variable changes. The fixture
 * first writes the two key assets and the prefab, then the test loads the tab and that same
 * variable by name, sets keys and reads both images' colours.
 */
#include "airport/hangar/plane_hangar_scene.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "foundation/reactive/variables/reactive_variable.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

// A hangar tab whose face and icon take the selected colours while its key is the shared one, and white otherwise.
class HangarTabs : public EngineTest {
protected:
    HangarTabs() {
        WriteContent("test/tabs.assets.yaml",
                     "TestActiveTab: { type: StringReactiveVariable, initialValue: routes }\n"
                     "TestRoutesTab: { type: \"tolvar::StringVariable\", value: routes }\n");
        // Both states use the same sprite, so only the colour can tell them apart. The $face and
        // $icon references point to the children by their ids below.
        WriteContent("test/tab.prefab.yaml",
                     "components:\n"
                     "  SwapSkinOnKeyTabSelection:\n"
                     "    _activeTabKey: TestActiveTab\n"
                     "    _targetTabKey: TestRoutesTab\n"
                     "    _selectedImage: $face\n"
                     "    _selectedIconImage: $icon\n"
                     "    _selectedSprite: SP_White\n"
                     "    _unselectedSprite: SP_White\n"
                     "    _colorSelectedSprite: true\n"
                     "children:\n"
                     "  - { id: face, components: { Image: {} } }\n"
                     "  - { id: icon, components: { Image: {} } }\n");
    }
};

TEST_F(HangarTabs, AnUnselectedTabIsWhiteAndASelectedOneTakesItsColours) {
    const Ref<SwapSkinOnKeyTabSelection> tab = Instantiate(Assets::Load<SwapSkinOnKeyTabSelection>("test/tab"));
    const Ref<Image> face = tab->GetSceneObject().Find("face")->GetComponent<Image>();
    const Ref<Image> icon = tab->GetSceneObject().Find("icon")->GetComponent<Image>();
    const Color yellow{0.996F, 0.878F, 0.01F, 1}, navy{0.105F, 0.105F, 0.215F, 1};
    // The variable starts at routes, the tab's own key, so the tab must look selected before any
    // key is set.
    EXPECT_EQ(face->GetColor(), yellow);
    EXPECT_EQ(icon->GetColor(), navy);

    // No frame runs between setting a key and reading the colours, so the tab has to repaint
    // within SetValue.
    const Ref<StringReactiveVariable> active = Assets::Load<StringReactiveVariable>("TestActiveTab");
    active->SetValue("");
    EXPECT_EQ(face->GetColor(), Color::White());
    EXPECT_EQ(icon->GetColor(), Color::White());
    active->SetValue("routes");
    EXPECT_EQ(face->GetColor(), yellow);
}

}  // namespace
}  // namespace paxhaven
