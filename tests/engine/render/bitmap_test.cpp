#include "engine/render/bitmap.h"

namespace paxhaven {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

TEST(Bitmap, APngKeepsEveryPixelAndADamagedFileIsRefused) {
    Bitmap picture(3, 2, kRed);
    picture.At(2, 1) = {10, 20, 30, 40};
    const std::string png = picture.EncodePng();

    EXPECT_EQ(Bitmap::Decode(png), picture);
    for (const std::string& damaged : {std::string(), std::string("not a picture"), png.substr(0, png.size() / 2)})
        EXPECT_FALSE(Bitmap::Decode(damaged));
    EXPECT_FALSE(Bitmap::Load("no/such/file.png"));
}

TEST(Bitmap, AnSvgIsDrawnAsLargeAsFits) {
    const auto picture =
        Bitmap::DecodeSvg(R"(<svg width="4" height="2"><rect width="2" height="2" fill="#0000FF"/></svg>)", {40, 40});

    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vector2Int(40, 20));
    EXPECT_EQ(picture->At(10, 10), kBlue);
    EXPECT_EQ(picture->At(30, 10).a, 0);
}

TEST(Bitmap, ShrinkingDoesNotMixInTheColourOfTransparentPixels) {
    Bitmap picture(2, 1, {0, 255, 0, 0});
    picture.At(0, 0) = kRed;

    EXPECT_EQ(picture.Resized(1, 1).At(0, 0), (Color32{255, 0, 0, 128}));
}

TEST(Bitmap, PastingAndCroppingClipAtTheEdges) {
    Bitmap picture(2, 2, kRed);
    picture.Paste(Bitmap(2, 2, kBlue), -1, 1);
    picture.Blend(Bitmap(5, 1, {0, 0, 255, 51}), 1, 0);

    const Bitmap cropped = picture.Cropped(0, 0, 3, 2);
    const std::vector<Color32> expected{kRed, {204, 0, 51, 255}, {}, kBlue, kRed, {}};
    EXPECT_TRUE(std::ranges::equal(cropped.Pixels(), expected));
}

}  // namespace
}  // namespace paxhaven
