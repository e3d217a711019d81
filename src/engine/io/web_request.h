#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace paxhaven {

struct HttpRequest {
    std::string Url;
    /// With a body it is a POST, and otherwise a GET.
    std::optional<std::string> Body;
    /// Whole lines: "Content-Type: application/json".
    std::vector<std::string> Headers;
};

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError };

struct HttpResponse {
    /// A body that was cut short is a ConnectionError, and a status of 400 or more a ProtocolError.
    WebRequestResult Result = WebRequestResult::InProgress;
    int StatusCode = 0;
    std::string Error;
    std::string Body;
    /// The response's header lines as name and value, in the order they came; names as the server wrote them.
    std::vector<std::pair<std::string, std::string>> Headers;

    /// The value of the first header of that name, whatever its case.
    std::optional<std::string> Header(std::string_view name) const;

    static HttpResponse WithStatus(int statusCode, std::string body = {});
    static HttpResponse ConnectionFailure(std::string error);
    /// What a device without a network gets. The game recognises it by its text.
    static HttpResponse Offline() { return ConnectionFailure("Cannot resolve destination host"); }
};

/// One request under way, to be polled each frame. It has no time limit; destroying it cancels it. It speaks HTTP,
/// HTTPS and the local schemes, and no other. Main thread only.
class WebRequest {
public:
    /// Asked at every poll until it gives a response that is no longer InProgress.
    using LocalServer = std::function<HttpResponse(const HttpRequest&)>;

    /// Until the engine is reset, `server` answers the URLs of that scheme and no connection is opened for them.
    static void ServeScheme(const std::string& scheme, LocalServer server);

    explicit WebRequest(HttpRequest request);
    ~WebRequest();

    /// Moves the request on without blocking. True once it has ended.
    bool Poll();
    const HttpResponse& Response() const { return _response; }

private:
    class Transfer;

    HttpRequest _request;
    HttpResponse _response;
    LocalServer _localServer;
    std::unique_ptr<Transfer> _transfer;
};

}  // namespace paxhaven
