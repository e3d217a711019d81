/*
 * Checks the terminal from the typed line to the command that runs. Lines are split into words,
 * the first word picks a command by its name, and the help command suggests names for a word still
 * being typed. Results are read from the log, or from the list that the suggestions fill.
 */
#include "devtools/terminal/command_processor.h"

#include "devtools/terminal/command.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using Words = std::vector<std::string>;
using TerminalTest = EngineTest;

TEST_F(TerminalTest, SplitsALineIntoWords) {
    // A quote ends the word before it, so ab"c d gives two words; one left open runs to the end of
    // the line, and an empty pair gives no word.
    const std::pair<const char*, Words> cases[] = {
        {"a  b\tc", {"a", "b", "c"}},
        {"'it''s'", {"it", "s"}},
        {"\"it's\"", {"it's"}},
        {"ab\"c d", {"ab", "c d"}},
        {" '' ", {}},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(CommandProcessor::ParseArguments(line), words) << line;
}

TEST_F(TerminalTest, RunsTheCommandOfExactlyThatName) {
    CommandProcessor processor;
    processor.AddCommands(Assets::Load<CommandList>("BuiltInCommands")->Commands);
    Words lines;
    const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
    for (const char* line : {"print 'hello world' again", "", "HELP", "help"}) processor.ProcessCommand(line);
    // Four inputs give three entries, as the empty line logs nothing.
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], "[Quillon.Commands]: hello world\n");
    EXPECT_EQ(TakeErrors(), Words{"[Quillon.Engine]: Cannot find any command with name HELP\n"});
    EXPECT_TRUE(lines[2].ends_with("List of known commands:\n - print\n\n")) << lines[2];
}

TEST_F(TerminalTest, HelpSuggestsPrefixesThenPartsThenLookalikes) {
    HelpCommand help;
    for (const char* name : {"popup", "print", "pause", "shop"}) {
        const auto command = Assets::Clone(Assets::Load<Command>("devtools/terminal_commands/print"));
        FromJson(std::string(R"({"_name": ")") + name + "\"}", *command);
        help.AddCommand(*command);
    }
    // Parts are tried only when no prefix fits: p leaves out shop, which contains it. Case is
    // ignored, and a complete name or a second word gets no suggestion.
    const std::pair<Words, Words> cases[] = {
        {{"p"}, {"popup", "print", "pause"}},
        {{"OP"}, {"popup", "shop"}},
        {{"prant"}, {"print"}},
        {{"print"}, {}},
        {{"p", "p"}, {}},
    };
    for (const auto& [typed, expected] : cases) {
        Words results;
        EXPECT_EQ(help.TryGetAutoCompleteResult(typed, results), !expected.empty());
        EXPECT_EQ(results, expected);
    }
}

}  // namespace
}  // namespace paxhaven
