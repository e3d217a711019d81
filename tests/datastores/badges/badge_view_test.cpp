/*
 * Checks what a badge shows on its text while the tree of counts, the store of seen leaves and the
 * item above the badge change. The fixture writes a tree asset and the prefabs as content, opens
 * the database, then loads the tree and gives it a/x = 2 and b/y = 1. Tests instantiate a badge
 * beneath the item, which supplies its path or list of paths, and read the result through Shown.
 * The fade tests look at the alpha of the canvas group instead, running frames to move time on.
 */
#include "datastores/badges/database_manager.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "datastores/badges/notification_badge_view.h"
#include "datastores/badges/path_holders.h"
#include "engine/assets/assets.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "progression/badges/notification_badge_fade_animation_view.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

// One component plays both holders, so the same parent can feed a badge that listens for one path
// and another that listens for several. The properties are public so that a test can change them
// under a live badge.
struct TestBadgeItem final : Behaviour, INotificationBadgePathHolder, INotificationBadgePathListHolder {
    REFLECTED(TestBadgeItem, Behaviour);

    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override { return path; }
    ReadOnlyReactiveProperty<std::vector<std::string>> PathList() const override { return paths; }

    ReactiveProperty<std::optional<std::string>> path;
    ReactiveProperty<std::vector<std::string>> paths;
};
REFLECT(TestBadgeItem);

class BadgeViewTest : public EngineTest {
protected:
    BadgeViewTest() {
        WriteContent("test/news.asset.yaml", R"(
type: NotificationBadgeTreeElement
_storage: { type: NotificationBadgeDatabaseStorage, _tableName: news }
)");
        for (const char* field : {"CumulativeCount", "ItemPath", "MultipleItemPath"}) {
            // Doubled braces come out of the formatting as single ones; the lone pair after
            // _listeningField takes the field, so the three prefabs differ in nothing else.
            WriteContent(fmt::format("test/{}.prefab.yaml", field), fmt::format(R"(
components:
  NotificationBadgeView: {{ _element: test/news, _text: $dot, _childView: $dot, _listeningField: {} }}
  Button: {{}}
  NotificationBadgeSetLeafsFromNodeSeenButton: {{ _element: test/news }}
children:
  - {{ id: dot, components: {{ Text: {{}} }} }}
)",
                                                                                field));
        }
        // Without a _listeningField the badge follows the whole count, which is what the capping
        // test adds up.
        WriteContent("test/Capped.prefab.yaml", R"(
components:
  NotificationBadgeView: { _element: test/news, _text: $dot, _childView: $dot }
  NotificationBadgeFormatter: {}
children:
  - { id: dot, components: { Text: {} } }
)");
        WriteContent("test/Viewable.prefab.yaml", R"(
components:
  NotificationBadgeView: { _element: test/news, _text: $dot, _childView: $dot, _listeningField: ItemPath }
  NotificationBadgeFadeAnimationView: { notificationToAnimate: $dot, fadeDuration: 0.5 }
  NotificationBadgeViewable: { _tree: test/news }
children:
  - { id: dot, components: { Text: {}, CanvasGroup: {} } }
)");
        WriteContent("test/Fade.prefab.yaml", R"(
components:
  NotificationBadgeFadeAnimationView: { notificationToAnimate: $dot, fadeDuration: 0.5, curve: [[0, 1], [1, 0]] }
children:
  - { id: dot, components: { CanvasGroup: {} } }
)");
        // The initialiser of item has already run when this body starts, so it can be handed over
        // here.
        DatabaseManager::Instance().Init(TempFolder() / "badges.db", item.Get(), LoggingLevel::ERROR);
        news = Assets::Load<NotificationBadgeTreeElement>("test/news");
        news->AddOrUpdate("a/x", 2);
        news->AddOrUpdate("b/y", 1);
    }

    static Ref<SceneObject> NewBadge(const std::string& field, SceneNode parent) {
        return Instantiate(Assets::Load<SceneObject>("test/" + field), parent);
    }
    // The lookup passes over inactive objects unless told to include them, so a badge whose text
    // object is switched off gives no Text and reads as "hidden".
    static std::string Shown(const Ref<SceneObject>& badge) {
        const auto text = badge->GetComponentInChildren<Text>();
        return text ? text->GetText() : "hidden";
    }

    Ref<NotificationBadgeTreeElement> news;
    const Ref<TestBadgeItem> item = SceneObject::Create("Item")->AddComponent<TestBadgeItem>();
};

TEST_F(BadgeViewTest, FollowsTheWholeCountOnePathOrSeveral) {
    const auto whole = NewBadge("CumulativeCount", item), one = NewBadge("ItemPath", item),
               several = NewBadge("MultipleItemPath", item);
    const auto shown = [&] { return fmt::format("{} {} {}", Shown(whole), Shown(one), Shown(several)); };
    EXPECT_EQ(shown(), "3 hidden hidden");

    item->path.SetValue("a/x");
    // The sum is 2 for a/x and 1 for b/y; "c" is not in the tree and adds nothing, so the badge
    // shows 3.
    item->paths.SetValue({"a/x", "b/y", "c"});
    EXPECT_EQ(shown(), "3 2 3");

    item->path.SetValue("b");
    // The new value replaces the old 2, so the whole is 5 + 1 = 6, while the badge on the node "b"
    // still shows the 1 beneath it.
    news->AddOrUpdate("a/x", 5);
    EXPECT_EQ(shown(), "6 1 6");

    // This badge stands at "b", so the click marks b/y as seen: its 1 leaves the other two badges
    // at 5, and this one has nothing left to show.
    one->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(shown(), "5 hidden 5");
}

TEST_F(BadgeViewTest, AFormatterBesideItCapsTheCountAtTwoFigures) {
    const auto badge = NewBadge("Capped", item);
    // With b/y still at 1 the total is 99, the last number shown as it is; the next change makes
    // it 100.
    news->AddOrUpdate("a/x", 98);
    EXPECT_EQ(Shown(badge), "99");
    news->AddOrUpdate("a/x", 99);
    EXPECT_EQ(Shown(badge), "99+");
    EXPECT_EQ(Shown(NewBadge("CumulativeCount", item)), "100");
}

// A badge seen by looking: each path that it shows is recorded as seen once its fade ends, or once it goes from sight
// before that; a path that is no leaf is left alone.
TEST_F(BadgeViewTest, AViewableBadgeIsSeenOnceItHasFadedOrLeftTheScreen) {
    const auto badge = NewBadge("Viewable", item);
    item->path.SetValue("a/x");
    EXPECT_EQ(Shown(badge), "2");
    // The fade of 0.5 seconds is still under way after these 20 frames and is over after 20 more.
    RunFrames(20);
    EXPECT_EQ(Shown(badge), "2") << "it fades first";
    RunFrames(20);
    EXPECT_TRUE(news->Storage()->Contains("a/x"));
    EXPECT_EQ(Shown(badge), "hidden");

    item->path.SetValue("b");
    RunFrames(40);
    EXPECT_FALSE(news->Storage()->Contains("b"));
    EXPECT_EQ(Shown(badge), "1");

    item->path.SetValue("b/y");
    RunFrames(5);
    // Five frames are too few for the fade to end, so switching the badge off has to record the
    // path and bring the alpha back to 1. The group now sits in an inactive object, hence
    // Inactive::Include below.
    badge->SetActive(false);
    EXPECT_TRUE(news->Storage()->Contains("b/y"));
    EXPECT_EQ(badge->GetComponentInChildren<CanvasGroup>(Inactive::Include)->Alpha(), 1);
}

// Its end step runs once however the fade ends: after the badge is made opaque when the fade ran out, before that when
// it was cut short, so that the step sees the badge as it was left.
TEST_F(BadgeViewTest, AFadeCutShortEndsBeforeTheBadgeIsMadeOpaque) {
    const auto badge = NewBadge("Fade", item);
    const auto fade = badge->GetComponent<NotificationBadgeFadeAnimationView>();
    const auto group = badge->GetComponentInChildren<CanvasGroup>();
    std::vector<float> seen;
    // The end step notes the alpha at the moment it runs, which tells whether it came before or
    // after the reset to 1.
    const auto start = [&] { fade->StartAnimation([&] { seen.push_back(group->Alpha()); }); };

    start();
    RunFrames(60);
    start();
    RunFrames(10);
    const float partway = group->Alpha();
    // Starting again ends the second fade with its own step, at the alpha just read. The stop
    // below ends the third, and the repeated stop finds nothing running, so three steps are noted
    // in all.
    start();
    fade->StopAnimation();
    fade->StopAnimation();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], 1);
    EXPECT_LT(partway, 1);
    EXPECT_EQ(seen[1], partway) << "cut short by the next fade";
    EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(BadgeViewTest, WithoutAPathHolderItComplainsAndHides) {
    // With no parent there is no holder to give a path: one error is logged and the badge stays
    // hidden.
    EXPECT_EQ(Shown(NewBadge("ItemPath", nullptr)), "hidden");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace paxhaven
