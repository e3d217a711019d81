#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/file.h"
#include "engine/io/system_memory.h"

// Linked with the allocator that the game is linked with, as the game is: the main thread's heap as a start has it.
namespace paxhaven {
namespace {

/// A mapping of this process, as the system reports it.
struct Mapping {
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
    std::int64_t hugeKiB = 0;
    std::string flags;
};

std::vector<Mapping> Mappings() {
    std::vector<Mapping> mappings;
    std::istringstream lines(TryReadFile("/proc/self/smaps").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream words(line);
        if (words >> std::hex >> from >> dash >> to && dash == '-') {
            mappings.push_back({.from = from, .to = to});
        } else if (line.starts_with("AnonHugePages:") && !mappings.empty()) {
            mappings.back().hugeKiB = std::stoll(line.substr(line.find(':') + 1));
        } else if (line.starts_with("VmFlags:") && !mappings.empty()) {
            mappings.back().flags = line.substr(line.find(':') + 1) + " ";
        }
    }
    return mappings;
}

std::optional<Mapping> MappingOf(const void* block) {
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    for (const Mapping& mapping : Mappings()) {
        if (at >= mapping.from && at < mapping.to) return mapping;
    }
    return std::nullopt;
}

/// The system's choice of where it gives pages of 2 MiB: "always", "madvise" (where asked) or "never".
std::string LargePages() {
    const std::string setting = TryReadFile("/sys/kernel/mm/transparent_hugepage/enabled").value_or("[never]");
    const std::size_t from = setting.find('['), to = setting.find(']');
    return from == std::string::npos || to < from ? "never" : setting.substr(from + 1, to - from - 1);
}

/// Small blocks of some 8 MiB in all, each written whole, as a start makes its content's values and objects.
std::vector<std::unique_ptr<char[]>> WriteSmallBlocks() {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 32 * 1024; ++i) {
        blocks.push_back(std::make_unique<char[]>(256));
        std::memset(blocks.back().get(), 'x', 256);
    }
    return blocks;
}

TEST(MainThreadHeap, TheStartWritesItsHeapAndTheBlocksItFillsAtOnceInSmallPages) {
    // A page of 2 MiB is cleared whole as it is given: a start's twenty such pages took from 5 to 90 ms, from one run
    // to the next, where its pages of 4 KiB take the same time in every run.
    const std::vector<std::unique_ptr<char[]>> mains = WriteSmallBlocks();
    constexpr std::size_t kMeshSize = 8U * 1024 * 1024;
    const std::unique_ptr<char[]> mesh(new char[kMeshSize]);
    SystemMemory::FillAtOnce(mesh.get(), kMeshSize);
    std::memset(mesh.get(), 'm', kMeshSize);
    for (const char* block : {mains.front().get(), mains.back().get(), mesh.get(), mesh.get() + kMeshSize - 1}) {
        const std::optional<Mapping> mapping = MappingOf(block);
        ASSERT_TRUE(mapping);
        EXPECT_EQ(mapping->flags.find(" hg "), std::string::npos) << mapping->flags;
        if (LargePages() != "always") EXPECT_EQ(mapping->hugeKiB, 0);
    }
    for (const auto& block : mains) ASSERT_EQ(block[255], 'x');
}

/// The faults that this thread has taken so far.
long FaultsSoFar() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

/// Faults taken while a block of 1 MiB, such as one of the renderer's buffers, is made, written whole and freed, again
/// and again as frames do.
long FaultsOfFramesThatRemakeABlock() {
    constexpr std::size_t kSize = 1024U * 1024;
    constexpr int kFrames = 40;
    const long before = FaultsSoFar();
    for (int frame = 0; frame < kFrames; ++frame) {
        const std::unique_ptr<char[]> block(new char[kSize]);
        std::memset(block.get(), 'z', kSize);
    }
    return FaultsSoFar() - before;
}

TEST(MainThreadHeap, ABlockFreedAndMadeAgainWithinTheDelayIsNotFaultedInAgain) {
    constexpr long kPagesOfTheBlock = 256;
    SystemMemory::ReturnFreeHeap();
    // Given back as it is freed: each frame faults the whole block in again.
    EXPECT_GT(FaultsOfFramesThatRemakeABlock(), 20 * kPagesOfTheBlock);
    SystemMemory::GiveBackFreedAfter(std::chrono::milliseconds{1000});
    FaultsOfFramesThatRemakeABlock();
    EXPECT_LT(FaultsOfFramesThatRemakeABlock(), 2 * kPagesOfTheBlock);
    SystemMemory::ReturnFreeHeap();
}

TEST(MainThreadHeap, BlocksFarLargerThanWhatAStartWritesAreGivenAndGoBackWhenFreed) {
    SystemMemory::ReturnFreeHeap();
    const std::int64_t before = SystemMemory::Read().usedByGame;
    // Three blocks, each more than one of the allocator's blocks of room.
    constexpr std::size_t kSize = 120U * 1024 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 3; ++i) {
        blocks.push_back(std::unique_ptr<char[]>(new char[kSize]));
        std::memset(blocks.back().get(), 'y', kSize);
    }
    EXPECT_GE(SystemMemory::Read().usedByGame, before + 3 * static_cast<std::int64_t>(kSize));
    blocks.clear();
    SystemMemory::ReturnFreeHeap();
    EXPECT_LT(SystemMemory::Read().usedByGame, before + static_cast<std::int64_t>(kSize) / 4);
}

}  // namespace
}  // namespace paxhaven
