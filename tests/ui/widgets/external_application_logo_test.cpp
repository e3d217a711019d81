/*
 * Hands the link data of a game to the logo widget and checks the image that the widget drives.
 * SetUp writes two games and a configuration that lists just the first, with a logo file that
 * cannot be loaded. The known game thus runs through a failed load to the fallback sprite, while
 * the unknown one already ends at the configuration lookup.
 */
#include "ui/widgets/external_application_logo.h"

#include <thread>

#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test.h"
#include "services/links/application_link_manager.h"

namespace paxhaven {
namespace {

// The logo of another game falls back when it cannot be had and is then asked for again; a game that the
// configuration does not know shows none.
class ExternalApplicationLogoTest : public UiTest {
protected:
    void SetUp() override {
        WriteContent("t/known_game.asset.yaml", "{ type: ApplicationLinkData, _name: Known, _key: known }");
        WriteContent("t/unknown_game.asset.yaml",
                     "{ type: ApplicationLinkData, _name: Unknown, _key: unknown, _bundleId: com.example.unknown }");
        WriteContent("app/content/ApplicationLinkDataConfig.asset.yaml",
                     "{ type: ApplicationLinkDataConfig, _allConfigurations: [{ _applicationLogo: missing_logo.png, "
                     "_customUrlStoreIOS: '', _customUrlStoreAndroid: '', _applicationLinkData: t/known_game }] }");
        Show(R"(
- name: Logo
  size: 48
  components:
    Image: {}
    ExternalApplicationLogo: { _spriteFallback: SP_RemoteImage_Waiting })");
        _logo = Get<ExternalApplicationLogo>("Logo");
        RunFrames(1);
    }
    // Runs 200 frames at least 1 ms apart, which gives a load in the background time to fail, then
    // counts the errors that name the logo file. TakeErrors also empties the list, so a second
    // call counts new failures alone: the 1 expected after the repeat means one more attempt.
    int FailedLoads() {
        for (int frame = 0; frame < 200; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1);
        }
        return static_cast<int>(std::ranges::count_if(
            TakeErrors(), [](const std::string& error) { return Contains(error, "missing_logo.png"); }));
    }

    Ref<ExternalApplicationLogo> _logo;
};

TEST_F(ExternalApplicationLogoTest, FallsBackAndTriesAgainAfterAFailure) {
    const Ref<ApplicationLinkData> known = Assets::Load<ApplicationLinkData>("t/known_game");
    const Ref<Image> image = _logo->GetImage();
    _logo->SetApplicationData(known);
    EXPECT_EQ(FailedLoads(), 1);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), Assets::Load<Sprite>("SP_RemoteImage_Waiting"));
    _logo->SetApplicationData(known);
    EXPECT_EQ(FailedLoads(), 1) << "after a failure the same game is asked for again";
}

TEST_F(ExternalApplicationLogoTest, AGameWithoutALogoHidesIt) {
    _logo->SetApplicationData(Assets::Load<ApplicationLinkData>("t/unknown_game"));
    // No frame runs before this check, so the image must be off when SetApplicationData returns.
    EXPECT_FALSE(_logo->GetImage()->Enabled());
    const std::vector<std::string> errors = TakeErrors();
    // The assertion ends the test on an empty list, where errors[0] would be out of range.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(Contains(errors[0], "Missing configuration for com.example.unknown"));
}

}  // namespace
}  // namespace paxhaven
