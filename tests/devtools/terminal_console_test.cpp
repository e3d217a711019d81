/*
 * Checks the developer's terminal from the command line to the log. One group of tests covers the
 * input: suggestions, completing a word, and a history that is walked with the arrows and stored
 * in the preferences. Another feeds lines into the log capture and checks the entries, the counts
 * and the view models built from the counts. The rest cover the filter flags, where the small
 * popup comes to rest, and that the terminal is made only with the developer mode on.
 */
#include "devtools/terminal/console/console_input.h"
#include "devtools/terminal/console/log_view_models.h"
#include "devtools/terminal/dev_terminal_manager.h"
#include "devtools/terminal/terminal_logs.h"
#include "devtools/terminal/terminal_opening.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/core/developer_mode.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using Words = std::vector<std::string>;
class TerminalConsoleTest : public EngineTest {
protected:
    // The release gets a frame of its own, so that pressing the same key several times in a row
    // counts as separate presses.
    static void PressKey(Key key) {
        Input::Push(KeyChanged{key, true});
        RunFrames(1);
        Input::Push(KeyChanged{key, false});
        RunFrames(1);
    }
};

TEST_F(TerminalConsoleTest, SuggestsCommandNamesUntilTheFirstWordIsOneInFull) {
    CommandProcessor processor;
    processor.AddCommands(Assets::Load<CommandList>("BuiltInCommands")->Commands);
    const AutoCompleteProcessor suggestions(processor, 4, 1);
    const std::pair<const char*, Words> cases[] = {
        {"", {}},           {"  \t", {}},
        {"he", {"help"}},   {"help", {"print"}},      // the help command's own: the names it lists
        {"Help", {"help"}},                           // not a command yet, and it holds "help" in another case
        {"help x y", {}},   {"print something", {}},  // a command that suggests nothing
    };
    for (const auto& [line, expected] : cases) {
        // Starts with a leftover word to prove that the call empties the list itself, even when it
        // finds nothing and returns false.
        Words results{"left over"};
        EXPECT_EQ(suggestions.TryAutoComplete(line, results), !expected.empty()) << line;
        EXPECT_EQ(results, expected) << line;
    }
}

TEST_F(TerminalConsoleTest, ASuggestionTakesThePlaceOfTheWordBeingTyped) {
    // A last word that the suggestion contains, in whatever case, is replaced: "unlock ENA"
    // becomes "unlock enable". "popup" is no part of "enable", so it stays and the suggestion
    // follows it.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"he", "help", "help"},
        {"help ", "print", "help print"},
        {"popup", "enable", "popup enable"},
        {"unlock ENA", "enable", "unlock enable"},
        {"", "help", "help"},
    };
    for (const auto& [typed, suggestion, line] : cases)
        EXPECT_EQ(AutoCompleteSuggestionButtonView::Complete(typed, suggestion), line) << typed;
}

// An input field with the history handler on it, as the tests need it. Submit raises the field's
// event directly, without keys or focus. The struct does not destroy its object, so a test that
// wants it gone must do so itself.
struct CommandLine {
    Ref<SceneObject> object;
    Ref<InputField> field;
    Ref<CommandsHistoryHandler> history;

    CommandLine() {
        object = Instantiate(Assets::Load<SceneObject>("ui/kit/input"));
        field = object->GetComponent<InputField>();
        history = object->AddComponent<CommandsHistoryHandler>();
    }
    void Submit(const std::string& line) const { field->OnSubmit().Invoke(line); }
};

TEST_F(TerminalConsoleTest, TheHistoryKeepsTheTenNewestLinesBetweenRuns) {
    {
        const CommandLine line;
        for (int i = 1; i <= 11; ++i) line.Submit(i == 5 ? "" : fmt::format("line {}", i));
        EXPECT_EQ(line.history->History().size(), 10U);
        EXPECT_EQ(line.history->History().front(), "line 11");
        // The first field goes before the second is made, so the second can get its history only
        // from the preferences.
        DestroyImmediate(line.object.Get());
    }
    // Newest first, joined by semicolons; the empty fifth line shows as two semicolons in a row.
    EXPECT_EQ(Preferences::GetString(CommandsHistoryHandler::HistoryPlayerPrefKey),
              "line 11;line 10;line 9;line 8;line 7;line 6;;line 4;line 3;line 2");
    const CommandLine again;
    EXPECT_EQ(again.history->History().size(), 10U);
    // The newest line has index 0, so the fifth of eleven is at 11 - 5 = 6.
    EXPECT_EQ(again.history->History()[6], "");
}

TEST_F(TerminalConsoleTest, TheArrowsWalkTheHistoryAndStopAtItsEnds) {
    const CommandLine line;
    for (const char* submitted : {"first", "second"}) line.Submit(submitted);
    line.field->SetText("typing");
    // The third Up stays on the oldest line and the second Down on the newest. The text typed
    // before the walk does not come back.
    const std::pair<Key, const char*> steps[] = {
        {Key::Up, "second"}, {Key::Up, "first"}, {Key::Up, "first"}, {Key::Down, "second"}, {Key::Down, "second"}};
    for (const auto& [key, shown] : steps) {
        PressKey(key);
        EXPECT_EQ(line.field->GetText(), shown);
    }
}

TEST_F(TerminalConsoleTest, WithNoHistoryTheArrowsLeaveTheLineAlone) {
    // Must be set before the line is made, because the handler has its history ready as soon as it
    // is added.
    Preferences::SetString(CommandsHistoryHandler::HistoryPlayerPrefKey, "");
    const CommandLine line;
    EXPECT_TRUE(line.history->History().empty()) << "an empty preference is no line at all";
    line.field->SetText("typing");
    for (const Key key : {Key::Up, Key::Down}) PressKey(key);
    EXPECT_EQ(line.field->GetText(), "typing");
}

TEST_F(TerminalConsoleTest, CountsAndMarksTheLinesAsTheyCome) {
    const auto object = SceneObject::Create("Logs");
    // Added before the first line is logged, since the checks below count from the very first one.
    const auto capture = object->AddComponent<quillon::ApplicationLogHandler>();
    Log::Info("before");
    quillon::Logs::Commands.Warning().Write("from the terminal");
    Log::Write(LogType::Assert, "asserted");
    const auto& entries = capture->LogEntries();
    ASSERT_EQ(entries.Count(), 3);
    EXPECT_FALSE(entries[0].IsCommand);
    EXPECT_TRUE(entries[1].IsCommand);
    const quillon::ILogAmountView counts = quillon::CountLogs(*capture);
    EXPECT_EQ(counts.InfoAmount, 1);
    EXPECT_EQ(counts.WarningAmount, 1);
    EXPECT_EQ(counts.ExceptionAmount, 1) << "an assertion counts as an exception";
    EXPECT_EQ(quillon::LogEntryViewModelUtils::GetFormattedLog(LogType::Assert, "x"), "<color=white>x</color>");
    capture->Clear();
    Log::Info("after");
    // The reference still shows the live list after the clear, and the numbering of the entries
    // starts again at 0.
    EXPECT_EQ(entries[0].Index, 0);
    const quillon::ILogAmountView afresh = quillon::CountLogs(*capture);
    EXPECT_EQ(std::tuple(afresh.InfoAmount, afresh.WarningAmount, afresh.AnyErrorAmount), std::tuple(1, 0, 0))
        << "a clear starts the counts over";
    // Of the four lines logged here, only the assertion is among the errors that the fixture
    // gathered; the warning is not.
    EXPECT_EQ(TakeErrors(), Words{"asserted"});
}

TEST_F(TerminalConsoleTest, TheCountsKeepTheLinesThatRolledOutOfTheList) {
    const auto object = SceneObject::Create("Logs");
    const auto capture = object->AddComponent<quillon::ApplicationLogHandler>();
    Log::Warning("the oldest");
    // With the two warnings this makes MaxEntries + 2 lines, so the two oldest roll out: the first
    // warning and one filler. The counts must therefore be kept apart from the list, which now
    // holds one warning and MaxEntries - 1 fillers.
    for (int i = 0; i < quillon::ApplicationLogHandler::MaxEntries; ++i) Log::Info("filler");
    Log::Warning("the newest");
    const auto& entries = capture->LogEntries();
    ASSERT_EQ(entries.Count(), quillon::ApplicationLogHandler::MaxEntries);
    EXPECT_EQ(entries[0].Condition, "filler") << "the oldest line has rolled out of the list";
    const quillon::ILogAmountView counts = quillon::CountLogs(*capture);
    EXPECT_EQ(counts.WarningAmount, 2) << "a warning seen stays counted";
    EXPECT_EQ(counts.InfoAmount, quillon::ApplicationLogHandler::MaxEntries);
}

// The list's counts and the small popup show alike: faint and grey while all is well, in full while an error is there
// or they are dragged, red while an error is there.
TEST_F(TerminalConsoleTest, TheCountsShowInFullWhileAnErrorIsThereOrTheyMove) {
    const auto object = SceneObject::Create("Counts");
    const auto summary = object->AddComponent<quillon::LogSummaryViewModelFactory>();
    const auto popup = object->AddComponent<quillon::MinimizedConsoleViewModelFactory>();
    const Color red{1, 0, 0, 1}, grey{0.5F, 0.5F, 0.5F, 1};
    const std::tuple<int, bool, float, Color> cases[] = {
        {0, false, 0.4F, grey}, {0, true, 1, grey}, {2, false, 1, red}, {2, true, 1, red}};
    for (const auto& [errors, moving, alpha, background] : cases) {
        quillon::ILogAmountView counts;
        counts.AnyErrorAmount = errors;
        // There are warnings in every case, to show that they alone turn nothing red and do not
        // lift the alpha from 0.4.
        counts.WarningAmount = 3;
        const quillon::LogsSummaryViewModel listed = summary->CreateLogsSummaryViewModel(counts, moving);
        const quillon::MinimizedConsoleViewModel minimized = popup->CreateViewModel(counts, moving);
        EXPECT_EQ(std::tuple(listed.Alpha, listed.Background), std::tuple(alpha, background)) << errors << moving;
        EXPECT_EQ(std::tuple(minimized.Alpha, minimized.Background), std::tuple(alpha, background)) << errors << moving;
        // The popup's model is itself a set of counts; the cast compares only that part, which
        // must pass through unchanged.
        EXPECT_EQ(static_cast<const quillon::ILogAmountView&>(minimized), counts);
        EXPECT_EQ(minimized.RemoveAreaActive, moving);
    }
}

TEST_F(TerminalConsoleTest, TheTypeFlagsPassTheirLinesAndTheCommandFlagNone) {
    using quillon::LogFilter;
    // The check sees a line's type but not whether it came from a command, so the command flag
    // matches nothing here. Error lets exceptions through as well, while Warning does not let
    // errors through.
    const std::tuple<LogFilter, LogType, bool> cases[] = {
        {LogFilter::Default, LogType::Assert, true},    {LogFilter::Error, LogType::Exception, true},
        {LogFilter::Warning, LogType::Error, false},    {LogFilter::Command, LogType::Log, false},
        {LogFilter::AnyError, LogType::Warning, false}, {LogFilter::Log, LogType::Log, true},
    };
    for (const auto& [filter, type, passes] : cases)
        EXPECT_EQ(quillon::LogFilterExtensions::IsMatching(filter, type), passes) << ToString(filter);
}

TEST_F(TerminalConsoleTest, TheDroppedPopupKeepsToTheNearestEdge) {
    // Positions are measured from the centre of the canvas, so its edges lie at 500. Less half the
    // popup's size, its centre may reach 450 sideways and 480 up. {420, 490} is 10 from the top
    // but 80 from the right, so only y moves, to 480.
    const Vector2 canvas{1000, 1000}, half{50, 20};
    const std::pair<Vector2, Vector2> cases[] = {
        {{0, 0}, {0, 480}},  // a tie goes to the top or the bottom
        {{-480, 100}, {-450, 100}},
        {{420, 490}, {420, 480}},
        {{700, 900}, {450, 480}},  // outside the canvas, it comes back to the corner
    };
    for (const auto& [dropped, rest] : cases) {
        const Vector2 snapped = MinimizedDevTerminalDraggable::SnapToEdge(dropped, canvas, half);
        EXPECT_EQ(snapped.x, rest.x);
        EXPECT_EQ(snapped.y, rest.y);
    }
}

TEST_F(TerminalConsoleTest, WithoutTheSwitchNothingOfTheTerminalIsMade) {
    // Runs first without the switch, when instantiating gives null and no popup registers itself,
    // and then with it, to show that the switch alone makes the difference.
    for (const bool on : {false, true}) {
        DeveloperMode::SetLaunchOption(on);
        const auto terminal = Instantiate(Assets::Load<SceneObject>("devtools/terminal/terminal"));
        EXPECT_EQ(static_cast<bool>(terminal), on);
        EXPECT_EQ(static_cast<bool>(MinimizedDevTerminalDraggable::Instance()), on);
        if (terminal) DestroyImmediate(terminal.Get());
    }
    DeveloperMode::SetLaunchOption(false);
}

}  // namespace
}  // namespace paxhaven
