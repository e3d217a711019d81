#include <gmock/gmock.h>

#include "datastores/images/image_storage.h"
#include "platform/local_service.h"
#include "shop/shop_images_pre_downloader.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ShopImagePreloading : public EngineTest {
protected:
    ShopImagePreloading() {
        ImageStorage::Instance().Init(TempFolder() / "images.db", 2, 1);
        RunFrames(5);
    }
    ~ShopImagePreloading() override { LocalService::SetCondition("all", ServiceCondition::Ok); }

    /// How many units the preload of that address gave, once it has ended.
    static std::optional<int> UnitsOfPreload(const std::string& url) {
        const auto units = Make<int>(0);
        const auto ended = Make<bool>(false);
        ShopImagesPreDownloader::PreloadImage(url).Subscribe([=](Unit) { ++*units; }, [=] { *ended = true; }).Detach();
        RunFrames(30);
        return *ended ? std::optional(*units) : std::nullopt;
    }
};

// A preload gives its one unit whatever became of the image; a failure is only logged.
TEST_F(ShopImagePreloading, APreloadEndsWithOneUnitAlsoWhenItsImageCannotBeHad) {
    EXPECT_EQ(UnitsOfPreload(""), 1);
    LocalService::SetCondition("bucket/Get", ServiceCondition::Fail);
    const std::string missing = "bucket://content/images/shop/missing.png";
    EXPECT_EQ(UnitsOfPreload(missing), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Preloading"), HasSubstr(missing))));
}

}  // namespace
}  // namespace paxhaven
