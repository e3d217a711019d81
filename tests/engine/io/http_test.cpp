#include "engine/io/http.h"

#include "support/engine_test.h"

namespace paxhaven {
namespace {

using HttpTest = EngineTest;

TEST_F(HttpTest, ALocalSchemeAnswersEachSubscriptionOnALaterFrame) {
    WebRequest::ServeScheme("Echo", [](const HttpRequest& request) {
        return request.Body ? HttpResponse::WithStatus(200, *request.Body) : HttpResponse::WithStatus(404);
    });
    std::vector<HttpResponse> responses;
    const auto keep = [&](const HttpResponse& response) { responses.push_back(response); };
    const Subscription post = Http::Post("echo://host/a", "hello", "text/plain").Subscribe(keep);
    const Subscription get = Http::Get("ECHO://host/a").Subscribe(keep);
    EXPECT_TRUE(responses.empty());

    RunFrames(3);
    ASSERT_EQ(responses.size(), 2U);
    EXPECT_EQ(responses[0].Body, "hello");
    EXPECT_EQ(responses[1].Result, WebRequestResult::ProtocolError);
    EXPECT_FALSE(post.IsActive());
}

TEST_F(HttpTest, ATimeoutCancelsARequestThatHangs) {
    int polls = 0;
    WebRequest::ServeScheme("hang", [&](const HttpRequest&) {
        ++polls;
        return HttpResponse();
    });
    bool timedOut = false;
    const Subscription request = Http::Get("hang://host")
                                     .Timeout(TimeSpan::FromSeconds(1))
                                     .Subscribe([] { FAIL(); }, [&](const Error&) { timedOut = true; });
    RunFor(TimeSpan::FromSeconds(2));
    EXPECT_TRUE(timedOut);
    polls = 0;
    RunFrames(3);
    EXPECT_EQ(polls, 0);
}

TEST_F(HttpTest, AnAddressCannotReachALocalFile) {
    WebRequest request({.Url = "file:///etc/passwd"});
    while (!request.Poll()) continue;
    EXPECT_EQ(request.Response().Result, WebRequestResult::ConnectionError);
    EXPECT_EQ(request.Response().Body, "");
}

}  // namespace
}  // namespace paxhaven
