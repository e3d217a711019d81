#include "foundation/reactive/web_request_utils.h"

#include "engine/io/http.h"
#include "engine/reactive/subject.h"
#include "foundation/failures/custom_exception.h"
#include "foundation/logging/package_logs.h"

namespace paxhaven {

Observable<std::string> WebRequestUtils::Post(std::string endpoint, std::string body, std::string_view contentType) {
    return SendRequestObservable(
        {std::move(endpoint), std::move(body), {fmt::format("Content-Type: {}", contentType)}});
}

Observable<std::string> WebRequestUtils::SendRequestObservable(HttpRequest request) {
    const ReplaySubject<HttpResponse> answer;
    Http::Send(std::move(request))
        .Subscribe([answer](const HttpResponse& response) { answer.OnNext(response); })
        .Detach();
    return answer.Take(1).Select([](const HttpResponse& response) {
        if (response.Result != WebRequestResult::Success) {
            // A request that never reached a server has no answer to show: its error says what went wrong.
            stream::Logs::WebRequest.Error().Write(response.Body.empty() ? response.Error : response.Body);
            throw EngineWebRequestException(response.Error, response.StatusCode, static_cast<int>(response.Result));
        }
        // The answer may carry the player's tokens and ids, so only its size is logged.
        stream::Logs::WebRequest.Write("Answered {} with {} bytes", response.StatusCode, response.Body.size());
        return response.Body;
    });
}

}  // namespace paxhaven
