#include "engine/render/graphics.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui_test.h"

namespace paxhaven {
namespace {

class UiBadInputTest : public UiTest {
protected:
    /// Whether the pixels inside this rectangle hold the magenta of a missing picture.
    static bool ShowsMissing(const Bitmap& frame, const Rect& rect) {
        for (int y = RoundToInt(rect.y); y < RoundToInt(rect.y + rect.height); ++y) {
            for (int x = RoundToInt(rect.x); x < RoundToInt(rect.x + rect.width); ++x) {
                const Color32 pixel = frame.At(x, frame.Height() - 1 - y);
                if (pixel.r > 200 && pixel.g < 40 && pixel.b > 200) return true;
            }
        }
        return false;
    }

    /// How many pixels inside this rectangle are brighter than mid grey.
    static int Lit(const Bitmap& frame, const Rect& rect) {
        int lit = 0;
        for (int y = RoundToInt(rect.y); y < RoundToInt(rect.y + rect.height); ++y) {
            for (int x = RoundToInt(rect.x); x < RoundToInt(rect.x + rect.width); ++x)
                lit += frame.At(x, frame.Height() - 1 - y).g > 128;
        }
        return lit;
    }

    std::vector<std::string> _lines;
    LogListener _log{[this](const LogEntry& entry) {
        if (entry.type <= LogType::Warning) _lines.push_back(entry.message);
    }};
};

// Each fault is seen on the screen and told once, however many frames and layout passes follow.
TEST_F(UiBadInputTest, EachFaultShowsAFallbackAndIsLoggedOnce) {
    WriteContent("test/torn.png", "not a picture");
    Screen::SetSize({480, 270});
    Show(R"(
- { components: { Image: { color: black } } }
- { name: Unknown, anchor: top-left, size: 100, components: { Image: { sprite: SP_NoSuchSprite } } }
- { name: Torn, anchor: top-right, size: 100, components: { RawImage: { texture: test/torn } } }
- { name: Glyph, anchor: top, size: 100, components: { Image: { icon: no_such_icon, color: white } } }
- { name: Broken, anchor: center, size: 100, active: false, components: { Image: { icon: broken_image } } }
- { name: Tag, anchor: bottom-left, size: [240, 40], components: { Text: { text: "<color=#12>Gate" } } }
- { name: Bytes, anchor: bottom-right, size: [240, 40], components: { Text: { richText: false } } }
- { name: TagAsWritten, active: false, components: { Text: { text: "<color=#12>Gate", richText: false } } }
- { name: Replaced, active: false, components: { Text: { text: "Gate \uFFFD", richText: false } } }
- { name: Dropped, active: false, components: { Text: { text: "Gate ", richText: false } } })");
    // Bytes that are no UTF-8 come from outside, as a name in a save, never from a content file.
    Get<Text>("Bytes")->SetText("Gate \xFF");
    RunFrames(3);
    Screen::SetSize({960, 540});
    // Each picture draws the unknown icon afresh.
    for (const float side : {90.0F, 100.0F}) {
        Get("Glyph")->SetSizeDelta({side, side});
        RunFrames();
        Graphics::CaptureFrame();
    }

    const Bitmap frame = Graphics::CaptureFrame();
    EXPECT_TRUE(ShowsMissing(frame, Get("Unknown")->WorldRect()));
    EXPECT_TRUE(ShowsMissing(frame, Get("Torn")->WorldRect()));
    // An unknown icon shows the broken picture's glyph: its pixels are those of the real one, moved.
    _root->Find("Broken")->SetActive(true);
    RunFrames();
    const Bitmap withBroken = Graphics::CaptureFrame();
    EXPECT_EQ(Lit(frame, Get("Glyph")->WorldRect()), Lit(withBroken, Get("Broken")->WorldRect()));
    EXPECT_GT(Lit(frame, Get("Glyph")->WorldRect()), 100);
    // A tag that cannot be read stays as it was written; a byte that is no UTF-8 shows as a replacement mark.
    EXPECT_EQ(Get<Text>("Tag")->PreferredWidth(), Get<Text>("TagAsWritten")->PreferredWidth());
    EXPECT_EQ(Get<Text>("Bytes")->PreferredWidth(), Get<Text>("Replaced")->PreferredWidth());
    EXPECT_GT(Get<Text>("Bytes")->PreferredWidth(), Get<Text>("Dropped")->PreferredWidth());
    EXPECT_EQ(_lines.size(), 5U) << testing::PrintToString(_lines);
    TakeErrors();
}

}  // namespace
}  // namespace paxhaven
