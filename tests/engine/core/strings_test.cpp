#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

using Texts = std::vector<std::string>;

TEST(Strings, SplitJoinAndReplaceKeepEmptyPieces) {
    EXPECT_EQ(Split(",a,,b", ','), (Texts{"", "a", "", "b"}));
    EXPECT_EQ(Split(",a,,b", ',', SplitOptions::RemoveEmpty), (Texts{"a", "b"}));
    EXPECT_EQ(Join({"", "a", ""}, "/"), "/a/");
    EXPECT_EQ(ReplaceAll("aaa", "aa", "aab"), "aaba");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(Trim(" \t\n"), "");
}

TEST(Strings, MalformedUtf8BecomesTheReplacementCharacter) {
    EXPECT_EQ(DecodeUtf8("é✈😀"), U"é✈😀");
    EXPECT_EQ(EncodeUtf8(U"é✈😀"), "é✈😀");
    EXPECT_EQ(DecodeUtf8("a\xFFz\xE2\x9C"), U"a\uFFFDz\uFFFD");
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));
}

TEST(Strings, TheStableHashNeverChanges) {
    EXPECT_EQ(StableHash("abc"), 1099313834);
    // Over UTF-16 units, a pair for a character beyond the first plane, up to the first null, the replacement
    // character for a broken sequence.
    EXPECT_EQ(StableHash("é✈😀_3"), -684793372);
    EXPECT_EQ(StableHash(std::string_view("ab\0cd", 5)), 1093630535);
    EXPECT_EQ(StableHash("a\xFFz"), -975271178);
    EXPECT_EQ(ToUtf16("a😀"), u"a😀");
}

}  // namespace
}  // namespace paxhaven
