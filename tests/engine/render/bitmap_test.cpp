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

/// A header that claims a size, followed by no pixels at all.
std::string ForgedPng(unsigned width, unsigned height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const unsigned side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xFF);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0') + std::string(64, 'x');
}

/// A comment, then a frame's header of that size, then no scan.
std::string ForgedJpeg(unsigned width, unsigned height) {
    std::string bytes(
        "\xFF\xD8\xFF\xFE\0\x05"
        "abc"
        "\xFF\xFF\xC2\0\x11\x08",
        15);
    for (const unsigned side : {height, width}) bytes += {static_cast<char>(side >> 8), static_cast<char>(side & 0xFF)};
    return bytes + std::string(64, '\x01');
}

TEST(Bitmap, APictureFromOutsideIsRefusedByItsHeaderWhenItIsLargerThanTheGameShows) {
    constexpr int kLargest = Bitmap::LargestOutsideSide;
    const struct {
        std::string bytes;
        std::optional<Vector2Int> size;
        bool decoded;
    } cases[] = {
        {Bitmap(kLargest, 1).EncodePng(), Vector2Int(kLargest, 1), true},
        {Bitmap(1, kLargest + 1).EncodePng(), Vector2Int(1, kLargest + 1), false},
        {Bitmap(kLargest, 2).EncodeJpg(80), Vector2Int(kLargest, 2), true},
        {Bitmap(kLargest + 1, 2).EncodeJpg(80), Vector2Int(kLargest + 1, 2), false},
        {ForgedPng(65535, 65535), Vector2Int(65535, 65535), false},
        {ForgedPng(30000, 30000), Vector2Int(30000, 30000), false},
        {ForgedPng(0x80000000U, 1), std::nullopt, false},
        {ForgedJpeg(30000, 30000), Vector2Int(30000, 30000), false},
        {ForgedJpeg(0, 16), std::nullopt, false},
        {R"(<svg width="4" height="2"><rect width="2" height="2"/></svg>)", std::nullopt, false},
        {"\xFF\xD8\xFF", std::nullopt, false},
        {"not a picture", std::nullopt, false},
    };
    for (const auto& [bytes, size, decoded] : cases) {
        EXPECT_EQ(Bitmap::HeaderSize(bytes), size) << bytes.size();
        const std::optional<Bitmap> picture = Bitmap::DecodeOutside(bytes);
        EXPECT_EQ(picture.has_value(), decoded) << bytes.size();
        if (picture) EXPECT_EQ(picture->Size(), size);
    }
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
