#include <cstdlib>
#include <random>

#include "app/saved_game.h"
#include "app/startup/game_initialization_status.h"
#include "engine/io/file.h"
#include "engine/locale/translations.h"
#include "save/gateway/user_save_manager.h"
#include "ui/feedback/loading/game_initialization_error_text.h"

namespace paxhaven {
namespace {

namespace fs = std::filesystem;
using Status = GameInitializationStatus;

using DamagedSave = SavedGame;

/// How many damaged copies, and the seed of their damage: scripts/soak damage raises the first.
int EnvironmentNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

/// Flipped bits at a few random places, a page of noise, or a file cut short, over a save that a game wrote.
TEST_F(DamagedSave, EachDamageGivesTheSaveErrorOrASoundGameAndNeverReplacesAGoodCopy) {
    const int runs = EnvironmentNumber("PAXHAVEN_DAMAGED_SAVES", 24);
    PlayAndUpload();
    const fs::path file = UserSaveManager::GetSavePath();
    const std::string good = ReadFile(file);
    ASSERT_GT(good.size(), 4096U);

    std::minstd_rand random(EnvironmentNumber("PAXHAVEN_DAMAGE_SEED", 2026));
    const auto below = [&](std::size_t end) { return std::uniform_int_distribution<std::size_t>(0, end - 1)(random); };
    int refused = 0;
    for (int run = 0; run < runs; ++run) {
        std::string damaged = good;
        constexpr std::size_t kPage = 4096;
        if (run % 4 == 3) {
            damaged.resize(below(good.size()));
        } else if (run % 4 == 2) {
            // A page that the disk never wrote whole.
            const std::size_t page = below(good.size() / kPage) * kPage;
            for (std::size_t at = page; at < page + kPage; ++at) damaged[at] = static_cast<char>(below(256));
        } else {
            for (int flip = 0, flips = 1 + run % 8; flip < flips; ++flip)
                damaged[below(damaged.size())] ^= static_cast<char>(1 << below(8));
        }
        SCOPED_TRACE(fmt::format("run {}: {} of {} bytes", run, damaged.size(), good.size()));
        const std::optional<std::string> cloud = CloudCopy();
        ASSERT_TRUE(cloud);
        WriteFileAtomically(file, damaged);

        Start();
        if (Status::Error().Value()) {
            ++refused;
            EXPECT_EQ(GameInitializationErrorText::GetErrorMessage(Status::Error().Value()),
                      Translations::Translate("Error/SaveLoadFailed"));
            EXPECT_FALSE(UserSaveManager::PrepareForUpload());
            Restart();
            EXPECT_EQ(CloudCopy(), cloud);
            // Also when only the reading found the damage, such as a misspelt column, after the loading had tidied
            // the file: it puts back what it found.
            EXPECT_TRUE(ReadFile(file) == damaged);
        } else {
            // The damage missed what the game reads, or SQLite could mend it.
            EXPECT_TRUE(Status::GameReady().Value());
            Restart();
        }
        TakeErrors();
        WriteFileAtomically(file, good);
    }
    EXPECT_GT(refused, runs / 8);
}

}  // namespace
}  // namespace paxhaven
