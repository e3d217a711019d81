#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstring>
#include <vector>

#include "engine/io/system_memory.h"

namespace paxhaven {
namespace {

constexpr std::size_t kPage = 4096;

/// Whether each page of the region is held in memory.
std::vector<bool> Resident(char* region, std::size_t size) {
    std::vector<unsigned char> pages(size / kPage);
    EXPECT_EQ(mincore(region, size, pages.data()), 0);
    std::vector<bool> resident;
    for (const unsigned char page : pages) resident.push_back((page & 1U) != 0);
    return resident;
}

TEST(SystemMemory, ABlockFilledAtOnceHoldsItsWholePagesAndKeepsEveryByteInAndBesideIt) {
    constexpr std::size_t kSize = 6U * 1024 * 1024;
    void* mapped = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* region = static_cast<char*>(mapped);
    // What is in use before the block, in its first page, and a page inside it already written.
    std::memset(region, 'a', 100);
    std::memset(region + 20 * kPage, 'b', kPage);
    constexpr std::size_t kEnd = 5U * 1024 * 1024 + 50;

    SystemMemory::FillAtOnce(region + 100, kEnd - 100);
    // A block smaller than a page, and an empty one, ask for nothing.
    SystemMemory::FillAtOnce(region + kSize - 2 * kPage + 10, kPage);
    SystemMemory::FillAtOnce(region + kSize - kPage, 0);

    const std::vector<bool> resident = Resident(region, kSize);
    for (std::size_t page = 1; page < kEnd / kPage; ++page) EXPECT_TRUE(resident[page]) << page;
    // The page that the block ends in is shared with what may follow it, and nothing after is asked for.
    for (std::size_t page = kEnd / kPage; page < resident.size(); ++page) EXPECT_FALSE(resident[page]) << page;
    // Read last, as reading a page that nothing wrote maps it too.
    for (std::size_t at = 0; at < kSize; ++at) {
        const char expected = at < 100 ? 'a' : (at >= 20 * kPage && at < 21 * kPage ? 'b' : '\0');
        if (region[at] != expected) {
            ADD_FAILURE() << "byte " << at;
            break;
        }
    }
    munmap(mapped, kSize);
}

}  // namespace
}  // namespace paxhaven
