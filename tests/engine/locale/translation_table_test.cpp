/*
 * Imports semicolon-separated text into a table of keys and languages and looks the cells up
 * again. The first row names the languages, the later rows each give a key and its texts, and the
 * mode decides what happens to terms already there. An import returns an error when it refuses the
 * text and nothing when it succeeds, hence the negated checks.
 */
#include "engine/locale/translation_table.h"

#include <gtest/gtest.h>

#include <chrono>

namespace paxhaven {
namespace {

TranslationTable SmallTable() {
    TranslationTable table;
    EXPECT_FALSE(table.ImportCsv("Key;English;French\nYes;Yes;Oui\nNo;No;Non\n", ImportMode::Merge));
    return table;
}

TEST(TranslationTable, ReadsHeadingsAndQuotedCells) {
    TranslationTable table;
    // A code in brackets is split from the language name, a leading $ brings the language in
    // disabled, and a column without a heading is skipped. The key loses its outer spaces and its
    // backslash becomes a slash. Quoted cells may hold separators, line breaks and doubled quotes.
    ASSERT_FALSE(
        table.ImportCsv("Keys;Desc;Type;English [en-GB];;$French\n"
                        " Menu\\Title ;a note;Text;\"One; \"\"two\"\"\nthree\";ignored;Titre\n"
                        ";;;no key\n"
                        "Menu/Title[touch];;;Tap\n"
                        "Short",
                        ImportMode::Merge));

    ASSERT_EQ(table.Languages().size(), 2U);
    EXPECT_EQ(table.Languages()[0].code, "en-GB");
    EXPECT_EQ(table.Languages()[1].code, "fr");
    EXPECT_FALSE(table.Languages()[1].enabled);
    EXPECT_EQ(table.Find("Menu/Title", "English"), "One; \"two\"\nthree");
    EXPECT_EQ(table.Find("Menu/Title", "French"), "Titre");
    EXPECT_EQ(table.Find("Menu/Title[Touch]", "English"), "Tap");
    // The row without a key adds nothing, while Short counts although its row ends after the key.
    EXPECT_EQ(table.Keys().size(), 3U);
}

TEST(TranslationTable, EachModeTreatsKnownTermsItsOwnWay) {
    // In the second import an empty or missing cell gives no text and a lone dash clears one.
    // Merge therefore keeps the English Yes but empties the French No, AddNewTerms takes only
    // Maybe, and Replace drops the old texts first.
    const struct {
        ImportMode mode;
        const char* expected;
    } cases[] = {
        {ImportMode::Merge, "Yes|Ouais|No||Maybe"},
        {ImportMode::AddNewTerms, "Yes|Oui|No|Non|Maybe"},
        {ImportMode::Replace, "|Ouais|||Maybe"},
    };
    for (const auto& [mode, expected] : cases) {
        TranslationTable table = SmallTable();
        ASSERT_FALSE(table.ImportCsv("Key;French;English\nYes;Ouais;\nNo;-\nMaybe;;Maybe", mode));
        const std::array texts{table.Find("Yes", "English"), table.Find("Yes", "French"), table.Find("No", "English"),
                               table.Find("No", "French"), table.Find("Maybe", "English")};
        EXPECT_EQ(Join(texts, "|"), expected);
    }
}

TEST(TranslationTable, ARefusedFileChangesNothing) {
    // The last text fails only at its third row, where a quote stays open, so the valid row before
    // it must not have been applied. Replace makes a premature change visible, as it would erase
    // the old Yes.
    for (const char* bad : {"", "Term;English\nYes;Aye", "Key\nYes", "Key;English\nYes;Aye\nNo;\"Nay\nMaybe;Maybe"}) {
        TranslationTable table = SmallTable();
        EXPECT_TRUE(table.ImportCsv(bad, ImportMode::Replace)) << bad;
        EXPECT_EQ(table.Find("Yes", "English"), "Yes");
    }
}

TEST(TranslationTable, AFileOfManyLanguagesIsReadAtOnce) {
    std::string header = "Key;French;german;Nolang";
    for (int column = 0; column < 5000; ++column) header += fmt::format(";Tongue {}", column);
    TranslationTable table;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_FALSE(table.ImportCsv(header + "\nYes;Oui;Ja", ImportMode::Merge));
    // Asking the culture data for each name took minutes; the table of names takes about a second under the sanitizers.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // Three named columns and 5,000 numbered ones; a name without a known culture still becomes a
    // language, with an empty code.
    ASSERT_EQ(table.Languages().size(), 5003U);
    EXPECT_EQ(table.Languages()[0].code, "fr");
    EXPECT_EQ(table.Languages()[1].code, "de");
    EXPECT_EQ(table.Languages()[2].code, "");
    EXPECT_EQ(table.Find("Yes", "German"), "Ja");
}

}  // namespace
}  // namespace paxhaven
