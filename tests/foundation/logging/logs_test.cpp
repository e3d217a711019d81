/*
 * Installs log tables with chosen flags and compares the exact lines that reach a listener. The
 * last test uses the authored settings instead and reads the logged errors.
 */
#include "foundation/logging/logs.h"

#include "foundation/failures/custom_exception.h"
#include "foundation/logging/log_table.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using Lines = std::vector<std::string>;

class LogsTest : public EngineTest {
protected:
    // The current table is shared beyond the fixture, so it is reset here to keep one test's
    // settings out of the next.
    ~LogsTest() override { LogTable::SetCurrent(nullptr); }

    Lines lines;
    // Declared after lines, so the listener is destroyed before the vector its handler writes to.
    LogListener listener{[this](const LogEntry& entry) { lines.push_back(entry.message); }};
};

TEST_F(LogsTest, ALevelNeedsItsOwnFlagAndTheDefaultOne) {
    using enum LogDisplayability;
    // The second case lacks WarningRelease and loses the warning; the third has it, but without
    // the default flag nothing is shown.
    const struct {
        LogDisplayability shown;
        Lines expected;
    } cases[] = {
        {DefaultRelease | WarningRelease, {"[Tag]: a | 1\n", "[Tag]: careful\n"}},
        {DefaultRelease | Warning, {"[Tag]: a | 1\n"}},
        {WarningRelease, {}},
    };
    for (const auto& [shown, expected] : cases) {
        // Shop is listed twice on purpose: the later entry wins, so its tag appears in the lines.
        LogTable::SetCurrent(std::make_shared<LogTable>(
            LogConstants(), std::vector<LogConfig>{{"Shop", "Replaced"}, {"Shop", "Tag", {}, shown}}));
        lines.clear();
        // The chained calls build a single line, "a | 1", which is emitted by Write.
        Logs::Shop.Append("a").Separate().Write("{}", 1);
        Logs::Shop.Warning().Write("careful");
        Logs::Shop.Assert().Write("never emitted");
        Logs::Ads.Write("not listed");
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(LogsTest, ACustomExceptionLogsItsOwnMessageThroughTheAuthoredSettings) {
    // Constructing the exception is enough to log it. The cause appears in what() but not in the
    // logged line.
    const CustomException failure("No ramp", std::make_exception_ptr(std::runtime_error("the cause")));
    EXPECT_EQ(TakeErrors(), Lines{"[Tolvar.Exception]: No ramp\n"});
    EXPECT_NE(std::string(failure.what()).find("the cause"), std::string::npos);
}

}  // namespace
}  // namespace paxhaven
