/*
 * Exercises the shared translation state: content files and imports fill the table, the current
 * language selects the texts and the number format, and listeners hear of a change. Lookups that
 * find no text fall back in steps. The later tests cover which languages count as complete and
 * what the content check reports.
 */
#include "engine/locale/translations.h"

#include "engine/locale/format.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using TranslationsTest = EngineTest;

TEST_F(TranslationsTest, ALanguageBringsItsTextsAndNumbersAndFallsBackToEnglish) {
    WriteContent("locale/test.csv", "Key;English [en];German [de]\nTest/Gate;Gate;Flugsteig\nTest/Ramp;Ramp;\n");
    int refreshes = 0;
    const Subscription watching = Translations::Changed().Subscribe([&] { ++refreshes; });
    EXPECT_EQ(Translations::Translate("Test/Gate"), "Gate");

    Translations::SetCurrentLanguage("German");
    Translations::SetCurrentLanguage("German");
    // Choosing the language already in use notifies nobody.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Translations::Translate("Test/Gate"), "Flugsteig");
    EXPECT_EQ(Format("{0:n0}", 12345), "12.345");
    // Find looks only in the current language, where this cell is empty. Translate goes on to
    // English and, for an unknown key, returns the key itself.
    EXPECT_EQ(Translations::Find("Test/Ramp"), std::nullopt);
    EXPECT_EQ(Translations::Translate("Test/Ramp"), "Ramp");
    EXPECT_EQ(Translations::Translate("Test/Unknown"), "Test/Unknown");
}

TEST_F(TranslationsTest, AChosenLanguageTakesEffectWhenAnImportBringsIt) {
    Translations::SetCurrentLanguage("Welsh");
    // The choice is remembered while the table lacks Welsh, so the import below makes it effective
    // without a second call.
    EXPECT_EQ(Translations::CurrentLanguage(), "English");
    EXPECT_EQ(Translations::ImportCsv("Key;Welsh [cy]\nBaseTranslation/Or;neu", ImportMode::Merge), std::nullopt);
    EXPECT_EQ(Translations::Find("BaseTranslation/Or"), "neu");
}

/// A language that a few texts bring, as a sample or an unfinished update, would change nothing else when chosen.
TEST_F(TranslationsTest, OnlyALanguageThatSpeaksEveryTextIsComplete) {
    std::string german = "Key;German [de]\n";
    // German receives a text for each key that has an English one. The import waits until the loop
    // ends, because the loop walks the keys of the table it would change.
    for (const std::string& key : Translations::Table().Keys()) {
        if (!Translations::Table().Find(key, "English").empty()) german += key + ";Text\n";
    }
    ASSERT_EQ(Translations::ImportCsv(german, ImportMode::Merge), std::nullopt);
    ASSERT_EQ(Translations::ImportCsv("Key;Welsh [cy]\nBaseTranslation/Or;neu\n", ImportMode::Merge), std::nullopt);
    const auto names = [] {
        std::vector<std::string> names;
        for (const Language& language : Translations::CompleteLanguages()) names.push_back(language.name);
        return names;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"English", "German"}));
    // Welsh, with a single text, is enabled but not complete.
    EXPECT_EQ(Translations::EnabledLanguages().size(), 3);

    // The dash clears one German text, and that one gap is enough to drop the language from the
    // list.
    ASSERT_EQ(Translations::ImportCsv("Key;German\nBaseTranslation/Or;-\n", ImportMode::Merge), std::nullopt);
    EXPECT_EQ(names(), std::vector<std::string>{"English"});
}

TEST_F(TranslationsTest, TheCheckFindsAKeyThatTwoFilesGive) {
    // Counting the findings first keeps the test independent of those the content already has.
    const std::size_t before = Translations::CheckContent().size();
    WriteContent("locale/test.csv", "Key;English [en]\nBaseTranslation/Or;else\n");
    EXPECT_EQ(Translations::CheckContent().size(), before + 1);
}

}  // namespace
}  // namespace paxhaven
