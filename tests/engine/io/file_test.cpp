#include <gtest/gtest.h>

#include "engine/io/file.h"

namespace paxhaven {
namespace {

TEST(MappedFile, ShowsTheBytesAsTheyWereWhenOpenedThroughARenameAndNothingForAMissingFile) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "entry";
    EXPECT_FALSE(MappedFile::Open(file));
    EXPECT_FALSE(MappedFile::Open(folder.Path()));

    WriteFileAtomically(file, "");
    std::optional<MappedFile> empty = MappedFile::Open(file);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Bytes().empty());

    const std::string bytes = std::string("mesh\0data", 9) + std::string(70'000, 'x');
    WriteFileAtomically(file, bytes);
    std::optional<MappedFile> mapped = MappedFile::Open(file);
    ASSERT_TRUE(mapped);
    WriteFileAtomically(file, "another entry");
    const MappedFile moved(std::move(*mapped));
    mapped.reset();
    EXPECT_EQ(moved.Bytes(), bytes);
    EXPECT_EQ(MappedFile::Open(file)->Bytes(), "another entry");
}

}  // namespace
}  // namespace paxhaven
