#include "engine/render/window.h"

namespace paxhaven {
namespace {

TEST(WindowSize, AChosenSizeIsKeptWhereItFitsAndOnlyShrunkWhereItDoesNot) {
    struct Case {
        Vector2Int size;
        bool askedFor;
        Vector2Int usable, expected;
    };
    const Case cases[] = {
        // Chosen and as large as the screen, or smaller: kept.
        {{1600, 900}, true, {1600, 900}, {1600, 900}},
        {{1280, 720}, true, {1600, 900}, {1280, 720}},
        // The default leaves room for the title bar on a screen of its size, and not on a larger one.
        {{1600, 900}, false, {1600, 900}, {1472, 828}},
        {{1600, 900}, false, {1920, 1080}, {1600, 900}},
        // Chosen and too large: each side that does not fit is shrunk, the other kept.
        {{1920, 1080}, true, {1600, 900}, {1472, 828}},
        {{1920, 720}, true, {1600, 900}, {1472, 720}},
        {{1600, 901}, true, {1600, 900}, {1600, 828}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitWindowToDisplay(c.size, c.askedFor, c.usable), c.expected)
            << c.size.x << "x" << c.size.y << (c.askedFor ? " chosen" : " by default") << " on " << c.usable.x << "x"
            << c.usable.y;
}

}  // namespace
}  // namespace paxhaven
