#pragma once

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

private:
    static Observable<std::string> Post(std::string endpoint, std::string body, std::string_view contentType);
};

}  // namespace paxhaven
