/*
 * Parses marked-up strings and checks the resulting characters, each with its code, style and
 * sprite, along with the problem text. The problem stays empty unless something could not be read.
 */
#include "engine/text/rich_text.h"

namespace paxhaven {
namespace {

// A picture has no letter of its own and appears here as U+FFFC.
std::u32string Shown(const RichText& text) {
    std::u32string codes;
    for (const RichCharacter& character : text.characters) codes += character.code;
    return codes;
}

TEST(RichText, ReadsEveryFormOfTheSpriteTag) {
    const struct {
        const char* source;
        int index;
    } cases[] = {
        {"<sprite=34>", 34},         {"<sprite=20 tint=1>", 20}, {"<sprite=4 tint=0>", 4},  {"<sprite=0, tint=0>", 0},
        {"<sprite=25, tint=1>", 25}, {"<SPRITE=25>", 25},        {"<sprite=12, tint>", 12},
    };
    for (const auto& [source, index] : cases) {
        const RichText text = ParseRichText(source);
        ASSERT_EQ(text.characters.size(), 1U) << source;
        EXPECT_EQ(text.characters[0].sprite, index) << source;
        EXPECT_EQ(text.problem, "");
    }
}

TEST(RichText, TagsNestCrossAndNeedNoClosing) {
    // The first closing colour tag ends the green and brings back the red, the second ends the
    // red, and the third has nothing to close and is ignored. Size closes before bold though it
    // was opened first.
    const RichText text =
        ParseRichText("<color=red>a<size=20><color=#00FF0080><b>b</color>c</size></b></color></color>d<br><size=+4>e");
    ASSERT_EQ(Shown(text), U"abcd\ne");
    const auto style = [&](int i) { return text.characters[i].style; };
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(style(0), (CharacterStyle{.color = red}));
    EXPECT_EQ(style(1).color->ToHex(), "00FF0080");
    // A plain size replaces the format's own, hence scale 0 and offset 20; the signed +4 further
    // on keeps the scale and only adds.
    EXPECT_EQ(style(2), (CharacterStyle{.color = red, .sizeScale = 0, .sizeOffset = 20, .bold = true}));
    EXPECT_EQ(style(3), CharacterStyle{});
    EXPECT_EQ(style(5), (CharacterStyle{.sizeOffset = 4}));
    EXPECT_EQ(text.problem, "");
}

// Angle brackets that form no known tag are ordinary text and no problem. A known tag with a bad
// value also stays visible, but is reported. Each of the two bad bytes becomes one U+FFFD.
TEST(RichText, WhatCannotBeReadStaysVisible) {
    const struct {
        const char* source;
        std::u32string shown;
        bool problem;
    } cases[] = {
        {"a < b > c", U"a < b > c", false},
        {"<5 min <b>!", U"<5 min !", false},
        {"List<Flight><>", U"List<Flight><>", false},
        {"<color=#12>x", U"<color=#12>x", true},
        {"<size=nan>", U"<size=nan>", true},
        {"<sprite=-1>", U"<sprite=-1>", true},
        {"<icon=no_such_icon>", U"<icon=no_such_icon>", true},
        {"<icon=flight>", U"\uFFFC", false},
        {"a\xFF\xC3", U"a\uFFFD\uFFFD", true},
    };
    for (const auto& [source, shown, problem] : cases) {
        const RichText text = ParseRichText(source);
        EXPECT_EQ(Shown(text), shown) << source;
        EXPECT_EQ(!text.problem.empty(), problem) << source;
    }
    // Plain text keeps its tags as letters, yet still decodes UTF-8.
    EXPECT_EQ(Shown(ParsePlainText("<b>é")), U"<b>é");
}

}  // namespace
}  // namespace paxhaven
