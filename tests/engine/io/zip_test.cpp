/*
 * Packs entries in memory and reads them back, directly and through a temporary folder, then
 * checks that a bad archive throws before anything is written.
 */
#include "engine/io/zip.h"

#include <gtest/gtest.h>

#include "engine/io/file.h"

namespace paxhaven {
namespace {

TEST(Zip, ExtractsWhatWasPackedOverExistingFiles) {
    const std::vector<ZipEntry> entries{{"save.db", std::string(100'000, '\0')}, {"more/empty", ""}};
    const std::string archive = CreateZip(entries);
    EXPECT_LT(archive.size(), 1000U);
    EXPECT_EQ(ReadZip(archive), entries);

    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "save.db", "old");
    EXPECT_EQ(ExtractZip(archive, folder.Path()).size(), 2U);
    EXPECT_EQ(ReadFile(folder.Path() / "save.db"), entries[0].bytes);
}

TEST(Zip, ADamagedOrEscapingArchiveWritesNothing) {
    const TemporaryFolder folder;
    const std::string good = CreateZip({{"a", "q7Zk"}});
    std::string flipped = good;
    // So short a text appears in the archive as it stands, and one changed bit leaves the
    // structure whole for the content check to refuse.
    flipped.at(good.find("q7Zk")) ^= 1;
    for (const std::string& bad :
         {std::string(), good.substr(0, good.size() / 2), flipped, CreateZip({{"a", "1"}, {"x/../../b", "2"}}),
          CreateZip({{folder.Path() / "absolute", "1"}})}) {
        // Extracting into a subfolder lets the last check also see x/../../b, which would land
        // beside inner.
        EXPECT_THROW(ExtractZip(bad, folder.Path() / "inner"), IoError);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace paxhaven
