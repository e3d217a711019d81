#include "engine/io/http.h"

#include <link.h>

#include <chrono>
#include <thread>

#include "engine/io/encoding.h"
#include "engine/io/uri.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace paxhaven {
namespace {

using HttpTest = EngineTest;

bool TransferLibraryIsLoaded() {
    return dl_iterate_phdr(
               [](dl_phdr_info* library, std::size_t, void*) {
                   return std::string_view(library->dlpi_name).find("/libcurl") != std::string_view::npos ? 1 : 0;
               },
               nullptr) != 0;
}

// A start reads addresses and answers its requests by local schemes, and the transfer library with the two dozen
// libraries that it needs would take a fifth of what passes before `main`.
TEST_F(HttpTest, OnlyAFirstTransferLoadsTheTransferLibrary) {
    // The first test of its process, when the whole program runs.
    ASSERT_FALSE(TransferLibraryIsLoaded());
    WebRequest::ServeScheme("echo",
                            [](const HttpRequest& request) { return HttpResponse::WithStatus(200, request.Url); });
    WebRequest local({.Url = "echo://host/" + EscapeUrl(UnescapeUrl("a%20b"))});
    while (!local.Poll()) continue;
    EXPECT_EQ(local.Response().Body, "echo://host/a%20b");
    EXPECT_EQ(Uri("HTTPS://a.example:443/x").ToString(), "https://a.example/x");
    EXPECT_FALSE(TransferLibraryIsLoaded());

    WebRequest remote({.Url = "file:///etc/passwd"});
    while (!remote.Poll()) continue;
    EXPECT_TRUE(TransferLibraryIsLoaded());
}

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

TEST_F(HttpTest, AResponseKeepsTheHeadersOfTheLastAnswerAfterARedirection) {
    const LoopbackServer server([](const std::string& request) -> std::string {
        if (request.starts_with("GET /moved"))
            return "HTTP/1.1 302 Found\r\nLocation: /file\r\nX-Hop: 1\r\nContent-Length: 0\r\n\r\n";
        return "HTTP/1.1 200 OK\r\nConnection: close\r\ncontent-length: 5\r\nX-Note:  kept  \r\n\r\nhello";
    });
    WebRequest request({.Url = server.Url("/moved")});
    for (int polls = 0; polls < 5000 && !request.Poll(); ++polls)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const HttpResponse& response = request.Response();
    ASSERT_EQ(response.Result, WebRequestResult::Success) << response.Error;
    EXPECT_EQ(response.Body, "hello");
    EXPECT_EQ(response.Header("Content-Length"), "5");
    EXPECT_EQ(response.Header("x-note"), "kept");
    EXPECT_EQ(response.Header("X-Hop"), std::nullopt);
}

TEST_F(HttpTest, AnAddressCannotReachALocalFile) {
    WebRequest request({.Url = "file:///etc/passwd"});
    while (!request.Poll()) continue;
    EXPECT_EQ(request.Response().Result, WebRequestResult::ConnectionError);
    EXPECT_EQ(request.Response().Body, "");
}

}  // namespace
}  // namespace paxhaven
