/*
 * Binds medals to a small scene and checks when the skeleton over the image comes and goes.
 * Pictures come from a loopback server whose answers can be held back with the released flag, so a
 * test can look at the scene while a request is still open. ShowMedal sets the model and runs one
 * frame, and Covered then tells whether the skeleton's layer exists.
 */
#include <thread>
#include "datastores/images/image_loader.h"

#include "datastores/images/image_storage.h"
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test.h"
#include "foundation/reactive/models/model_holder.h"
#include "foundation/reactive/models/view_model.h"
#include "support/loopback_server.h"
#include "ui/framework/navigation/skeleton.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {
namespace {

struct Step final : ViewModel, IAdaptableSpriteMedal {};

// A medal from the bucket waits under a skeleton, which goes once the picture is there or cannot be had; a medal that
// the game has among its own sprites never shows one.
class PictureSkeletonTest : public UiTest {
protected:
    PictureSkeletonTest() { ImageStorage::Instance().Init(TempFolder() / "Images.db", 5, 1); }

    std::string Answer(const std::string& request) {
        // The two checks combine: /slow/refused.png first waits for released and then gets the
        // 404, while /slow/medal.png waits and gets the picture. The wait must not run on the
        // test's own thread, since that is the one that sets released.
        if (Contains(request, "/slow")) {
            while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (Contains(request, "/refused")) return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        return fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", picture.size(),
                           picture);
    }
    bool Covered() const { return static_cast<bool>(_medal->GetSceneObject().Find("[Skeleton] Layer 0")); }
    void ShowMedal(AdaptableSprite medal) {
        Step step;
        step.Medal = std::move(medal);
        Get<ModelHolder>("Medal")->SetModel(step);
        RunFrames(1);
    }
    // Gives up after 5000 frames, at least five seconds, without failing, so the caller has to
    // check Covered afterwards.
    void PlayUntilUncovered() {
        for (int frame = 0; frame < 5000 && Covered(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1);
        }
    }

    void SetUp() override {
        Show(R"(
- name: Medal
  size: 64
  components:
    ModelHolder: {}
    Image: {}
    AdaptableSpriteMedalView: {}
    SkeletonRootView: {}
    SkeletonElementView: { _padding: 4, _config: { type: SkeletonElementConfig, _color: line } })");
        _medal = Get<Image>("Medal");
        RunFrames(1);
    }
    // A test may end with a request still held, as the one with the game's own sprite does;
    // without this the loop in Answer would go on forever.
    void TearDown() override { released = true; }

    // The server's handler reads picture and released, so both are declared before server: they
    // are built before it and destroyed after it.
    const std::string picture = Bitmap(4, 4).EncodePng();
    std::atomic<bool> released = false;
    LoopbackServer server{[this](const std::string& request) { return Answer(request); }};
    Ref<Image> _medal;
};

TEST_F(PictureSkeletonTest, CoversTheMedalUntilItsPictureComesOrFails) {
    for (const std::string file : {"/slow/medal.png", "/slow/refused.png"}) {
        // The round before left the flag set, which would let the second request through at once.
        released = false;
        ShowMedal(AdaptableSprite::CreateFromUrl(server.Url(file)));
        RunFrames(3);
        EXPECT_TRUE(Covered()) << file;
        released = true;
        PlayUntilUncovered();
        EXPECT_FALSE(Covered()) << file;
    }
}

TEST_F(PictureSkeletonTest, AMedalOfTheGamesOwnNeedsNone) {
    released = false;
    ShowMedal(AdaptableSprite::CreateFromUrl(server.Url("/slow/medal.png")));
    ASSERT_TRUE(Covered());
    // The answer for the first medal is still held back here, so the skeleton can go only because
    // of the new sprite.
    ShowMedal(
        AdaptableSprite::CreateFromSprite(Assets::Create<Sprite>("own", Assets::Create<Texture>("own", Bitmap(1, 1)))));
    EXPECT_FALSE(Covered()) << "the sprite takes the place of the picture on its way";
}

TEST_F(PictureSkeletonTest, AMedalWithNeitherPictureNorSpriteIsToldAndTheNextOneShows) {
    const auto sprite = [](const char* name) {
        return Assets::Create<Sprite>(name, Assets::Create<Texture>(name, Bitmap(1, 1)));
    };
    ShowMedal(AdaptableSprite::CreateFromSprite(sprite("first")));
    // A URL of nothing but blanks counts as none, so this medal has nothing to show: it yields one
    // error and leaves the first sprite in place.
    ShowMedal(AdaptableSprite::CreateFromUrl("   "));
    EXPECT_EQ(_medal->GetSprite()->Name(), "first") << "the image keeps what it showed";
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"AdaptableSprite has no URL and no sprite"});
    ShowMedal(AdaptableSprite::CreateFromSprite(sprite("next")));
    EXPECT_EQ(_medal->GetSprite()->Name(), "next");
}

}  // namespace
}  // namespace paxhaven
