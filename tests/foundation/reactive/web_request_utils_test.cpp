#include "foundation/reactive/web_request_utils.h"

#include "engine/io/web_request.h"
#include "foundation/failures/custom_exception.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using WebRequestUtilsTest = EngineTest;

TEST_F(WebRequestUtilsTest, PostsAtOnceAndKeepsTheOutcomeForALateSubscriber) {
    WebRequest::ServeScheme("echo", [](const HttpRequest& request) {
        return HttpResponse::WithStatus(request.Url.ends_with("ok") ? 200 : 503, *request.Body);
    });
    const std::vector<int> data{1, 2};
    const auto answered = WebRequestUtils::PostRequestObservable<std::vector<int>>("echo://host/ok", data);
    const auto refused = WebRequestUtils::PostRequestObservable<std::vector<int>>("echo://host/down", data);
    RunFrames(3);
    EXPECT_EQ(answered.Wait(), data);
    EXPECT_THROW(refused.Wait(), EngineWebRequestException);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace paxhaven
