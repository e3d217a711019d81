#pragma once

#include "engine/io/web_request.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

/// WebRequest as a stream. Each subscription sends the request and gets one response on a later frame: a request
/// that fails is a response too, not the stream's failure. Leaving the stream, as Timeout does, cancels the request.
class Http {
public:
    static Observable<HttpResponse> Send(HttpRequest request);
    static Observable<HttpResponse> Get(std::string url);
    static Observable<HttpResponse> Post(std::string url, std::string body, std::string_view contentType);
};

}  // namespace paxhaven
