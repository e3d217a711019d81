#pragma once

#include "engine/io/web_request.h"
#include "engine/reactive/observable.h"
#include "engine/reflect/codec.h"

namespace paxhaven {

class WebRequestUtils {
public:
    /// Posts `data` as JSON now, whether or not anyone subscribes, and gives the parsed answer. A failed request fails
    /// the stream with an EngineWebRequestException.
    template <class Output, class Data>
    static Observable<Output> PostRequestObservable(std::string endpoint, const Data& data,
                                                    std::string_view contentType = "application/json") {
        return Post(std::move(endpoint), ToJson(data), contentType).Select([](const std::string& body) {
            return FromJson<Output>(body);
        });
    }

    /// Sends the request now, whether or not anyone subscribes, and gives the answer's body. A failed request fails the
    /// stream with an EngineWebRequestException.
    static Observable<std::string> SendRequestObservable(HttpRequest request);

private:
    static Observable<std::string> Post(std::string endpoint, std::string body, std::string_view contentType);
};

}  // namespace paxhaven
