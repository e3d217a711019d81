#include "engine/io/file.h"

#include <gtest/gtest.h>

#include <fstream>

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

TEST(ReadFile, GivesEveryByteOfAFileWhateverItsSizeAndNothingForAMissingOneOrAFolder) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "values";
    EXPECT_FALSE(TryReadFile(file));
    EXPECT_FALSE(TryReadFile(folder.Path()));
    EXPECT_THROW(ReadFile(file), IoError);

    for (const std::string& bytes : {std::string(), std::string("a\0b", 3), std::string(70'000, 'x') + "end"}) {
        WriteFileAtomically(file, bytes);
        EXPECT_EQ(TryReadFile(file), bytes);
    }
    // The system gives no size for its own files, which are read to their end all the same.
    const std::optional<std::string> status = TryReadFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("VmRSS:"), std::string::npos);
}

/// The kilobytes of the mapping that starts at `start` that are in this process's memory.
std::size_t ResidentKilobytes(const void* start) {
    std::ifstream maps("/proc/self/smaps");
    const std::string begin = fmt::format("{:x}-", reinterpret_cast<std::uintptr_t>(start));
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.find('-') != std::string::npos && line.find(':') > line.find(' ')) inside = line.starts_with(begin);
        if (inside && line.starts_with("Rss:")) return std::stoul(line.substr(4));
    }
    return 0;
}

TEST(MappedFile, GivesBackThePagesLetGoAndReadsThemAgainAsTheyWere) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "entry";
    std::string bytes(1 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    WriteFileAtomically(file, bytes);
    const std::optional<MappedFile> mapped = MappedFile::Open(file);
    ASSERT_TRUE(mapped);
    const std::size_t whole = ResidentKilobytes(mapped->Bytes().data());
    EXPECT_GE(whole, 1000U);

    // Only whole pages go: the bytes on either side of the part stay.
    mapped->LetGo(mapped->Bytes().substr(1000, 600'000));
    EXPECT_LE(ResidentKilobytes(mapped->Bytes().data()), whole - 580);
    EXPECT_EQ(mapped->Bytes(), bytes);
    mapped->LetGo(mapped->Bytes().substr(10, 100));
    EXPECT_EQ(mapped->Bytes(), bytes);
}

}  // namespace
}  // namespace paxhaven
