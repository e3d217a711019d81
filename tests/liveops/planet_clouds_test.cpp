/*
 * Drives the hub's cloud view from its address setting to the texture on the shared clouds
 * material. The fixture opens image storage in a temporary folder and writes a prefab. The tests
 * then build the view, run frames until a download ends, and compare the material's texture with
 * the one before. The address setting is shared, so a test that changes it puts it back itself.
 */
#include "datastores/images/image_storage.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "liveops/hub/globe/planet_view.h"
#include "platform/remote/content_bucket.h"
#include "platform/service_settings.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class PlanetClouds : public EngineTest {
protected:
    PlanetClouds() {
        ImageStorage::Instance().Init(TempFolder() / "Images.db", 2, 1);
        WriteContent("test/clouds.prefab.yaml",
                     "components: { PlanetDailyCloudsFromURLImageView: { _defaultTexture: liveops/hub/clouds_default, "
                     "_cloudsMaterial: HubCloudsMaterial } }");
    }
    static Ref<Texture> Shown() {
        return Assets::Load<Material>("HubCloudsMaterial")->Values().GetTexture("_CloudTex");
    }
    // Gives the tests a writable reference to the setting that the view reads.
    static std::string& Address() { return const_cast<ServiceSettings&>(ServiceSettings::Get()).CloudCoverImageUrl; }
};

TEST_F(PlanetClouds, TheDaysAddressNamesItsDateAndTheMediumSizeAndAPathIsInTheContentBucket) {
    const std::string kept = Address();
    Address() = "https://clouds.example/#DATE/world_#SIZE.jpg";
    // One minute before midnight UTC still gives 2 March, so the date is neither rounded up nor
    // shifted by a time zone.
    EXPECT_EQ(PlanetDailyCloudsFromURLImageView::ImageUrl(DateTime::Utc(2026, 3, 2, 23, 59, 0)),
              "https://clouds.example/2026-03-02/world_2048x1024.jpg");
    Address() = kept;
    EXPECT_EQ(PlanetDailyCloudsFromURLImageView::ImageUrl(DateTime::Utc(2026, 3, 2)),
              IContentBucket::Instance().UrlOf("/images/clouds/clouds_2048x1024.svg"));
}

// The local bucket's picture replaces the default once it has come; once the view has gone the default is back and
// the picture is freed.
TEST_F(PlanetClouds, TheDownloadedPictureIsWornUntilTheViewGoes) {
    const Ref<Texture> initial = Shown();
    const Ref<PlanetDailyCloudsFromURLImageView> view =
        Instantiate(Assets::Load<PlanetDailyCloudsFromURLImageView>("test/clouds"));
    // The picture arrives some frames later, so this waits for the texture to change, for at most
    // 200 rounds.
    for (int frame = 0; frame < 200 && Shown() == initial; ++frame) RunFrames();
    ASSERT_NE(Shown(), initial);
    EXPECT_EQ(Shown()->Size(), Vector2Int(2048, 1024));
    // Holding this Ref does not keep the texture alive: it tests false below once the texture is
    // destroyed.
    const Ref<Texture> worn = Shown();
    DestroyImmediate(&view->GetSceneObject());
    RunFrames();
    EXPECT_EQ(Shown(), Assets::Load<Texture>("liveops/hub/clouds_default"));
    EXPECT_FALSE(worn) << "the next visit fetches its own";
}

TEST_F(PlanetClouds, AFailedDownloadIsLoggedWithItsAddressAndLeavesTheDefault) {
    const std::string kept = Address();
    // Set before the view is built, so that its download asks for a picture that does not exist.
    Address() = "/images/clouds/nowhere_#SIZE.svg";
    const Ref<Texture> initial = Shown();
    const Ref<PlanetDailyCloudsFromURLImageView> view =
        Instantiate(Assets::Load<PlanetDailyCloudsFromURLImageView>("test/clouds"));
    std::vector<std::string> errors;
    for (int frame = 0; frame < 200 && errors.empty(); ++frame) {
        RunFrames();
        errors = TakeErrors();
    }
    // Put back before the assertion, which would leave the test at once and skip this.
    Address() = kept;
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Clouds image download failed: "), std::string::npos);
    EXPECT_NE(errors.back().find("nowhere_2048x1024.svg"), std::string::npos);
    EXPECT_EQ(Shown(), initial);
}

}  // namespace
}  // namespace paxhaven
