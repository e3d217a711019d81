/*
 * Runs the developer's unlock commands in a booted game and compares what they write to the log.
 * Each line goes through a command processor loaded with the game's command list, and a listener
 * gathers the messages with their level. Unlocking changes the running game, so the order of the
 * lines within a test matters: a second unlock finds what the first one left.
 */
#include "devtools/commands/unlock_commands.h"

#include "airlines/liveries/livery.h"
#include "app/content/game_data.h"
#include "devtools/terminal/command_processor.h"
#include "engine/assets/assets.h"
#include "foundation/core/developer_mode.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

using Lines = std::vector<std::string>;

class UnlockCommandsTest : public RunningGameTest {
protected:
    /// What the line wrote, the level of each line in front of it.
    Lines Run(const std::string& line) {
        Lines written;
        // Listens only for the length of this call, so the result holds nothing from earlier
        // commands. It is declared after the list it fills and so is gone before that list is.
        const LogListener listener([&](const LogEntry& entry) {
            written.push_back((entry.type == LogType::Warning ? "warning: " : "") + entry.message);
        });
        _terminal.ProcessCommand(line);
        return written;
    }

    void SetUp() override {
        // A developer's game keeps every line of the log.
        DeveloperMode::SetLaunchOption(true);
        Boot();
        _terminal.AddCommands(Assets::Load<CommandList>("devtools/terminal_commands/GameCommands")->Commands);
    }

    void TearDown() override { DeveloperMode::SetLaunchOption(false); }

    CommandProcessor _terminal;
};

TEST_F(UnlockCommandsTest, UnlocksEachBlueprintOnceAndSaysWhenTheLevelIsShort) {
    const Lines first = Run("buildable unlock");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first[0].ends_with(" buildables unlocked.\n")) << first[0];
    const Lines again = Run("buildable unlock");
    // Nothing is left to unlock at this level, so the count is 0, and the second line says which
    // level the rest needs.
    ASSERT_EQ(again.size(), 2U);
    EXPECT_EQ(again[0], "[Quillon.Commands]: 0 buildables unlocked.\n");
    EXPECT_TRUE(again[1].starts_with("warning: [Quillon.Commands]: You need to level up to level ")) << again[1];
}

TEST_F(UnlockCommandsTest, ListsByKindOrBySearch) {
    // The kind is matched by its exact case. "Interior" is no kind, so it is taken as a search
    // text, and that finds nothing.
    const Lines interior = Run("buildable list interior"), search = Run("buildable list Interior");
    ASSERT_EQ(interior.size(), 1U);
    EXPECT_NE(interior[0].find("checkin"), std::string::npos) << interior[0];
    EXPECT_EQ(interior[0].find("fuel_depot"), std::string::npos);
    EXPECT_EQ(search, Lines{"warning: [Quillon.Commands]: No buildable found by Interior.\n"});
}

TEST_F(UnlockCommandsTest, AnUnknownIdGetsOnlyItsOwnSuggestions) {
    EXPECT_EQ(Run("buildable unlock fuel_depott"),
              (Lines{"warning: [Quillon.Commands]: Unable to find buildable fuel_depott\n",
                     "warning: [Quillon.Commands]: Maybe you meant:\n\nfuel_depot\n\n"}));
    // A second mistake on the same processor: its suggestions must be gathered afresh and not
    // still hold the fuel_depot offered for the first.
    const Lines second = Run("skin unlock checkin_des");
    ASSERT_EQ(second.size(), 2U);
    EXPECT_NE(second[1].find("checkin_desk"), std::string::npos) << second[1];
    EXPECT_EQ(second[1].find("fuel_depot"), std::string::npos) << second[1];
}

TEST_F(UnlockCommandsTest, CompletesTheOptionsThenTheIds) {
    BuildableCommand& command = *Assets::Load<BuildableCommand>("devtools/terminal_commands/buildable");
    // No word yet offers both options, "unl" narrows them to one, and a complete "unlock" goes on
    // to five ids. A third word is more than the command takes, so nothing is offered.
    const std::pair<Lines, std::size_t> cases[] = {{{}, 2}, {{"unl"}, 1}, {{"unlock"}, 5}, {{"list", "x", "y"}, 0}};
    for (const auto& [words, count] : cases) {
        Lines results;
        EXPECT_EQ(command.TryGetAutoCompleteResult(words, results), count > 0);
        EXPECT_EQ(results.size(), count);
    }
}

TEST_F(UnlockCommandsTest, UnlocksALiveryByItsIdOrAll) {
    const std::vector<Ref<Livery>>& liveries = GameData::Get().AllAircraftLiveries;
    const Ref<Livery> livery = *std::ranges::find_if(liveries, [](const auto& each) { return !each->IsUnlocked(); });
    // Unlocking may log other lines on the way, so only the last one, the command's own answer, is
    // compared.
    EXPECT_EQ(Run("livery unlock " + livery->Id()).back(), "[Quillon.Commands]: " + livery->Id() + " unlocked.\n");
    EXPECT_TRUE(livery->IsUnlocked());
    EXPECT_TRUE(Run("livery unlock").back().ends_with(" liveries unlocked.\n"));
    // Compares the first line only, as suggestions may follow it.
    EXPECT_EQ(Run("livery unlock nowhere").front(), "warning: [Quillon.Commands]: nowhere not found.\n");
}

}  // namespace
}  // namespace paxhaven
