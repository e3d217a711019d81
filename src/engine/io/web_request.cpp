#include "engine/io/web_request.h"

#include <curl/curl.h>

#include "engine/core/statics.h"
#include "engine/core/strings.h"

namespace paxhaven {

namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 32;

Static<std::unordered_map<std::string, WebRequest::LocalServer>> localServers;

}  // namespace

HttpResponse HttpResponse::WithStatus(int statusCode, std::string body) {
    if (statusCode < kFirstErrorStatus) return {WebRequestResult::Success, statusCode, {}, std::move(body)};
    return {WebRequestResult::ProtocolError, statusCode, fmt::format("HTTP {}", statusCode), std::move(body)};
}

HttpResponse HttpResponse::ConnectionFailure(std::string error) {
    return {WebRequestResult::ConnectionError, 0, std::move(error)};
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const std::string wanted = ToLowerAscii(name);
    for (const auto& [key, value] : Headers) {
        if (ToLowerAscii(key) == wanted) return value;
    }
    return std::nullopt;
}

class WebRequest::Transfer {
public:
    /// The request outlives the transfer.
    explicit Transfer(const HttpRequest& request) {
        for (const std::string& header : request.Headers) _headers = curl_slist_append(_headers, header.c_str());
        curl_easy_setopt(_easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        // An address may come from remote content, which must not reach local files.
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not stall the frame until a name look-up ends.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_body);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, &_responseHeaders);
        if (request.Body) {
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body->size()));
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.Body->data());
        }
        curl_multi_add_handle(_multi, _easy);
    }

    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_multi_cleanup(_multi);
        curl_slist_free_all(_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpResponse Step() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(_multi, &count); code != CURLM_OK) {
            return HttpResponse::ConnectionFailure(curl_multi_strerror(code));
        }
        const CURLMsg* ended = curl_multi_info_read(_multi, &count);
        if (!ended) return {};
        if (ended->data.result == CURLE_COULDNT_RESOLVE_HOST) return HttpResponse::Offline();
        if (ended->data.result != CURLE_OK)
            return HttpResponse::ConnectionFailure(curl_easy_strerror(ended->data.result));

        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response = HttpResponse::WithStatus(static_cast<int>(status), std::move(_body));
        response.Headers = std::move(_responseHeaders);
        return response;
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, count);
        return count;
    }

    /// Each redirection starts a new block of headers, and only the last response's are kept.
    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* headers) {
        auto& list = *static_cast<std::vector<std::pair<std::string, std::string>>*>(headers);
        const std::string_view line = TrimEnd(std::string_view(bytes, count), "\r\n");
        if (line.starts_with("HTTP/")) {
            list.clear();
        } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
            list.emplace_back(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1), " \t")));
        }
        return count;
    }

    CURL* _easy = curl_easy_init();
    CURLM* _multi = curl_multi_init();
    curl_slist* _headers = nullptr;
    std::string _body;
    std::vector<std::pair<std::string, std::string>> _responseHeaders;
};

void WebRequest::ServeScheme(const std::string& scheme, LocalServer server) {
    (*localServers)[ToLowerAscii(scheme)] = std::move(server);
}

WebRequest::WebRequest(HttpRequest request) : _request(std::move(request)) {
    const auto local = localServers->find(ToLowerAscii(_request.Url.substr(0, _request.Url.find(':'))));
    if (local != localServers->end()) {
        _localServer = local->second;
    } else {
        _transfer = std::make_unique<Transfer>(_request);
    }
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (_response.Result == WebRequestResult::InProgress) {
        _response = _transfer ? _transfer->Step() : _localServer(_request);
    }
    return _response.Result != WebRequestResult::InProgress;
}

}  // namespace paxhaven
