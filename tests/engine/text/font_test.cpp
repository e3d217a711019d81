/*
 * Gives a shelf of five font files, some absent or unreadable, and checks which font is handed out
 * and what is logged. Asking for typefaces several times over stands for repeated layouts, in
 * which a fault must not be reported again.
 */
#include "engine/text/font.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/file.h"

namespace paxhaven {
namespace {

namespace fs = std::filesystem;

TEST(FontShelf, AMissingOrDamagedFontIsReportedOnceAndAnotherDrawsItsTypeface) {
    const TemporaryFolder folder;
    // Has to be installed on the machine: it is the only readable font of the five.
    const fs::path regular = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
    WriteFileAtomically(folder.Path() / "bold.otf", std::string(4096, 'x'));
    WriteFileAtomically(folder.Path() / "icons.ttf", "");
    // The paths stand in the order of the typefaces listed below, from Regular to Fallback.
    FontShelf shelf({regular, folder.Path() / "missing.otf", folder.Path() / "bold.otf", folder.Path() / "icons.ttf",
                     folder.Path() / "no fallback.ttf"});
    std::vector<std::string> errors;
    const LogListener listener([&](const LogEntry& entry) {
        if (entry.type == LogType::Error) errors.push_back(entry.message);
    });
    for (int layout = 0; layout < 3; ++layout) {
        for (const Typeface typeface :
             {Typeface::Regular, Typeface::SemiBold, Typeface::Bold, Typeface::Icons, Typeface::Fallback}) {
            ASSERT_NO_THROW(EXPECT_EQ(&shelf.Of(typeface), &shelf.Of(Typeface::Regular)));
        }
    }
    // Four files are unusable, but the absent fallback is not reported.
    ASSERT_EQ(errors.size(), 3U);
    EXPECT_NE(errors[0].find("missing.otf is not installed"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("bold.otf cannot be read: it is damaged"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("icons.ttf cannot be read: it is damaged"), std::string::npos) << errors[2];
    EXPECT_TRUE(shelf.Of(Typeface::Bold).Has(U'A'));
}

TEST(FontShelf, WithoutAnyFontForTextItRefusesEachTimeButReportsEachFileOnce) {
    const TemporaryFolder folder;
    FontShelf shelf(
        {folder.Path() / "a", folder.Path() / "b", folder.Path() / "c", folder.Path() / "d", folder.Path() / "e"});
    int errors = 0;
    const LogListener listener([&](const LogEntry& entry) { errors += entry.type == LogType::Error; });
    for (int layout = 0; layout < 3; ++layout) EXPECT_THROW(shelf.Of(Typeface::Bold), std::runtime_error);
    // Bold's own file and the one tried in its place; the files that were not needed go
    // unreported, and later attempts add nothing.
    EXPECT_EQ(errors, 2);
}

}  // namespace
}  // namespace paxhaven
