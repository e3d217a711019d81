/*
 * Checks decoding, encoding, drawing and pixel arithmetic of bitmaps. Pictures from outside pass
 * through two steps: the header gives the claimed size, and decoding must refuse a side above the
 * limit. Two helpers forge headers with sizes that no pixels back up, so a refusal can be told
 * from a mere lack of memory or data only by the size read.
 */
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
    // The length is passed explicitly because the text contains zero bytes, at which a plain
    // literal would end.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const unsigned side : {width, height}) {
        // Writes each side as four bytes, highest first: 30000 is 0x7530 and becomes 00 00 75 30.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xFF);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0') + std::string(64, 'x');
}

/// A comment, then a frame's header of that size, then no scan.
std::string ForgedJpeg(unsigned width, unsigned height) {
    // The literal is split around "abc" because these letters are hex digits and would otherwise
    // be read as part of the escape before them.
    std::string bytes(
        "\xFF\xD8\xFF\xFE\0\x05"
        "abc"
        "\xFF\xFF\xC2\0\x11\x08",
        15);
    // Here the height comes before the width, in two bytes each, so a side above 65535 would lose
    // its upper bits.
    for (const unsigned side : {height, width}) bytes += {static_cast<char>(side >> 8), static_cast<char>(side & 0xFF)};
    return bytes + std::string(64, '\x01');
}

TEST(Bitmap, APictureFromOutsideIsRefusedByItsHeaderWhenItIsLargerThanTheGameShows) {
    constexpr int kLargest = Bitmap::LargestOutsideSide;
    // `header` is the size that can be read without decoding, `decoded` the size of the resulting
    // picture; nullopt means none. The limit itself is still allowed and one more is not. At four
    // bytes a pixel, 65535 by 65535 would need about 17 GB, so it has to be refused before room is
    // made for it.
    const struct {
        std::string bytes;
        std::optional<Vector2Int> header, decoded;
    } cases[] = {
        {Bitmap(kLargest, 1).EncodePng(), Vector2Int(kLargest, 1), Vector2Int(kLargest, 1)},
        {Bitmap(1, kLargest + 1).EncodePng(), Vector2Int(1, kLargest + 1), std::nullopt},
        {Bitmap(kLargest, 2).EncodeJpg(80), Vector2Int(kLargest, 2), Vector2Int(kLargest, 2)},
        {Bitmap(kLargest + 1, 2).EncodeJpg(80), Vector2Int(kLargest + 1, 2), std::nullopt},
        {ForgedPng(65535, 65535), Vector2Int(65535, 65535), std::nullopt},
        {ForgedPng(30000, 30000), Vector2Int(30000, 30000), std::nullopt},
        {ForgedPng(0x80000000U, 1), std::nullopt, std::nullopt},
        {ForgedJpeg(30000, 30000), Vector2Int(30000, 30000), std::nullopt},
        {ForgedJpeg(0, 16), std::nullopt, std::nullopt},
        {R"(<svg width="4" height="2px"><rect width="2" height="2"/></svg>)", Vector2Int(4, 2), Vector2Int(4, 2)},
        {R"(<svg width="30000" height="2"><rect width="2" height="2"/></svg>)", Vector2Int(30000, 2), std::nullopt},
        // Its own size cannot be read beforehand: it is drawn as large as fits.
        {R"(<svg viewBox="0 0 30000 15000"><rect width="2" height="2"/></svg>)", std::nullopt,
         Vector2Int(kLargest, kLargest / 2)},
        {"\xFF\xD8\xFF", std::nullopt, std::nullopt},
        {"not a picture", std::nullopt, std::nullopt},
    };
    for (const auto& [bytes, header, decoded] : cases) {
        // Cut short, since an encoded picture would flood the failure message.
        SCOPED_TRACE(bytes.substr(0, 40));
        EXPECT_EQ(Bitmap::HeaderSize(bytes), header);
        const std::optional<Bitmap> picture = Bitmap::DecodeOutside(bytes);
        EXPECT_EQ(picture ? std::optional(picture->Size()) : std::nullopt, decoded);
    }
}

TEST(Bitmap, AnSvgIsDrawnAsLargeAsFits) {
    const auto picture =
        Bitmap::DecodeSvg(R"(<svg width="4" height="2"><rect width="2" height="2" fill="#0000FF"/></svg>)", {40, 40});

    ASSERT_TRUE(picture);
    // The width allows a factor of 10 and the height 20; the smaller one keeps the shape, giving
    // 40 by 20. The rectangle then fills x below 20, and the rest stays transparent.
    EXPECT_EQ(picture->Size(), Vector2Int(40, 20));
    EXPECT_EQ(picture->At(10, 10), kBlue);
    EXPECT_EQ(picture->At(30, 10).a, 0);
}

TEST(Bitmap, ShrinkingDoesNotMixInTheColourOfTransparentPixels) {
    Bitmap picture(2, 1, {0, 255, 0, 0});
    picture.At(0, 0) = kRed;

    // Colours count by their alpha, so the invisible green adds nothing and red stays 255; only
    // alpha is averaged, from 127.5 up to 128.
    EXPECT_EQ(picture.Resized(1, 1).At(0, 0), (Color32{255, 0, 0, 128}));
}

TEST(Bitmap, PastingAndCroppingClipAtTheEdges) {
    Bitmap picture(2, 2, kRed);
    // Only the pixel at (0, 1) lies inside both pictures. The blend below likewise touches only
    // (1, 0), where an alpha of 51 is a fifth: red falls to 204 and blue rises to 51.
    picture.Paste(Bitmap(2, 2, kBlue), -1, 1);
    picture.Blend(Bitmap(5, 1, {0, 0, 255, 51}), 1, 0);

    const Bitmap cropped = picture.Cropped(0, 0, 3, 2);
    // Row by row; the third column lies outside the picture and is filled with the default colour.
    const std::vector<Color32> expected{kRed, {204, 0, 51, 255}, {}, kBlue, kRed, {}};
    EXPECT_TRUE(std::ranges::equal(cropped.Pixels(), expected));
}

}  // namespace
}  // namespace paxhaven
