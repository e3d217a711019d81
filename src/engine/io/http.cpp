/*
 * Polls a sent request at each update until it is done, then emits its response and completes.
 */
#include "engine/io/http.h"

#include "engine/reactive/timers.h"

namespace paxhaven {

Observable<HttpResponse> Http::Send(HttpRequest request) {
    return Observable<HttpResponse>::Defer([request = std::move(request)] {
        // Made inside Defer, so each subscription has its own; the lambdas below share it and keep
        // it alive.
        const auto sent = std::make_shared<WebRequest>(request);
        return EveryUpdate().Where([sent] { return sent->Poll(); }).Take(1).Select([sent] { return sent->Response(); });
    });
}

Observable<HttpResponse> Http::Get(std::string url) {
    return Send({.Url = std::move(url)});
}

Observable<HttpResponse> Http::Post(std::string url, std::string body, std::string_view contentType) {
    return Send({std::move(url), std::move(body), {fmt::format("Content-Type: {}", contentType)}});
}

}  // namespace paxhaven
