/*
 * Posts the same data to two addresses of a scheme served in the test, one answering 200 and one
 * 503, and reads both outcomes only after the frames in which they arrive.
 */
#include "foundation/reactive/web_request_utils.h"

#include <algorithm>

#include "engine/io/web_request.h"
#include "foundation/failures/custom_exception.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using WebRequestUtilsTest = EngineTest;

TEST_F(WebRequestUtilsTest, PostsAtOnceAndKeepsTheOutcomeForALateSubscriber) {
    std::string served;
    WebRequest::ServeScheme("echo", [&](const HttpRequest& request) {
        served = *request.Body;
        return HttpResponse::WithStatus(request.Url.ends_with("ok") ? 200 : 503, *request.Body);
    });
    std::vector<LogEntry> lines;
    const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry); });
    const std::vector<int> data{1, 2};
    const auto answered = WebRequestUtils::PostRequestObservable<std::vector<int>>("echo://host/ok", data);
    const auto refused = WebRequestUtils::PostRequestObservable<std::vector<int>>("echo://host/down", data);
    // Nobody has subscribed during these frames, so what Wait gives afterwards must have been
    // kept.
    RunFrames(3);
    EXPECT_EQ(answered.Wait(), data);
    EXPECT_THROW(refused.Wait(), EngineWebRequestException);
    EXPECT_EQ(TakeErrors().size(), 1U);
    const auto answerShown = [&](const LogEntry& line) {
        return line.type == LogType::Log && line.message.find(served) != std::string::npos;
    };
    // The text of the answer must stay out of the plain log lines. The check after it shows that
    // such lines were written, so this one cannot pass on an empty list.
    EXPECT_TRUE(std::ranges::none_of(lines, answerShown));
    EXPECT_TRUE(std::ranges::any_of(lines, [](const LogEntry& line) {
        return line.type == LogType::Log && line.message.starts_with("[Stream.WebRequest]");
    }));
}

}  // namespace
}  // namespace paxhaven
