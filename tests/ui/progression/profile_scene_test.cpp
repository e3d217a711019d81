/*
 * Loads the profile and settings scene over a booted game and switches between its two tabs,
 * reading the opacity of the page behind each. A page is found by its object's name and a tab by
 * its position, and the checks depend on how many frames have run since the last switch.
 */
#include <gmock/gmock.h>

#include "app/startup/scene_utils.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/toggle.h"
#include "simulation/running_game_test.h"
#include "ui/widgets/tab_group.h"

namespace paxhaven {
namespace {

class ProfileScene : public RunningGameTest {
protected:
    void SetUp() override {
        Boot();
        VelkorSceneUtils::LoadSceneAsync(SceneNames::PlayerProfileAndSettings).Subscribe().Detach();
        // The scene loads asynchronously, so this waits up to 600 frames for the profile page to
        // exist; the 30 frames after it let the opening state settle.
        for (int frame = 0; frame < 600 && !Page("profile"); ++frame) RunFrames();
        RunFrames(30);
    }

    static Ref<CanvasGroup> Page(std::string_view name) {
        for (const Ref<CanvasGroup>& page : FindObjectsOfType<CanvasGroup>(Inactive::Include))
            if (page->GetSceneObject().Name() == name) return page;
        return {};
    }
    static float PageAlpha(std::string_view name) { return Page(name)->Alpha(); }
    /// The profile's tab, then the settings'.
    static Ref<Toggle> Tab(std::size_t index) {
        // Tab toggles of other loaded scenes are filtered out, as they would shift the positions.
        // An index past the last tab throws.
        const Ref<Scene> scene = SceneManager::Find(SceneNames::PlayerProfileAndSettings);
        std::vector<Ref<Toggle>> tabs;
        for (const Ref<TabToggle>& tab : FindObjectsOfType<TabToggle>())
            if (&tab->GetSceneObject().GetScene() == scene.Get()) tabs.push_back(tab->GetToggle());
        return tabs.at(index);
    }
};

TEST_F(ProfileScene, APageThatThePlayerGoesToFadesInAndTheOneLeftStaysHidden) {
    ASSERT_EQ(PageAlpha("profile"), 1);
    ASSERT_EQ(PageAlpha("settings"), 0);
    Tab(1)->SetIsOn(true);
    RunFrames(3);
    EXPECT_GT(PageAlpha("settings"), 0);
    EXPECT_LT(PageAlpha("settings"), 1) << "fading in";
    // Back before the fade has ended: the settings stay out of sight under the profile.
    Tab(0)->SetIsOn(true);
    RunFrames(30);
    EXPECT_EQ(PageAlpha("profile"), 1);
    EXPECT_EQ(PageAlpha("settings"), 0);

    Tab(0)->SetIsOn(true);
    // A single frame is run, so that a fade wrongly started again would still be under way and
    // show an opacity below 1.
    RunFrames(1);
    EXPECT_EQ(PageAlpha("profile"), 1) << "the tab shown already is left alone";
}

}  // namespace
}  // namespace paxhaven
