/*
 * Checks texts that are looked up by key: how placeholders are filled, what is shown when a
 * translation is missing, when two strings are equal and what the content check reports. Tests
 * that need their own texts write small content files first. The last test instead searches the
 * shipped English texts and the news file for a word the game avoids.
 */
#include <fstream>
#include <iterator>
#include <regex>

#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/core/strings.h"
#include "engine/io/content_folders.h"
#include "engine/locale/translations.h"
#include "support/engine_test.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {
namespace {

// Being reflected, this type can be named in a YAML file, which gives the content check a text
// field to look into.
class PosterNotice final : public Asset {
    REFLECTED(PosterNotice, Asset);

public:
    LocalizedString _title;
};
REFLECT(PosterNotice, _title);

using LocalisationTest = EngineTest;

TEST_F(LocalisationTest, PlaceholdersAreReplacedInTheOrderTheyWereGiven) {
    WriteContent("locale/test.csv", "Key;English [en]\nTest/Gate;Gate #VALUE, then #VALUE\n");
    const LocalizedString gate = LocalizedString::FromKey("Test/Gate");
    // Each Replace works on the result of the one before, so the second finds the #GATE that the
    // first put in. Order counts within one list too: #VARIABLE first turns #VARIABLES into xS and
    // leaves nothing for the longer name. A key without a translation shows itself, and FromText
    // is not looked up even if it reads like a key.
    const struct {
        LocalizedString text;
        std::string expected;
    } cases[] = {
        {gate, "Gate #VALUE, then #VALUE"},
        {gate.Replace("#VALUE", "3"), "Gate 3, then 3"},
        {gate.Replace("#VALUE", "#GATE").Replace("#GATE", "B7"), "Gate B7, then B7"},
        {gate.Replace("#ABSENT", "x").Replace(LocalizedString::Parameters{}), "Gate #VALUE, then #VALUE"},
        {LocalizedString::FromText("#VARIABLES").Replace({{"#VARIABLE", "x"}, {"#VARIABLES", "y"}}), "xS"},
        {LocalizedString::FromText("#VARIABLES").Replace({{"#VARIABLES", "y"}, {"#VARIABLE", "x"}}), "y"},
        {LocalizedString("Test/Gate", "ignored"), "Gate #VALUE, then #VALUE"},
        {LocalizedString::FromText("Test/Gate"), "Test/Gate"},
        {LocalizedString::FromKey("Test/Nowhere"), "Test/Nowhere"},
        {LocalizedString(), ""},
        {LocalizedString(std::nullopt, std::nullopt).Replace("#VALUE", "3"), ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text.ToString(), expected) << expected;
    // ToString gives "" for both strings; this tells no text at all from an empty one, which is
    // what a Replace leaves.
    EXPECT_EQ(LocalizedString().ToOptionalString(), std::nullopt);
    EXPECT_EQ(LocalizedString(std::nullopt, std::nullopt).Replace("#VALUE", "3").ToOptionalString(), "");
    TakeErrors();
}

TEST_F(LocalisationTest, OnlyCopiesOfOneStringAreEqual) {
    const LocalizedString gate = LocalizedString::FromKey("Test/Gate");
    const LocalizedString copy = gate;
    EXPECT_EQ(copy, gate);
    EXPECT_NE(LocalizedString::FromKey("Test/Gate"), gate);
    EXPECT_NE(gate.Replace(LocalizedString::Parameters{}), gate) << "a replacement is a new string";
}

TEST_F(LocalisationTest, TheContentCheckNamesEveryTextThatHasNoTranslation) {
    // The unknown key is on the file's third line, which the report must name. A plain value is
    // read as a key, while { text: ... } marks a literal that needs no translation.
    WriteContent("test/notices.assets.yaml",
                 "type: PosterNotice\n"
                 "known: { _title: BaseTranslation/Or }\n"
                 "unknown: { _title: Test/NoSuchNotice }\n"
                 "literal: { _title: { text: Test/NoSuchLiteral } }\n");
    WriteContent("test/notice_label.prefab.yaml", "use: ui/kit/label\ntextKey: Test/NoSuchLabel\n");
    Log::SetConsoleOutput(false);
    const std::vector<std::string> faults = CheckAllContent();
    Log::SetConsoleOutput(true);
    TakeErrors();

    // Place and key must be in the same fault, or two unrelated faults could pass for one.
    const auto reported = [&](std::string_view place, std::string_view key) {
        return std::ranges::any_of(faults, [&](const std::string& fault) {
            return Contains(fault, place) && Contains(fault, "there is no translation of \"" + std::string(key));
        });
    };
    EXPECT_TRUE(reported("test/notices.assets.yaml:3", "Test/NoSuchNotice"));
    EXPECT_TRUE(reported("notice_label (Text)", "Test/NoSuchLabel")) << Join(faults, "\n");
    EXPECT_FALSE(std::ranges::any_of(faults, [](const std::string& fault) {
        return Contains(fault, "BaseTranslation/Or") || Contains(fault, "NoSuchLiteral");
    }));
}

// The place where an airliner parks is a ramp in every text the game ships, its news pages too: the build menu, the
// planning and Marta call it so, and a second name would read as a second kind of place. The plane hangar's stand,
// on which the player looks at an aircraft, is another thing.
TEST_F(LocalisationTest, EveryShippedTextCallsTheAircraftsPlaceARamp) {
    // Finds stand or stands right after one of the listed words, in any case: "a free stand" is
    // found, "stand by" and "understand" are not.
    const std::regex stand(
        R"(\b(a|an|the|its|our|their|every|each|all|more|wide|third|empty|free|(short|medium|long)-haul|light[- ]aircraft))"
        R"(\s+stands?\b)",
        std::regex::icase);
    std::vector<std::string> named;
    const TranslationTable& table = Translations::Table();
    for (const std::string& key : table.Keys()) {
        if (Contains(key, "PlaneHangar")) continue;
        const std::string text(table.Find(key, "English"));
        if (std::regex_search(text, stand)) named.push_back(key + ": " + text);
    }
    // The file must exist, since the result of Find is used unchecked.
    std::ifstream file(*ContentFolders::Find("remote/title.yaml"));
    const std::string title((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::regex pageText(R"re("Text":"([^"]*)")re");
    int pageTexts = 0;
    for (std::sregex_iterator each(title.begin(), title.end(), pageText), end; each != end; ++each, ++pageTexts) {
        if (std::regex_search((*each)[1].str(), stand)) named.push_back("news: " + (*each)[1].str());
    }
    // These two counts guard the last check, which would also pass if nothing had been read.
    EXPECT_GT(table.Keys().size(), 1000U);
    EXPECT_GT(pageTexts, 10) << "the news pages were read";
    EXPECT_TRUE(named.empty()) << Join(named, "\n");
}

}  // namespace
}  // namespace paxhaven
