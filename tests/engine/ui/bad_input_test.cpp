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
- { name: Tag, anchor: bottom-left, size: [240, 40], components: { Text: { text: "<color=#12>Gate" } } }
- { name: Bytes, anchor: bottom-right, size: [240, 40], components: { Text: { richText: false } } }
- { name: TagAsWritten, active: false, components: { Text: { text: "<color=#12>Gate", richText: false } } }
- { name: Replaced, active: false, components: { Text: { text: "Gate \uFFFD", richText: false } } }
- { name: Dropped, active: false, components: { Text: { text: "Gate ", richText: false } } })");
    // Bytes that are no UTF-8 come from outside, as a name in a save, never from a content file.
    Get<Text>("Bytes")->SetText("Gate \xFF");
    RunFrames(3);
    Screen::SetSize({960, 540});
    RunFrames(2);

    const Bitmap frame = Graphics::CaptureFrame();
    EXPECT_TRUE(ShowsMissing(frame, Get("Unknown")->WorldRect()));
    EXPECT_TRUE(ShowsMissing(frame, Get("Torn")->WorldRect()));
    // A tag that cannot be read stays as it was written; a byte that is no UTF-8 shows as a replacement mark.
    EXPECT_EQ(Get<Text>("Tag")->PreferredWidth(), Get<Text>("TagAsWritten")->PreferredWidth());
    EXPECT_EQ(Get<Text>("Bytes")->PreferredWidth(), Get<Text>("Replaced")->PreferredWidth());
    EXPECT_GT(Get<Text>("Bytes")->PreferredWidth(), Get<Text>("Dropped")->PreferredWidth());
    EXPECT_EQ(_lines.size(), 4U) << testing::PrintToString(_lines);
    TakeErrors();
}

}  // namespace
}  // namespace paxhaven
